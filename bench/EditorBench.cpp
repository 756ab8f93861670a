// One pass of the form editor, from a key to the redrawn page: the line editor ends on F4,
// the copy and its chain up to the Form 1040 are recomputed and the page, title and totals
// drawn, on a return of many copies read from the delivered screen files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "entry/FormEditor.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "tests/support/ScreenTables.h"

namespace {

constexpr int PassesPerRun = 50;

int addUnder(int kind, int parent, int field) {
    const int parentKind = openReturn().table.rec[parent].kind;
    selectForm(parentKind);
    makeCurrent(parentKind, parent);
    const int n = addInstance(kind, parent, field);
    selectForm(kind);
    makeCurrent(kind, n);
    return n;
}

// Five Schedule C copies, each with six itemized lists, a Form 4562 and three ACRS
// worksheets; five W-2 worksheets and an itemized list on every Form 1040 line a list
// supports: 70 copies.
int buildReturn() {
    int edited = 0;
    for (int c = 0; c < 5; ++c) {
        const int sc = addUnder(KindC, 0, 40);
        var(KindC, 10).number = 10000.0f + 1000.0f * c;
        int lists = 0;
        for (int n = 0; n <= FormIndex[KindC].lastFieldIndex && lists < 6; ++n)
            if (FormFields[KindC][n].supportKind == KindLIST) lists += addUnder(KindLIST, sc, n) > 0;
        const int dep = addUnder(Kind4562, sc, 31);
        for (int w = 0; w < 3; ++w) {
            addUnder(KindWS7, dep, 3);
            var(KindWS7, 3).number = 5000.0f;
        }
        if (c == 2) edited = sc;
    }
    for (int w = 0; w < 5; ++w) {
        addUnder(KindWS1, 0, 30);
        var(KindWS1, 0).text[0] = '1';
        var(KindWS1, 2).number = 12000.0f;
    }
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex && openReturn().table.lastInstance < 90; ++n)
        if (FormFields[Kind1040][n].supportKind == KindLIST) addUnder(KindLIST, 0, n);
    return edited;
}

void BM_EditorPassOnScheduleC(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("q85bench-editor-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    resetScreenTables();
    resetCopyResults();
    resetInstanceTable();
    resetHeaderTexts();
    dosResetDrives();
    dosSetDriveFolder('C', folder.string());
    dosSetDriveFolder('D', Q85_DATA_DIR);
    dosSetCurrentDrive('C');
    loadDeliveredScreens("D:");
    loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:\\SCREENS.S85", MenuKind);
    MenuFields[0].dialogValue = &DateText;
    MenuFields[1].dialogValue = &TimeText;
    blankReturn(openReturn());
    setReturnDefaults();
    startNewReturnTable();
    setWorkFileName("C:\\TEMP!.S85");
    createWorkFile();
    const int edited = buildReturn();
    state.counters["copies"] = openReturn().table.lastInstance + 1;

    for (auto _ : state) {
        state.PauseTiming();
        headlessClearKeys();
        for (int i = 0; i < PassesPerRun; ++i) {
            headlessPushText("7");
            headlessPushKey(biosF(4));
        }
        headlessPushKey(biosF(10));
        state.ResumeTiming();
        editForm(openReturn(), edited);
    }
    if (headlessKeysLeft() != 0) state.SkipWithError("the editor did not run every pass");
    state.counters["pass"] = benchmark::Counter(static_cast<double>(state.iterations()) * PassesPerRun,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    closeWorkFile();
    deleteWorkFile();
    dosResetDrives();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EditorPassOnScheduleC)->Unit(benchmark::kMillisecond);

}  // namespace
