// Writes what the program computes, saves and prints for a set of rich returns into a folder,
// so that two builds can be compared byte for byte (bench/compare-results.sh).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/FullReturn.h"
#include "files/ReturnFile.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/WorkFile.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Settings.h"
#include "tests/support/PrinterFile.h"
#include "tests/support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

bool copyOut(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "cannot write %s: %s\n", to.c_str(), ec.message().c_str());
    return !ec;
}

bool print(const PrinterFile& printer, int selection, const char* options, const fs::path& to) {
    std::memcpy(Settings.printOptions, options, 3);
    if (!openPrinterDevice()) return false;
    printReturn(selection);
    return closePrinterDevice() && copyOut(printer.path(), to);
}

// One return: saved as recalculated, printed whole and in parts with each print option, then
// loaded from its file and saved again.
bool snapshot(const fs::path& out, char status, double scale) {
    const TestFolder folder("results");
    const PrinterFile printer(folder);
    const FullReturn r = buildFullReturn(status, scale);
    const std::string name = std::string("status") + status + "-x" + std::to_string(static_cast<int>(scale * 100));
    if (!r.fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), r.fault.c_str());
        return false;
    }
    std::strcpy(DateText.text, "12-22-85");
    std::strcpy(TimeText.text, "10:00");
    bool ok = writeReturn("C:FULL.R85") && copyOut(folder / "FULL.R85", out / (name + ".R85"));
    ok = ok && print(printer, 1, "YYN", out / (name + "-print1.txt"));
    ok = ok && print(printer, 2, "NNN", out / (name + "-print2-NN.txt"));
    ok = ok && print(printer, 17, "NYN", out / (name + "-print17-NY.txt"));
    blankReturn();
    std::memcpy(ReturnName, "FULL    ", 8);
    ok = ok && createWorkFile() && loadReturn();
    ok = ok && writeReturn("C:AGAIN.R85") && copyOut(folder / "AGAIN.R85", out / (name + "-reloaded.R85"));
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
    for (char status : {'1', '2', '3', '4', '5'})
        for (double scale : {1.0, 7.31})
            ok = snapshot(out, status, scale) && ok;
    return ok ? 0 : 1;
}
