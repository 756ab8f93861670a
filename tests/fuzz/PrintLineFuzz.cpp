// Fuzz target of the print engine's handling of layout files: any bytes as the layout of one
// copy of a sample return, printed with the print settings the input picks. Every line that
// reaches the printer is 80 columns and its line end, the underlined form of one, or empty.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/Recalc.h"
#include "fuzz/FuzzSupport.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Settings.h"

namespace {

void fill(int kind, int salt) {
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
        FieldDef& f = FormFields[kind][n];
        if (!valueOf(f) || (n + salt) % 2 != 0) continue;
        switch (f.type) {
            case 'A':
                std::memset(valueOf(f)->text, 'W', static_cast<size_t>(f.width));  // full width
                valueOf(f)->text[f.width] = 0;
                break;
            case 'B': valueOf(f)->text[0] = static_cast<char>('1' + n % 3); break;
            case 'Y': valueOf(f)->text[0] = 'Y'; break;
            case 'I': valueOf(f)->integer = static_cast<int16_t>(-32000 + n); break;
            default: valueOf(f)->number = (n % 3 ? -1.0f : 1.0f) * 123456789.0f * static_cast<float>(n + salt);
        }
    }
}

// The Form 1040 and a copy on each of its first supported lines, all filled to the brim.
void sampleReturn() {
    blankReturn(openReturn());
    resetCopyResults();
    startNewReturnTable();
    if (!createWorkFile()) fuzzFault("work file");
    selectForm(Kind1040);
    makeCurrent(Kind1040, 0);
    fill(Kind1040, 0);
    int added = 0;
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex && added < 10; ++n) {
        const int kind = FormFields[Kind1040][n].supportKind;
        if (kind <= 0 || kind >= FormKinds || copiesOf(kind).copyCount >= FormCatalogue[kind].maxCopies) continue;
        selectForm(Kind1040);
        const int i = addInstance(kind, 0, n);
        if (i <= 0) continue;
        ++added;
        selectForm(kind);
        makeCurrent(kind, i);
        fill(kind, added);
    }
    recalcEveryInstance(openReturn());
}

void setUpOnce() {
    if (!fuzzSetUpReturnOnce()) return;
    setenv("Q85_PRINTER", (fuzzFolder() + "/PRN.TXT").c_str(), 1);
    setenv("Q85_PRINTER_ENCODING", "cp437", 1);  // the engine's own bytes are checked
    sampleReturn();
    std::strcpy(Settings.programDir.combined, "C:");  // the layouts come from the input
}

// 80 columns, the underlined form of them, or the empty line that ends an itemized list.
bool wholeLine(const std::string& out, size_t at, size_t length) {
    static const std::string underline(PrintColumns - 1, '_');
    if (length == PrintColumns || length == 0) return true;
    return length == 2 * PrintColumns && out[at + PrintColumns] == '\r' &&
           out.compare(at + PrintColumns + 1, PrintColumns - 1, underline) == 0;
}

// Form feeds of new-page markers come alone, so a line may follow some; a layout's own form
// feed is a character of its line like any other.
void checkPrintout(const std::string& out) {
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = out.find("\r\n", at);
        if (end == std::string::npos) {
            if (out.find_first_not_of('\x0c', at) == std::string::npos) return;
            fuzzFault("a printed line without its line end");
        }
        bool whole = wholeLine(out, at, end - at);
        for (size_t from = at; from < end && out[from] == '\x0c' && !whole; ++from)
            whole = wholeLine(out, from + 1, end - from - 1);
        if (!whole) fuzzFault("a printed line that is not 80 columns");
        at = end + 2;
    }
}

}  // namespace

// Input: one byte choosing the copy, one byte of print settings, then the layout file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    if (size < 2) return 0;
    const int index = data[0] % (openReturn().table.lastInstance + 1);
    Settings.printOptions[0] = data[1] & 1 ? 'N' : 'Y';
    Settings.printOptions[1] = data[1] & 2 ? 'N' : 'Y';
    Settings.printOptions[2] = 'N';
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) openReturn().table.rec[i].printMark = 0;
    const int kind = openReturn().table.rec[index].kind;
    const std::string name = std::string(formFileCode(kind)) + ".P85";
    // The layout stays until an input for the same kind replaces it: a print of one copy reads
    // its own kind's layout only.
    fuzzWriteFile(name.c_str(), data + 2, size - 2);
    headlessClearKeys();
    if (!openPrinterDevice()) fuzzFault("no printer");
    printCopy(openReturn(), index);
    if (printerFailed()) fuzzFault("the printer failed");
    closePrinterDevice();
    static std::string printout;  // kept from input to input, so its room is made once
    fuzzReadFile("PRN.TXT", &printout);
    checkPrintout(printout);
    return 0;
}
