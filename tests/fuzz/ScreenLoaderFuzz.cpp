// Fuzz target of the screen-definition loader: any bytes as a form's or the menus' screen
// file, then every page drawn and blanked and one copy taken through the work file and back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/ScreenLoader.h"
#include "screens/Video.h"

namespace {

// The tables must stay inside their capacities and every text inside its pool.
void checkTables(int kind, const ScreenSet& set) {
    const ScreenIndex& ix = *set.index;
    if (ix.lastFieldIndex >= set.fieldCapacity || ix.lastLabelIndex >= set.labelCapacity)
        fuzzFault("a table index past its capacity");
    if (LineRefFill < 0 || LineRefFill > LineRefPoolSize) fuzzFault("line references past their pool");
    const char* pool = kind == MenuKind ? MenuTextPool : FormCatalogue[kind].textPool;
    const size_t poolSize = kind == MenuKind ? MenuTextPoolSize : FormCatalogue[kind].textPoolSize;
    for (int i = 0; i <= ix.lastLabelIndex; ++i) {
        const char* t = set.labels[i].text;
        if (!t || t < pool || t + std::strlen(t) >= pool + poolSize) fuzzFault("a label text outside its pool");
    }
}

// The catalogue rows as a fresh start leaves them, saved at the first input.
FormDef FreshCatalogue[FormKinds];

// Back to a fresh start for what one input can change: the catalogue rows, the tables of the
// form the previous input was read for and of the menus, the text pools, the line references
// and the screen. Every other form's tables are still empty, so they are not cleared again.
void freshStart(int kind) {
    static bool started = false;
    static int previous = MenuKind;
    if (!started) {
        resetCatalogue();
        resetVariables();
        started = true;
        std::copy(std::begin(FormCatalogue), std::end(FormCatalogue), FreshCatalogue);
    }
    std::copy(std::begin(FreshCatalogue), std::end(FreshCatalogue), FormCatalogue);
    if (previous != MenuKind) clearScreenTables(previous);
    previous = kind;
    clearScreenTables(MenuKind);
    CurrentFields = nullptr;
    CurrentLabels = nullptr;
    CurrentIndex = nullptr;
    CurrentKind = -1;
    resetScreens();
    resetVideo();
    resetInstanceTable();
    if (!allocateTextPools()) fuzzFault("text pools");
}

// The variables the kind's fields are bound to, zero as at a fresh start (shared ones too).
void clearBoundValues(int kind) {
    for (FieldDef& f : FormFields[kind])
        if (valueOf(f)) *valueOf(f) = Value{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    if (size < 1) return 0;
    // The first byte picks the kind the file is read for: 0..28 a form, anything else the menus.
    const int kind = data[0] % (FormKinds + 1) == FormKinds ? MenuKind : data[0] % (FormKinds + 1);
    freshStart(kind);
    fuzzWriteFile("FUZZ.S85", data + 1, size - 1);
    const ScreenSet set = screenSetOf(kind);
    if (!loadScreens(set.fields, set.labels, set.index, "C:FUZZ.S85", kind))
        fuzzFault("an existing screen file was not read");
    checkTables(kind, set);
    if (kind != MenuKind) {
        FormCatalogue[kind].screensLoaded = 1;
        bindFields(1);
        bindFields(2);
        clearBoundValues(kind);
        selectForm(kind);
    }
    for (int page = 0; page < MaxPages; ++page) {
        drawPage(set.fields, set.labels, set.index, page, 1);
        resetFields(set.fields, set.index, page);
    }
    if (kind == MenuKind) return 0;

    // A copy of this kind stored and fetched again comes back as it was.
    setWorkFileName("C:TEMP!.S85");
    startNewReturnTable();
    const int copy = appendInstance();
    if (copy < 0 || !createWorkFile()) fuzzFault("no room for a copy");
    openReturn().table.rec[copy].kind = static_cast<int16_t>(kind);
    openReturn().table.rec[copy].copy = 1;
    const int last = set.index->lastFieldIndex;
    std::string before;
    for (int n = 0; n <= last; ++n) appendFieldState(before, set.fields[n]);
    if (!storeCopy(copy).ok()) fuzzFault("store failed");
    for (int n = 0; n <= last; ++n) overrideOf(set.fields[n]) = 'Y';
    if (!fetchCopy(copy).ok()) fuzzFault("fetch of a stored copy failed");
    std::string after;
    for (int n = 0; n <= last; ++n) appendFieldState(after, set.fields[n]);
    if (after != before) fuzzFault("a copy came back from the work file changed");
    closeWorkFile();
    return 0;
}
