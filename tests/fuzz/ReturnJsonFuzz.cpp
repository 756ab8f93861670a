// Fuzz target of the JSON import: any bytes as the JSON form of a return. A return that is
// built exports, and that export imports again into the same export and the same saved file.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "fuzz/FuzzSupport.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/TableCheck.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"

namespace {

void freshReturn() {
    closeWorkFile();
    blankReturn(openReturn());
    resetCopyResults();
    if (!createWorkFile()) fuzzFault("work file");
}

// Builds the return from `text`; when it is built, saves it as `saved` and gives its export.
bool import(const std::string& text, const char* saved, std::string* exported, std::string* error) {
    freshReturn();
    if (!returnFromJson(openReturn(), text, error)) return false;
    if (!instanceTableSound()) fuzzFault("an imported table that is not sound");
    *exported = returnToJson(openReturn());
    if (!writeReturn(openReturn(), saved)) fuzzFault("an imported return could not be saved");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUpReturnOnce();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string first, second, error;
    if (!import(input, "C:OUT1.R85", &first, &error)) {
        if (error.empty()) fuzzFault("a refused import without a message");
        return 0;
    }
    if (!import(first, "C:OUT2.R85", &second, &error)) {
        std::fprintf(stderr, "export that does not import: %s\n", error.c_str());
        fuzzFault("the export of an imported return is refused by import");
    }
    if (first != second) fuzzFault("export, import and export again changed the JSON");
    if (fuzzReadFile("OUT1.R85") != fuzzReadFile("OUT2.R85")) fuzzFault("importing the export saved other bytes");
    return 0;
}
