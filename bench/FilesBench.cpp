// Saving and loading the full return of 100 copies on the delivered forms: the writer walks
// every copy through the work file and writes its records; the loader reads them back and
// recalculates the return; the recovery copy of the open return is written the same way,
// flushed to the disk each time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "bench/FullReturn.h"
#include "files/RecoveryCopy.h"
#include "files/ReturnFile.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "tests/support/TestFolder.h"

namespace {

struct Setup {
    TestFolder folder{"bench-files"};
    FullReturn r;
    Setup() {
        r = buildFullReturn();
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
    }
    ~Setup() {
        closeWorkFile();
        deleteWorkFile();
    }
    bool sound(benchmark::State& state) const {
        if (r.fault.empty()) return true;
        state.SkipWithError(r.fault.c_str());
        return false;
    }
};

void BM_SaveReturn100Copies(benchmark::State& state) {
    Setup setup;
    if (!setup.sound(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(writeReturn(openReturn(), "C:BENCH.R85"));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(setup.folder / "BENCH.R85"));
}
BENCHMARK(BM_SaveReturn100Copies)->Unit(benchmark::kMicrosecond);

void BM_LoadReturn100Copies(benchmark::State& state) {
    Setup setup;
    if (!setup.sound(state)) return;
    if (!writeReturn(openReturn(), "C:BENCH.R85")) {
        state.SkipWithError("the return cannot be saved");
        return;
    }
    for (auto _ : state) {
        blankReturn(openReturn());
        std::memcpy(openReturn().name, "BENCH   ", 8);
        createWorkFile();
        if (!loadReturn(openReturn())) {
            state.SkipWithError("the saved return is refused");
            break;
        }
    }
    state.counters["copies"] = openReturn().table.lastInstance + 1;
}
BENCHMARK(BM_LoadReturn100Copies)->Unit(benchmark::kMicrosecond);

// One write of the recovery copy, as the key wait makes it at most every five seconds of
// editing: the time a key typed meanwhile would wait.
void BM_RecoveryCopy100Copies(benchmark::State& state) {
    Setup setup;
    if (!setup.sound(state)) return;
    resetRecovery();
    recoveryBegin();
    for (auto _ : state) {
        if (!writeRecoveryCopy()) {
            state.SkipWithError("the recovery copy cannot be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(setup.folder / "TEMP!.RCV"));
    recoveryEnd();
}
BENCHMARK(BM_RecoveryCopy100Copies)->Unit(benchmark::kMicrosecond);

}  // namespace
