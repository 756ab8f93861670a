// Saving and loading a return of 100 copies: the writer walks every copy through the work
// file and writes its records; the loader reads them back and recalculates the return.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "input/HeaderTexts.h"
#include "files/ReturnFile.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "tests/support/DeliveredForms.h"
#include "tests/support/TestFolder.h"

namespace {

// Every kind gets its full number of fields, of mixed types.
void buildForms() {
    const char types[] = "$$A$I$B$Y$";
    for (int k = 0; k < FormKinds; ++k) {
        const int fields = FormCatalogue[k].boundFields;
        for (int n = 0; n < fields; ++n) {
            FieldDef& f = FormFields[k][n];
            f.type = types[n % 10];
            f.width = f.type == 'A' ? 30 : f.type == '$' ? 12 : f.type == 'I' ? 4 : 1;
        }
        FormIndex[k].lastFieldIndex = static_cast<int16_t>(fields - 1);
    }
}

void fill(int kind, int seed) {
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
        FieldDef& f = FormFields[kind][n];
        if (!f.data || (n + seed) % 3 == 0) continue;  // a third of the fields stay blank
        switch (f.type) {
            case 'A': std::memcpy(f.data->text, "A DESCRIPTION OF THE ITEM     ", 30); break;
            case 'I': f.data->integer = static_cast<int16_t>(seed + n); break;
            case 'B': f.data->text[0] = '1'; break;
            case 'Y': f.data->text[0] = 'Y'; break;
            default: f.data->number = 10.5f * (seed + n);
        }
    }
}

// The 1040 and 99 copies: Schedules C with lists and Forms 4562 with their worksheets, and
// capital gain worksheets.
void buildReturn() {
    startNewReturnTable();
    fill(Kind1040, 0);
    int made = 1;
    auto add = [&](int kind, int parent, int field) {
        const int n = addInstance(kind, parent, field);
        selectForm(kind);
        makeCurrent(kind, n);
        fill(kind, made++);
        return n;
    };
    for (int c = 0; c < 5; ++c) {
        const int sc = add(KindC, 0, 40);
        for (int l = 0; l < 8; ++l) add(KindLIST, sc, 8);
        const int f = add(Kind4562, sc, 31);
        for (int w = 0; w < 6; ++w) add(KindWS7, f, 12);
        selectForm(KindC);
        makeCurrent(KindC, sc);
    }
    for (int i = 0; made < MaxInstances; ++i) add(i % 2 ? KindWS4 : KindWS3, 0, 20);
    selectForm(Kind1040);
}

struct Setup {
    TestFolder folder{"bench-files"};
    Setup() {
        resetReturnTables();
        bindFields(1);
        bindFields(2);
        buildForms();
        startBlankReturn(false);
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
        buildReturn();
    }
    ~Setup() {
        closeWorkFile();
        deleteWorkFile();
    }
};

void BM_SaveReturn100Copies(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) benchmark::DoNotOptimize(writeReturn("C:BENCH.R85"));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(setup.folder / "BENCH.R85"));
}
BENCHMARK(BM_SaveReturn100Copies)->Unit(benchmark::kMicrosecond);

void BM_LoadReturn100Copies(benchmark::State& state) {
    Setup setup;
    writeReturn("C:BENCH.R85");
    std::memcpy(ReturnName, "BENCH   ", 8);
    for (auto _ : state) {
        blankReturn();
        std::memcpy(ReturnName, "BENCH   ", 8);
        createWorkFile();
        benchmark::DoNotOptimize(loadReturn());
    }
    state.counters["copies"] = InstanceTable.lastInstance + 1;
}
BENCHMARK(BM_LoadReturn100Copies)->Unit(benchmark::kMicrosecond);

}  // namespace
