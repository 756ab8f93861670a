// Printing a full return to a file: 100 copies spread over the kinds, with their lists and
// worksheets, on the delivered screen and layout files, printed whole (selection 1).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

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

int add(int kind, int parent, int field, int n = -1, double amount = 0) {
    const int i = addCopy(kind, parent, field);
    if (n >= 0 && FormFields[kind][n].type == '$') setAmt(kind, n, amount);
    return i;
}

void typeText(int kind, int n, const char* text) {
    FieldDef& f = FormFields[kind][n];
    if (f.type != 'A' || !f.data) return;
    std::memset(f.data->text, ' ', static_cast<size_t>(f.width));
    std::memcpy(f.data->text, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(f.width)));
    f.data->text[f.width] = 0;
}

int buildFullReturn() {
    TestFolder::mapDataDrive();
    resetReturnTables();
    loadDeliveredScreens();
    startBlankReturn();
    typeText(Kind1040, 0, "JOHN");
    typeText(Kind1040, 1, "SMITH");
    setChr(Kind1040, 13, '2');

    const int a = add(KindA, 0, 72, 13, 6000);
    add(KindB, 0, 34, 0, 800);
    const int d = add(KindD, 0, 41);
    const int e = add(KindE, 0, 47);
    add(KindG, 0, 82, 0, 10000);
    add(KindR, 0, 90);
    add(KindW, 0, 69);
    add(Kind2441, 0, 89, 4, 3000);
    add(Kind5695, 0, 91, 1, 500);
    add(Kind6251, 0, 104);
    for (int i = 0; i < 5; ++i) {
        add(KindWS1, 0, 30, 2, 15000 + 1000 * i);
        setChr(KindWS1, 0, i % 2 ? '2' : '1');
    }
    for (int i = 0; i < 5; ++i) add(KindWS2, 0, 28);
    for (int i = 0; i < 5; ++i) {
        const int c = add(KindC, 0, 40, 10, 20000 + 5000 * i);
        setChr(KindC, 0, i % 2 ? '2' : '1');
        const int f = add(Kind4562, c, 31);
        add(KindWS6, f, 1, 1, 1000);
        add(KindWS7, f, 4, 3, 8000);
        add(KindWS7, f, 5, 3, 12000);
    }
    for (char owner : {'1', '2'}) {
        add(KindSE, 0, 103);
        setChr(KindSE, 0, owner);
    }
    for (int i = 0; i < 2; ++i) {
        const int f = add(Kind2106, 0, 59, 1, 900);
        setChr(Kind2106, 0, i ? '2' : '1');
        add(KindWS5, f, 4, 1, 12000);
    }
    for (int i = 0; i < 10; ++i) add(KindWS3, d, 0, 2, 1000 + 10 * i);
    for (int i = 0; i < 10; ++i) add(KindWS4, d, 8, 2, 2000 + 10 * i);
    for (int i = 0; i < 5; ++i) add(KindWS9, e, 0, 2, 6000);
    for (int i = 0; i < 6; ++i) add(KindWS10, e, 12, 4, 700);
    for (int i = 0; i < 3; ++i) add(KindWS11, e, 15, 2, 300);
    while (InstanceTable.lastInstance < MaxInstances - 1) {
        add(KindLIST, a, 18 + InstanceTable.lastInstance % 4);
        for (int k = 1; k <= 10; ++k) {
            typeText(KindLIST, 2 * k, "OFFICE SUPPLIES AND POSTAGE");
            setAmt(KindLIST, 2 * k + 1, 12.5 * k);
        }
    }
    recalcAll();
    return InstanceTable.lastInstance + 1;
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
