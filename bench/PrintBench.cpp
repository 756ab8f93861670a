// Printing a full return to a file: 100 copies spread over the kinds, with their lists and
// worksheets, on the delivered screen and layout files, printed whole (selection 1).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/FullReturn.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "tests/support/DeliveredForms.h"
#include "tests/support/PrinterFile.h"
#include "tests/support/ResidentCopies.h"
#include "tests/support/TestFolder.h"

namespace {

void typeText(int kind, int n, const char* text) {
    FieldDef& f = FormFields[kind][n];
    if (f.type != 'A' || !f.data) return;
    std::memset(f.data->text, ' ', static_cast<size_t>(f.width));
    std::memcpy(f.data->text, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(f.width)));
    f.data->text[f.width] = 0;
}

// Adds a copy on the delivered forms; an itemized list gets descriptions to print as well.
int add(int kind, int parent, int field, int n, double amount) {
    const int i = addCopy(kind, parent, field);
    if (n >= 0 && FormFields[kind][n].type == '$') setAmt(kind, n, amount);
    if (kind == KindLIST)
        for (int k = 1; k <= 10; ++k) typeText(KindLIST, 2 * k, "OFFICE SUPPLIES AND POSTAGE");
    return i;
}

int buildFullReturn() {
    TestFolder::mapDataDrive();
    resetReturnTables();
    loadDeliveredScreens();
    startBlankReturn();
    typeText(Kind1040, 0, "JOHN");
    typeText(Kind1040, 1, "MARY");
    typeText(Kind1040, 2, "SMITH");
    const FullReturn r = addFullReturn(add);
    recalcAll();
    return r.instances;
}

void BM_PrintReturnOf100Copies(benchmark::State& state) {
    const TestFolder folder("bench-print");
    const PrinterFile printer(folder);
    const auto& out = printer.path();
    const int copies = buildFullReturn();
    for (auto _ : state) {
        if (!openPrinterDevice()) {
            state.SkipWithError("the printer file cannot be opened");
            break;
        }
        printReturn(1);
        closePrinterDevice();
    }
    state.counters["copies"] = copies;
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out, ec));
    closeWorkFile();
    deleteWorkFile();
}
BENCHMARK(BM_PrintReturnOf100Copies)->Unit(benchmark::kMillisecond);

}  // namespace
