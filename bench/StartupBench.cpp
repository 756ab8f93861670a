// Start-up to the main menu on the headless backend: the options file, the text pools, the
// menu file and every form's screen file read from a folder, both binding groups, and the
// menu drawn once (left at once with Esc).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/BiosKeys.h"
#include "platform/Headless.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "shell/MainMenu.h"
#include "shell/Startup.h"
#include "tests/support/ScreenTables.h"
#include "tests/support/TestFolder.h"

namespace {

void StartUpToMainMenu(benchmark::State& state) {
    const TestFolder folder("bench-startup");
    for (const auto& entry : std::filesystem::directory_iterator(Q85_DATA_DIR))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), folder / entry.path().filename());

    int formsLoaded = 0;
    for (auto _ : state) {
        resetScreenTables();
        resetInstanceTable();
        resetLineEditor();
        resetHeaderTexts();
        headlessClearKeys();
        headlessPushKey(BiosEsc);
        if (startUp() != ExitOk) {
            state.SkipWithError("start-up failed");
            break;
        }
        bindingPhase();
        mainMenu();
        formsLoaded = 0;
        for (int k = 0; k < FormKinds; ++k) formsLoaded += FormCatalogue[k].screensLoaded;
    }
    state.counters["forms_loaded"] = formsLoaded;
    closeWorkFile();
}
BENCHMARK(StartUpToMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
