// The settings screen: binds pages 10 and 11 to the settings, runs the input loop, and on
// leaving rebuilds the combined location texts and the work file's name.
#include "shell/SettingsScreen.h"

#include <cstring>

#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "model/WorkFile.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"

namespace {

// storeValues copies this many characters plus the terminator, so the directory field of a
// Location must hold at least 21 bytes.
constexpr int DirectoryWidth = 20;

// The values the two pages edit, in field order.
Value LocationValues[6];
// Slot 0 holds option E and slots 1 to 6 the colours, so colour i sits in slot i + 1.
Value OptionValues[7];

// The order ties each location to its fields: location i has its drive in slot 2 * i and its
// directory in the next, so the return location (i = 1) uses slots 2 and 3.
Location* const Locations[3] = {&Settings.programDir, &Settings.returnDir, &Settings.workDir};
// Loading and storing both go by this order; changing it moves each colour to another field of the
// page.
uint16_t* const Colours[6] = {&Settings.clockColour,   &Settings.statusColour,
                              &Settings.keyBarColour,  &Settings.messageColour,
                              &Settings.labelColour,   &Settings.fieldColour};

constexpr ScreenKeys SettingsKeys{.labels = {LabelHelp, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn}, .exits = {KeyEsc, KeyPgUp, KeyPgDn}};

void settingsKeys() { useScreenKeys(SettingsKeys); }

// Points the page's fields, from its first on, at the values; never past the page's end.
void bindPage(int page, Value* values, int count) {
    const int first = MenuIndex.firstField[page];
    for (int i = 0; i < count; ++i) {
        const int n = first + i;
        if (n > MenuIndex.lastField[page] || n >= MenuFieldCapacity) break;
        MenuFields[n].dialogValue = &values[i];
    }
}

// Runs on every pass of the screen, so the fields are rebuilt from the settings each time and
// edits not yet stored would be lost.
void loadValues() {
    for (int i = 0; i < 3; ++i) {
        Value& drive = LocationValues[2 * i];
        drive = Value{};
        drive.text[0] = Locations[i]->drive[0];
        Value& dir = LocationValues[2 * i + 1];
        dir = Value{};
        padText(dir.text, Locations[i]->directory, DirectoryWidth);
    }
    OptionValues[0] = Value{};
    OptionValues[0].text[0] = Settings.settingE[0];
    for (int i = 0; i < 6; ++i) {
        OptionValues[i + 1] = Value{};
        // The cast keeps the 16 bits: a colour of 32775 is held as -32761, and the cast in
        // storeValues turns it back into 32775.
        OptionValues[i + 1].integer = static_cast<int16_t>(*Colours[i]);
    }
    bindPage(LocationsPage, LocationValues, 6);
    bindPage(ColoursPage, OptionValues, 7);
}

// Undoes the padding of loadValues by trimming the directories. The combined texts are not touched
// here and stay as they were until applyLocations.
void storeValues() {
    for (int i = 0; i < 3; ++i) {
        Locations[i]->drive[0] = LocationValues[2 * i].text[0];
        Locations[i]->drive[1] = 0;
        char dir[DirectoryWidth + 1];
        copyTextFrom(dir, LocationValues[2 * i + 1].text, 0, DirectoryWidth);
        trimTrailingSpaces(dir);
        std::memcpy(Locations[i]->directory, dir, sizeof dir);
    }
    Settings.settingE[0] = OptionValues[0].text[0];
    Settings.settingE[1] = 0;
    for (int i = 0; i < 6; ++i) *Colours[i] = static_cast<uint16_t>(OptionValues[i + 1].integer);
}

// Drive letter, ":" and directory, all spaces removed (a missing letter counts as a space).
void combine(Location& loc) {
    // Sized for all the parts and zeroed, so the text ends in a zero however long the directory
    // is. Drive C with directory \TAX gives C:\TAX; with neither, only the colon is left.
    char text[sizeof loc.drive + 1 + sizeof loc.directory] = {};
    text[0] = loc.drive[0] ? loc.drive[0] : ' ';
    text[1] = ':';
    const size_t n = strnlen(loc.directory, sizeof loc.directory - 1);
    std::memcpy(text + 2, loc.directory, n);
    removeSpaces(text);
    // Cleared first so that nothing of a longer earlier path remains; the copy stops one byte
    // short of the end to keep a terminator.
    std::memset(loc.combined, 0, sizeof loc.combined);
    std::memcpy(loc.combined, text, strnlen(text, sizeof loc.combined - 1));
}

// The locations are combined before the path is built, since the work file's name is made from the
// combined text of the work location.
void applyLocations() {
    combine(Settings.programDir);
    combine(Settings.workDir);
    combine(Settings.returnDir);
    char work[ScreenNameCapacity];
    buildPath(work, sizeof work, Settings.workDir.combined, "TEMP!", ".S85");
    setWorkFileName(work);
}

}  // namespace

void settingsScreen() {
    int page = LocationsPage;
    for (;;) {
        settingsKeys();
        loadValues();
        drawKeyBar();
        setAttribute(WhiteOnBlack);
        drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
        drawPage(MenuFields, MenuLabels, &MenuIndex, page, 1);
        const int key = fieldInputLoop(page, SettingsKeys);
        // Stored before the key is looked at, so changing page, asking for help and leaving all
        // keep the edits; Esc does not cancel them.
        storeValues();
        if (key == KeyEsc || key == keyF(10)) {
            applyLocations();
            return;
        }
        // PgUp on the first page and PgDn on the second just show the same page again. A key that
        // is none of those tested brings up the help, and the next pass redraws the page.
        if (key == KeyPgUp)
            page = LocationsPage;
        else if (key == KeyPgDn)
            page = ColoursPage;
        else
            showHelp();
    }
}
