// Writes what the program computes, saves and prints for a set of rich returns into a folder,
// so that two builds can be compared byte for byte (bench/compare-results.sh).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Settings.h"
#include "screens/lines/1040.h"
#include "tests/support/PrinterFile.h"
#include "tests/support/ResidentCopies.h"
#include "tests/support/TestFolder.h"
#include "screens/Binding.h"

namespace fs = std::filesystem;

namespace {

// Builds each test return, recalculates it and leaves its field dump, saved file, printouts and
// reloaded copy in the folder named on the command line. main calls snapshot once per case, and
// snapshot works in a TestFolder of its own, from which copyOut takes the finished files. The
// steps share one open return and the global settings, date and time texts, so their order matters
// and cases cannot run side by side. A failed case makes the exit code 1, but the remaining cases
// still run.
bool copyOut(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "cannot write %s: %s\n", to.c_str(), ec.message().c_str());
    return !ec;
}

bool print(const PrinterFile& printer, int selection, const char* options, const fs::path& to) {
    // Exactly three characters are copied, without the terminator, so a caller must pass at least
    // three.
    std::memcpy(Settings.printOptions, options, 3);
    if (!openPrinterDevice()) return false;
    printReturn(selection);
    // The device is closed before its file is copied, and a failed close skips the copy.
    return closePrinterDevice() && copyOut(printer.path(), to);
}

// Every field of every copy and every per-copy result, as the bits of what it holds.
std::string fieldDump() {
    std::string out;
    char line[256];
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        // valueOf, overrideOf and linkOf are given only the field, so the copy they read has to be
        // opened first.
        openCopy(i);
        const FormInstance& r = openReturn().table.rec[i];
        std::snprintf(line, sizeof line, "== instance %d %s copy %d\n", i, formFileCode(r.kind), r.copy);
        out += line;
        for (int n = 0; n <= FormIndex[r.kind].lastFieldIndex; ++n) {
            const FieldDef& f = FormFields[r.kind][n];
            if (!valueOf(f)) continue;
            uint32_t bits;
            std::memcpy(&bits, &valueOf(f)->number, sizeof bits);
            // A zero byte is shown as '?', because printed through %c it would end the string
            // early and the append below would lose the rest of the line. The text is cut at 99
            // characters to fit the buffer.
            std::snprintf(line, sizeof line, "%3d %c %c %3d %08x %d |%.99s|\n", n, f.type ? f.type : '?',
                          overrideOf(f) ? overrideOf(f) : '?', linkOf(f), bits, valueOf(f)->integer, valueOf(f)->text);
            out += line;
        }
    }
    // The loop ends with the last instance open; the callers go on from instance 0.
    openCopy(0);
    for (int k = 0; k < FormKinds; ++k)
        for (int s = 0; s < MaxResultSlots; ++s)
            for (int c = 0; c <= MaxCopyNumber; ++c) {
                const float v = copyResult(k, s, c);
                // Zeros are left out to keep the dump short, so a result that becomes zero shows
                // up as a missing line.
                if (v == 0) continue;
                uint32_t bits;
                // The bits reveal a difference that rounded decimals could hide; 1.0 is written as
                // 3f800000.
                std::memcpy(&bits, &v, sizeof bits);
                std::snprintf(line, sizeof line, "result %s %d %d %08x\n", formFileCode(k), s, c, bits);
                out += line;
            }
    return out;
}

bool writeText(const fs::path& to, const std::string& text) {
    // Binary mode keeps line ends the same on every platform, as a byte comparison needs.
    FILE* f = std::fopen(to.c_str(), "wb");
    const bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) std::fclose(f);
    return ok;
}

// One return: saved as recalculated, printed whole and in parts with each print option, then
// loaded from its file and saved again. With `fillDivisor` every entry field is filled first
// (fillEveryField) and the return recalculated; every field of every copy is written as well.
bool snapshot(const fs::path& out, char status, double scale, double fillDivisor = 0) {
    const TestFolder folder("results");
    // Declared after the folder it is built on, so it is destroyed before the folder.
    const PrinterFile printer(folder);
    const FullReturn r = buildFullReturn(status, scale);
    std::string name = std::string("status") + status + "-x" + std::to_string(static_cast<int>(scale * 100));
    if (!r.fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), r.fault.c_str());
        return false;
    }
    if (fillDivisor > 0) {
        fillEveryField(status, fillDivisor);
        // Filled cases run at scale 1.0, so without a name of their own, such as
        // status1-filled100, they would overwrite the files of status1-x100.
        name = std::string("status") + status + "-filled" + std::to_string(static_cast<int>(fillDivisor));
    }
    if (!writeText(out / (name + "-fields.txt"), fieldDump())) return false;
    // Fixed texts keep the clock of the run from causing differences between two snapshots.
    std::strcpy(DateText.text, "12-22-85");
    std::strcpy(TimeText.text, "10:00");
    // From here on ok chains the steps: after the first failure the later writes and prints are
    // skipped.
    bool ok = writeReturn(openReturn(), "C:FULL.R85") && copyOut(folder / "FULL.R85", out / (name + ".R85"));
    ok = ok && print(printer, 1, "YYN", out / (name + "-print1.txt"));
    ok = ok && print(printer, 2, "NNN", out / (name + "-print2-NN.txt"));
    ok = ok && print(printer, 17, "NYN", out / (name + "-print17-NY.txt"));
    // Blanking first means that what is saved again comes from the loaded file, not from values
    // left in memory. The name is then set back, padded to eight characters without a terminator,
    // to match FULL.R85.
    blankReturn(openReturn());
    std::memcpy(openReturn().name, "FULL    ", 8);
    ok = ok && createWorkFile() && loadReturn(openReturn());
    ok = ok && writeReturn(openReturn(), "C:AGAIN.R85") && copyOut(folder / "AGAIN.R85", out / (name + "-reloaded.R85"));
    // Outside the ok chain, so this cleanup also runs after a failure.
    closeWorkFile();
    deleteWorkFile();
    if (!ok) std::fprintf(stderr, "%s: failed\n", name.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out);
    bool ok = true;
    // snapshot stands to the left of && so that it runs even when an earlier case has failed.
    for (char status : {'1', '2', '3', '4', '5'})
        for (double scale : {1.0, 7.31})
            ok = snapshot(out, status, scale) && ok;
    for (char status : {'1', '2', '3', '4', '5'})
        for (double divisor : {100.0, 10000.0})
            ok = snapshot(out, status, 1.0, divisor) && ok;
    return ok ? 0 : 1;
}
