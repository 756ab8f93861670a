// The recalculation of a full return: recalcAll over the most copies the table holds, spread
// over the kinds with their lists and worksheets, as it stands and after each edit of a
// Schedule C copy, and recalcChain from a deep worksheet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "tests/calc/DriverFormShapes.h"

namespace {

std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path() / ("q85bench-recalc-" + std::to_string(getpid()));
}

void open(int instance) {
    const int kind = InstanceTable.rec[instance].kind;
    selectForm(kind);
    makeCurrent(kind, instance);
}

// A copy of `kind` on `field` of `parent`, resident, with `amount` typed into its field n.
int add(int kind, int parent, int field, int n = -1, double amount = 0) {
    open(parent);
    const int i = addInstance(kind, parent, field);
    open(i);
    if (n >= 0) setAmt(kind, n, amount);
    return i;
}

struct BuiltReturn {
    int instances = 0;
    int deepest = 0;  // an ACRS worksheet under a Form 4562 under a Schedule C
    int firstC = 0;   // copy 1 of Schedule C
};

// 100 instances: the single-copy schedules and forms, five W-2s, five Schedule C copies each
// with a Form 4562 and its worksheets, both Schedule SE copies, two Forms 2106 with vehicles,
// the capital gain and supplemental income worksheets, and itemized lists to fill the table.
BuiltReturn buildFullReturn() {
    const auto folder = benchFolder();
    std::filesystem::create_directories(folder);
    useHeadlessBackend();
    dosSetDriveFolder('C', folder.string());
    dosSetCurrentDrive('C');
    setWorkFileName("C:\\TEMP!.S85");
    resetCatalogue();
    resetVariables();
    resetCopyResults();
    resetZeroBracketAmount();
    bindFields(1);
    bindFields(2);
    shapeFormTables();
    blankReturn();
    startNewReturnTable();
    createWorkFile();
    setChr(Kind1040, 13, '2');

    BuiltReturn r;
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
        setAmt(KindWS1, 5, 1100);
        setAmt(KindWS1, 6, 300);
    }
    for (int i = 0; i < 5; ++i) add(KindWS2, 0, 28);
    for (int i = 0; i < 5; ++i) {
        const int c = add(KindC, 0, 40, 10, 20000 + 5000 * i);
        if (i == 0) r.firstC = c;
        setChr(KindC, 0, i % 2 ? '2' : '1');
        setAmt(KindC, 25, 3000);
        const int f = add(Kind4562, c, 31);
        add(KindWS6, f, 1, 1, 1000);
        add(KindWS7, f, 4, 3, 8000);
        r.deepest = add(KindWS7, f, 5, 3, 12000);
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
    const int rentDepreciation = add(Kind4562, findCopy(KindWS9, 1), 20);
    for (int i = 0; i < 3; ++i) add(KindWS8, rentDepreciation, 25, 3, 6000);
    for (int i = 0; i < 2; ++i) add(KindWS12, rentDepreciation, 26, 4, 15000);
    for (int i = 0; i < 2; ++i) add(KindWS13, findCopy(KindWS9, 2), 19, 3, 5000);
    while (InstanceTable.lastInstance < MaxInstances - 1) {
        const int l = add(KindLIST, a, 18 + InstanceTable.lastInstance % 4);
        for (int k = 0; k < 30; ++k) setAmt(KindLIST, k < 15 ? 3 + 2 * k : 35 + 2 * (k - 15), 1.25 * k);
        (void)l;
    }
    r.instances = InstanceTable.lastInstance + 1;
    recalcAll();
    return r;
}

void tearDown() {
    closeWorkFile();
    deleteWorkFile();
    std::filesystem::remove_all(benchFolder());
}

void BM_RecalcAllFullReturn(benchmark::State& state) {
    const BuiltReturn r = buildFullReturn();
    for (auto _ : state) {
        recalcAll();
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["instances"] = r.instances;
    state.counters["totalTax"] = amt(Kind1040, 108);
    tearDown();
}
BENCHMARK(BM_RecalcAllFullReturn)->Unit(benchmark::kMicrosecond);

// What a key typed into a Schedule C costs: its receipts change, and the recalculation
// carries the change through the copy, its Schedule SE and the Form 1040.
void BM_RecalcAllAfterAnEdit(benchmark::State& state) {
    const BuiltReturn r = buildFullReturn();
    double receipts = 20000;
    for (auto _ : state) {
        open(r.firstC);
        receipts = receipts == 20000 ? 20500 : 20000;
        setAmt(KindC, 10, receipts);
        recalcAll();
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["instances"] = r.instances;
    tearDown();
}
BENCHMARK(BM_RecalcAllAfterAnEdit)->Unit(benchmark::kMicrosecond);

void BM_RecalcChainFromDeepWorksheet(benchmark::State& state) {
    const BuiltReturn r = buildFullReturn();
    open(r.deepest);
    for (auto _ : state) {
        recalcChain(r.deepest);
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["depth"] = InstanceTable.rec[r.deepest].depth;
    tearDown();
}
BENCHMARK(BM_RecalcChainFromDeepWorksheet)->Unit(benchmark::kMicrosecond);

}  // namespace
