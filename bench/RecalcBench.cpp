// The recalculation of a full return: recalcAll over the most copies the table holds, spread
// over the kinds with their lists and worksheets, as it stands and after each edit of a
// Schedule C copy, and recalcChain from a deep worksheet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/FullReturn.h"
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

int addOne(int kind, int parent, int field, int n, double amount) { return add(kind, parent, field, n, amount); }

// The full return on hand-shaped form tables in a fresh work file, recalculated once.
FullReturn buildFullReturn() {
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
    const FullReturn r = addFullReturn(addOne);
    recalcAll();
    return r;
}

void tearDown() {
    closeWorkFile();
    deleteWorkFile();
    std::filesystem::remove_all(benchFolder());
}

void BM_RecalcAllFullReturn(benchmark::State& state) {
    const FullReturn r = buildFullReturn();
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
    const FullReturn r = buildFullReturn();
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
    const FullReturn r = buildFullReturn();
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
