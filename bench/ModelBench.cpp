// Switching the resident copy of a multi-copy kind: the outgoing copy's record is written
// to the work file and the incoming one's read back, the cost of every copy change, with
// the copies left as they were and with the outgoing copy edited before each switch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/FormLayout.h"

namespace {

// A Schedule C of 56 fields of every type, as wide as the real one.
void buildScheduleC() {
    const char types[] = "BI%AYNBB$$";
    for (int n = 0; n < FormCatalogue[KindC].boundFields; ++n) {
        FieldDef& f = FormFields[KindC][n];
        f.type = n < 10 ? types[n] : '$';
        f.width = f.type == 'A' ? 30 : f.type == '$' ? 12 : 1;
    }
    FormIndex[KindC].lastFieldIndex = static_cast<int16_t>(FormCatalogue[KindC].boundFields - 1);
    FormFields[Kind1040][40].type = '$';
    FormFields[Kind1040][40].width = 12;
    FormIndex[Kind1040].lastFieldIndex = 121;
    noteFieldTablesChanged();
}

// Copies of a Schedule C, each with amounts of its own, in a fresh work file; the first
// copy's index is returned, the last copy is resident.
int setUpCopies(const std::filesystem::path& folder, int copies) {
    std::filesystem::create_directories(folder);
    useHeadlessBackend();
    dosSetDriveFolder('C', folder.string());
    dosSetCurrentDrive('C');
    setWorkFileName("C:\\TEMP!.S85");
    resetCatalogue();
    resetVariables();
    resetCopyResults();
    bindFields(1);
    bindFields(2);
    buildScheduleC();
    blankReturn(openReturn());
    startNewReturnTable();
    createWorkFile();
    int first = 0;
    for (int i = 0; i < copies; ++i) {
        const int n = addInstance(KindC, 0, 40);
        if (i == 0) first = n;
        selectForm(KindC);
        makeCurrent(KindC, n);
        for (int f = 8; f < 56; ++f) var(KindC, f).number = static_cast<float>(i * 100 + f);
    }
    return first;
}

void switchRound(benchmark::State& state, bool edit) {
    const auto folder = std::filesystem::temp_directory_path() / ("q85bench-model-" + std::to_string(getpid()));
    const int copies = static_cast<int>(state.range(0));
    const int first = setUpCopies(folder, copies);
    int next = first;
    float typed = 0;
    for (auto _ : state) {
        if (edit) var(KindC, 20).number = ++typed;
        selectForm(KindC);
        makeCurrent(KindC, next);
        next = next - first + 1 < copies ? next + 1 : first;
        benchmark::DoNotOptimize(var(KindC, 8).number);
    }
    state.SetItemsProcessed(state.iterations());
    closeWorkFile();
    deleteWorkFile();
    std::filesystem::remove_all(folder);
}

void BM_SwitchResidentCopy(benchmark::State& state) { switchRound(state, false); }
BENCHMARK(BM_SwitchResidentCopy)->Arg(2)->Arg(5);

void BM_SwitchEditedResidentCopy(benchmark::State& state) { switchRound(state, true); }
BENCHMARK(BM_SwitchEditedResidentCopy)->Arg(2)->Arg(5);

}  // namespace
