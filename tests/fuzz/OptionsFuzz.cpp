// Fuzz target of the options file reader: any bytes as "DEV85.OPT". What the reader makes of
// them, written and read again, is written the same way: the writer's format is a fixed point.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Platform.h"
#include "screens/Settings.h"
#include "shell/Options.h"

namespace {

std::string readAndWrite() {
    const FileHandle in = dosOpen(OptionsFileName, OpenMode::Read);
    if (in == NoFile) fuzzFault("the options file did not open");
    readOptions(in);
    const FileHandle out = dosCreate(OptionsFileName);
    if (out == NoFile) fuzzFault("the options file could not be created");
    writeOptions(out);
    return fuzzReadFile(OptionsFileName);
}

void checkTexts() {
    const Location* all[] = {&Settings.programDir, &Settings.returnDir, &Settings.workDir};
    for (const Location* loc : all)
        if (strnlen(loc->combined, sizeof loc->combined) == sizeof loc->combined ||
            strnlen(loc->directory, sizeof loc->directory) == sizeof loc->directory || loc->drive[1] != 0)
            fuzzFault("a location text without its terminator");
    if (Settings.settingE[1] != 0 || Settings.printOptions[3] != 0) fuzzFault("an option without its terminator");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    resetSettings();
    fuzzWriteFile(OptionsFileName, data, size);
    const std::string first = readAndWrite();
    checkTexts();
    const std::string second = readAndWrite();
    checkTexts();
    if (first != second) fuzzFault("settings written, read and written again changed");
    return 0;
}
