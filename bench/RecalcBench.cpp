// The recalculation of a full return on the delivered forms: recalcAll over the most copies the
// table holds, spread over the kinds with their lists and worksheets, as it stands and after
// each edit of a Schedule C copy, recalcChain from a deep worksheet, and the traced recalculation
// that explains a line.
#include <benchmark/benchmark.h>

#include "bench/FullReturn.h"
#include "calc/Explain.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/4562.h"
#include "screens/lines/C.h"
#include "screens/lines/WS7.h"
#include "tests/support/DeliveredForms.h"
#include "tests/support/ResidentCopies.h"
#include "tests/support/TestFolder.h"

namespace {

// The full return in a fresh folder; false (the benchmark skipped) when it is not sound.
bool build(benchmark::State& state, FullReturn& r) {
    r = buildFullReturn();
    if (r.fault.empty()) return true;
    state.SkipWithError(r.fault.c_str());
    return false;
}

void BM_RecalcAllFullReturn(benchmark::State& state) {
    const TestFolder folder("bench-recalc");
    FullReturn r;
    if (!build(state, r)) return;
    for (auto _ : state) {
        recalcEveryInstance(openReturn());
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["instances"] = r.instances;
    state.counters["totalTax"] = amt(Kind1040, 108);
    closeWorkFile();
}
BENCHMARK(BM_RecalcAllFullReturn)->Unit(benchmark::kMicrosecond);

// What a key typed into a Schedule C costs: its receipts change, and the recalculation
// carries the change through the copy, its Schedule SE and the Form 1040.
void BM_RecalcAllAfterAnEdit(benchmark::State& state) {
    const TestFolder folder("bench-recalc");
    FullReturn r;
    if (!build(state, r)) return;
    double receipts = 20000;
    for (auto _ : state) {
        openCopy(r.firstC);
        receipts = receipts == 20000 ? 20500 : 20000;
        setAmt(KindC, 10, receipts);
        recalcEveryInstance(openReturn());
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["instances"] = r.instances;
    closeWorkFile();
}
BENCHMARK(BM_RecalcAllAfterAnEdit)->Unit(benchmark::kMicrosecond);

void BM_RecalcChainFromDeepWorksheet(benchmark::State& state) {
    const TestFolder folder("bench-recalc");
    FullReturn r;
    if (!build(state, r)) return;
    openCopy(r.deepest);
    for (auto _ : state) {
        recalcChain(openReturn(), r.deepest);
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["depth"] = openReturn().table.rec[r.deepest].depth;
    closeWorkFile();
}
BENCHMARK(BM_RecalcChainFromDeepWorksheet)->Unit(benchmark::kMicrosecond);

// The recalculation of a return of one Schedule C whose Form 4562 carries n ACRS worksheets on
// one line: what a copy costs should not grow with the copies of its kind.
void BM_RecalcCopiesOfOneKind(benchmark::State& state) {
    const TestFolder folder("bench-recalc");
    TestFolder::mapDataDrive();
    resetReturnTables();
    if (!loadDeliveredScreens().empty() || startBlankReturn() != 1) {
        state.SkipWithError("no delivered forms");
        return;
    }
    const int c = addCopy(KindC, 0, f1040::BusinessIncome.field);
    const int f = addCopy(Kind4562, c, sch_c::Depreciation.field);
    for (int i = 0; i < state.range(0); ++i) {
        addCopy(KindWS7, f, f4562::Acrs5Year.field);
        setAmt(ws7::Basis, 1000 + i);
        setInt(ws7::YearPlaced, 85);
    }
    openCopy(0);
    for (auto _ : state) {
        recalcEveryInstance(openReturn());
        benchmark::DoNotOptimize(amt(Kind1040, 108));
    }
    state.counters["copies"] = static_cast<double>(state.range(0));
    state.counters["perCopy"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    closeWorkFile();
}
BENCHMARK(BM_RecalcCopiesOfOneKind)->Arg(5)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);

// What opening the explanation of a line costs: the traced recalculation of the whole return
// and the explanation of the total tax of its Form 1040.
void BM_ExplainTotalTax(benchmark::State& state) {
    const TestFolder folder("bench-recalc");
    FullReturn r;
    if (!build(state, r)) return;
    size_t inputs = 0;
    for (auto _ : state) {
        const Explanation e = explainLine(openReturn(), 0, 108);
        inputs = e.inputs.size();
        benchmark::DoNotOptimize(inputs);
    }
    state.counters["inputs"] = static_cast<double>(inputs);
    state.counters["steps"] = static_cast<double>(traceSteps().size());
    closeWorkFile();
}
BENCHMARK(BM_ExplainTotalTax)->Unit(benchmark::kMicrosecond);

}  // namespace
