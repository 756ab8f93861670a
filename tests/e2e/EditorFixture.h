// The program from start-up to the main menu over the delivered data files, with helpers to
// walk the form editor by keys and look at the screen and the return afterwards.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "input/KeyMap.h"
#include "input/Movement.h"
#include "screens/Messages.h"
#include "shell/Startup.h"
#include "screens/Binding.h"

class EditorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        readDueFormScreens();  // the tests plan their keys by the forms' tables
        keys("1\r");
    }
    // Runs the main menu (choice 1 is queued first) with the keys queued so far and these,
    // until the script ends.
    static void runNewReturn(const std::string& typed = "") {
        keys(typed);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
    }
    // A new script starting again with choice 1.
    static void again() {
        headlessClearKeys();
        keys("1\r");
    }
    static void fkey(int n) { key(biosF(n)); }
    static void down(int times = 1) {
        for (int i = 0; i < times; ++i) key(BiosDown);
    }
    static std::string cells(int r, int col, int n) { return row(r).substr(col, n); }
    static Value& value(int kind, int n) { return *valueOf(FormFields[kind][n]); }
    // The field's text as the screen shows it.
    static std::string shown(int kind, int n) {
        const FieldDef& f = FormFields[kind][n];
        return cells(f.position / 100 - 1, f.position % 100 - 1, f.width);
    }
    static std::string message() { return row(23).substr(3, 40); }
};


// The editor with the screen kept as it stood each time the editor took a key from the
// script, for tests of windows that come and go between two keys.
class ScreenHistoryTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        history().clear();
        headlessSetKeyHook([] { history().push_back(headlessScreen()); });
    }
    void TearDown() override {
        headlessSetKeyHook(nullptr);
        EditorTest::TearDown();
    }
    static std::vector<std::string>& history() {
        static std::vector<std::string> screens;
        return screens;
    }
    // The screen before the n-th key from the end was taken (1: the last key).
    static const std::string& before(size_t n) { return history()[history().size() - n]; }
    static bool has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }
};

// Tabs from field `from` to field `to` of the kind, as the editor moves on the tables now.
inline void tabTo(int kind, int from, int to) {
    int n = from;
    for (int guard = 0; n != to && guard < MaxFormFields * 2; ++guard) {
        n = nextField(FormFields[kind], FormIndex[kind], n, pageOf(FormIndex[kind], n));
        headlessPushKey(BiosTab);
    }
}
// Five Schedule C copies on Form 1040 line 12, the most the schedule takes, made through Supp
// and the supporting-copies page's Ins; the editor is back on the Form 1040 afterwards.
inline void fiveScheduleCs() {
    constexpr int Business12 = 40;
    headlessPushKey(BiosPgDn);
    tabTo(Kind1040, firstEnterableField(FormFields[Kind1040], FormIndex[Kind1040], 2), Business12);
    headlessPushKey(biosF(6));
    headlessPushKey(biosF(10));
    for (int i = 0; i < 4; ++i) {
        headlessPushKey(biosF(6));
        headlessPushKey(BiosIns);
        headlessPushKey(biosF(10));
    }
}
// PgDn from page 1 to `page`, then Tabs to the field; the editor must be on page 1's first field.
inline void goTo(int kind, int page, int field) {
    for (int p = 1; p < page; ++p) headlessPushKey(BiosPgDn);
    tabTo(kind, firstEnterableField(FormFields[kind], FormIndex[kind], page), field);
}
