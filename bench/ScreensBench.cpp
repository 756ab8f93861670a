// Drawing one full page of a form (Form 1040 page 1 with labels and every field value) and
// reading a form's screen file, on the headless backend over the delivered data files.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "tests/support/ScreenTables.h"

namespace {

// A fresh screen layer with drive C on the data folder; false when the 1040 file is missing.
bool prepare() {
    resetScreenTables();
    useDataFolderAsDriveC();
    if (!allocateTextPools()) return false;
    return ensureFormScreens(Kind1040) == 1;
}

void BM_DrawForm1040Page1(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("data/1040.S85 could not be loaded");
        return;
    }
    bindFields(1);
    // Non-zero values so every amount goes through the number texts.
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n)
        if (Value* v = valueOf(FormFields[Kind1040][n])) {
            v->number = 12345.67f + static_cast<float>(n);
            v->integer = static_cast<int16_t>(n + 1);
        }
    for (auto _ : state) {
        drawPage(FormFields[Kind1040], FormLabels[Kind1040], &FormIndex[Kind1040], 1, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawForm1040Page1);

void BM_LoadForm1040ScreenFile(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("data/1040.S85 could not be loaded");
        return;
    }
    for (auto _ : state) {
        int ok = loadScreens(FormFields[Kind1040], FormLabels[Kind1040], &FormIndex[Kind1040],
                             "C:1040.S85", Kind1040);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadForm1040ScreenFile);

}  // namespace
