// Draws the delivered form pages on the headless screen: every page of every form stays in
// the page body and shows each field's value where the field is, a few pages match reviewed
// snapshots, and the lines that stand in several places show one shared value.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "support/ScreenTables.h"

namespace {

// The folder lies in the source tree, so a snapshot the test writes lands beside the reviewed
// ones.
const std::filesystem::path SnapshotDir = std::filesystem::path(Q85_SOURCE_DIR) / "tests/screens/snapshots";

// Gives each test a fresh set of tables with the fields bound to their variables; a test then
// opens a form, puts values through `valueOf`, draws a page and reads the headless screen back.
class FormPages : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreenTables();
        useDataFolderAsDriveC();
        ASSERT_EQ(allocateTextPools(), 1);
        // Both bind groups are needed, since the tests run over forms of either and write straight
        // through the pointer `valueOf` returns.
        bindFields(1);
        bindFields(2);
    }
    void TearDown() override {
        dosResetDrives();
        resetCatalogue();
        resetScreens();
        resetVariables();
    }

    // Loads the form and blanks its values; false when its file is not delivered.
    bool open(int kind) {
        if (!ensureFormScreens(kind)) return false;
        // Comes after the load because it walks the form's own fields and index. It also means
        // that opening a form again wipes values put into it before.
        resetFields(FormFields[kind], &FormIndex[kind], 0);
        return true;
    }

    void draw(int kind, int page) {
        // `drawPage` is given a blank screen, so text left by the page drawn before cannot reach
        // the row checks or a snapshot.
        videoClear(0, 0, ScreenRows - 1, ScreenCols - 1, 7);
        drawPage(FormFields[kind], FormLabels[kind], &FormIndex[kind], page, 1);
    }

    // The text field n of the kind shows on the drawn screen.
    static std::string shownAt(int kind, int n) {
        // A position is row times 100 plus column, both counted from 1, while screen rows and
        // string offsets count from 0. Position 512 is row 5, column 12, and is read from
        // `headlessRow(4)` at offset 11.
        const FieldDef& f = FormFields[kind][n];
        return headlessRow(f.position / 100 - 1).substr(f.position % 100 - 1, f.width);
    }
    static std::string valueText(int kind, int n) {
        char out[FieldTextRoom];
        // The expected text comes from the field's current value through `fieldValueText`, so
        // comparing it with `shownAt` tests where a value is drawn, not how it is formatted.
        fieldValueText(FormFields[kind][n], out);
        return out;
    }
};

// Gives every field of a page a value that shows its type and width.
void fillSample(int kind, int page) {
    const ScreenIndex& ix = FormIndex[kind];
    for (int n = ix.firstField[page]; n <= ix.lastField[page]; ++n) {
        FieldDef& f = FormFields[kind][n];
        Value& v = *valueOf(f);
        switch (f.type) {
            case 'A': {
                std::string text = "Text of field " + std::to_string(n);
                // Text is brought to exactly the field's width, because `shownAt` cuts out that
                // many characters. Field 7 with width 20 gets its 15 characters and 5 blanks; a
                // narrower field gets the text cut.
                text.resize(f.width, ' ');
                std::snprintf(v.text, sizeof v.text, "%s", text.c_str());
                break;
            }
            case 'Y': v.text[0] = 'Y'; break;
            case 'B': v.text[0] = '1'; break;
            case 'I': v.integer = static_cast<int16_t>(n); break;
            // The index makes the numbers differ from field to field, so a value drawn in another
            // field's place is noticed: field 12 gets 12000.25. A quarter is exact in binary, so
            // no rounding enters here.
            default: v.number = static_cast<float>(n * 1000 + 0.25); break;
        }
    }
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends as stored, matching the way the snapshots are written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

TEST_F(FormPages, EveryPageDrawsInsideThePageBodyWithItsFieldsInPlace) {
    std::string missing;
    for (int kind = 0; kind < FormKinds; ++kind) {
        if (!open(kind)) {
            // A form that fails to load is noted and passed over, so the others are still drawn;
            // the last check reports all of them together.
            missing += std::string(" ") + formFileCode(kind);
            continue;
        }
        const ScreenIndex& ix = FormIndex[kind];
        ASSERT_GE(ix.pageCount, 1) << formFileCode(kind);
        for (int page = 1; page <= ix.pageCount; ++page) {
            fillSample(kind, page);
            draw(kind, page);
            std::string where = std::string(formFileCode(kind)) + " page " + std::to_string(page);
            // Rows count from 0 here, so the page body is rows 2 to 21 and these five must stay
            // blank across all 80 columns.
            for (int row : {0, 1, 22, 23, 24})
                EXPECT_EQ(headlessRow(row), std::string(80, ' ')) << where << ": drawn on screen row " << row;
            // The expected text is read after the whole page is filled. Where two fields share a
            // variable, the later fill wins and both are compared with that value.
            for (int n = ix.firstField[page]; n <= ix.lastField[page]; ++n)
                EXPECT_EQ(shownAt(kind, n), valueText(kind, n)) << where << ", field " << n;
        }
    }
    EXPECT_TRUE(missing.empty()) << "forms without a screen file:" << missing;
}

// A value for one field, written as the user would type it.
struct Sample {
    int field;
    const char* value;
};

// Converts by the field's type letter as `fillSample` does: text is padded to the width, Y and B
// fields take the first character alone, and the rest are parsed as numbers, where unreadable text
// would give 0.
void putSample(int kind, const Sample& s) {
    FieldDef& f = FormFields[kind][s.field];
    Value& v = *valueOf(f);
    switch (f.type) {
        case 'A': {
            std::string text = s.value;
            text.resize(f.width, ' ');
            std::snprintf(v.text, sizeof v.text, "%s", text.c_str());
            break;
        }
        case 'Y':
        case 'B': v.text[0] = s.value[0]; break;
        case 'I': v.integer = static_cast<int16_t>(std::atoi(s.value)); break;
        default: v.number = std::strtof(s.value, nullptr); break;
    }
}

TEST_F(FormPages, ReviewedPagesMatchTheirSnapshots) {
    struct Snapshot {
        int kind;
        int page;
        const char* name;
        std::vector<Sample> values;
        int supported;   // field drawn with a supporting copy, -1 none
        int overridden;  // field drawn overridden, -1 none
    };
    // Fields not listed stay as `open` blanked them.
    const Snapshot snapshots[] = {
        {Kind1040, 1, "1040-page1.txt",
         {{0, "JOHN Q"}, {1, "MARY R"}, {2, "TAXPAYER"}, {3, "123-45-6789"}, {4, "987-65-4321"},
          {5, "100 MAIN STREET"}, {6, "SPRINGFIELD"}, {7, "IL"}, {8, "62701"},
          {9, "ENGINEER"}, {10, "TEACHER"}, {11, "Y"}, {12, "N"}, {13, "2"}, {17, "Y"}, {18, "N"},
          {19, "N"}, {20, "Y"}, {21, "N"}, {22, "N"}, {23, "2"}, {24, "2"}, {25, "ANN, BOB"},
          {28, "1"}, {29, "5"}},
         28, -1},
        {KindA, 1, "A-page1.txt",
         {{0, "350"}, {1, "2400"}, {2, "45.60"}, {3, "120"}, {4, "2915.60"}, {5, "1500"},
          {6, "1415.60"}, {7, "1800"}, {8, "2200"}, {9, "640"}, {11, "75"}, {12, "4715"}},
         0, 7},
        {KindLIST, 1, "LIST-page1.txt",
         {{0, "FORM 1040 Line 22"}, {1, "1325.50"}, {2, "Jury duty pay"}, {3, "120"},
          {4, "Prize from the county fair"}, {5, "1000"}, {6, "Director's fees"}, {7, "205.50"}},
         -1, -1},
    };
    for (const Snapshot& s : snapshots) {
        ASSERT_TRUE(open(s.kind)) << formFileCode(s.kind) << ".S85 missing";
        for (const Sample& v : s.values) putSample(s.kind, v);
        // The marks are set after `open` and before `draw`, so the page shows them along with the
        // values.
        if (s.supported >= 0) linkOf(FormFields[s.kind][s.supported]) = 1;
        if (s.overridden >= 0) overrideOf(FormFields[s.kind][s.overridden]) = 'Y';
        draw(s.kind, s.page);
        // The added newline ends the stored file; the same string is written and compared, so both
        // sides carry it.
        std::string screen = headlessScreen() + "\n";
        std::filesystem::path path = SnapshotDir / s.name;
        if (!std::filesystem::exists(path)) {
            std::filesystem::create_directories(SnapshotDir);
            std::ofstream(path, std::ios::binary) << screen;
            // A missing snapshot is written and still fails the test, so new output never passes
            // unread. The loop goes on to the remaining pages. After an intended change of a page,
            // deleting its file and running again produces the new one.
            ADD_FAILURE() << "snapshot " << path << " written; review it and run again";
            continue;
        }
        EXPECT_EQ(screen, readFile(path)) << "page differs from " << path;
    }
}

TEST_F(FormPages, SharedLinesShowOneValueEverywhere) {
    struct Shared {
        int kind;
        int field;
    };
    struct Case {
        const char* what;
        Shared places[3];
        // Says how many places are filled in. An unused place is zero, which would read as field 0
        // of kind 0, so the loops must stop at this count.
        int count;
    };
    const Case cases[] = {
        {"wages", {{Kind1040, 30}, {KindW, 0}}, 2},
        {"base period amount", {{KindG, 6}, {KindG, 12}, {KindG, 15}}, 3},
        {"list heading", {{KindLIST, 0}, {KindLIST, 32}}, 2},
        {"list total", {{KindLIST, 1}, {KindLIST, 33}}, 2},
    };
    for (const Case& c : cases) {
        // All places are opened before any value is put in, since opening blanks a form's values
        // and would wipe a shared one.
        for (int i = 0; i < c.count; ++i) ASSERT_TRUE(open(c.places[i].kind)) << c.what;
        // A value put through any one place shows at every place, on its own page.
        for (int from = 0; from < c.count; ++from) {
            const Shared& source = c.places[from];
            FieldDef& f = FormFields[source.kind][source.field];
            ASSERT_NE(valueOf(f), nullptr);
            std::string expected;
            if (f.type == 'A') {
                std::string text = "HEADING FROM PLACE " + std::to_string(from);
                text.resize(f.width, ' ');
                std::snprintf(valueOf(f)->text, sizeof valueOf(f)->text, "%s", text.c_str());
                expected = text;
            } else {
                // Each round puts in another number, 1000.5 from the first place and 2000.5 from
                // the second, so a value left from the round before cannot pass.
                valueOf(f)->number = 1000.0f * (from + 1) + 0.5f;
            }
            for (int to = 0; to < c.count; ++to) {
                const Shared& place = c.places[to];
                // Finds the first page whose last field is not before this one: if page 1 ended at
                // field 31, field 32 would be sought from page 2 on. The field must lie on one of
                // the form's pages, as the search ends only there.
                int page = 1;
                while (FormIndex[place.kind].lastField[page] < place.field) ++page;
                draw(place.kind, page);
                EXPECT_EQ(shownAt(place.kind, place.field), valueText(source.kind, source.field))
                    << c.what << ": set through " << formFileCode(source.kind) << ":" << source.field << ", shown at "
                    << formFileCode(place.kind) << ":" << place.field;
                // Text is also held against the string put in, because the check above takes its
                // expected text from the stored value. Numbers leave `expected` empty, as their
                // shown form depends on the formatting.
                if (!expected.empty()) {
                    EXPECT_EQ(shownAt(place.kind, place.field), expected) << c.what;
                }
            }
        }
    }
}
