// What the editor sets up as it opens a form: the owner field of Schedules C and SE and Form
// 2106, the Schedule R boxes by filing status, the heading of an itemized list, and the first
// field the cursor stops on; and a form whose screen file is missing does not open.
#include "EntryFixture.h"
#include "entry/FormEditor.h"
#include "model/Copies.h"
#include "screens/Binding.h"

namespace {

class EditorSetUpTest : public EntryTest {
protected:
    // A copy of the kind on the 1040 line it supports, opened in the editor until the (empty)
    // key script ends.
    static int openNew(int kind, int field) {
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        const int n = addInstance(kind, 0, field);
        EXPECT_GT(n, 0);
        headlessClearKeys();
        EXPECT_THROW(editForm(openReturn(), n), KeyScriptEnded);
        return n;
    }
    static int lineOf(int kind) {
        for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n)
            if (FormFields[Kind1040][n].supportKind == kind) return n;
        return -1;
    }
};

TEST_F(EditorSetUpTest, TheOwnerFieldIsOpenOnlyOnAJointReturn) {
    for (int kind : {int(KindC), int(KindSE), int(Kind2106)}) {
        for (char status : {'1', '2', '3'}) {
            SCOPED_TRACE(testing::Message() << FormCatalogue[kind].title << " status " << status);
            blankReturn(openReturn());
            startNewReturnTable();
            ASSERT_EQ(createWorkFile(), 1);
            setChar(Kind1040, 13, status);
            const int line = lineOf(kind);
            ASSERT_GE(line, 0);
            openNew(kind, line);
            const FieldDef& owner = FormFields[kind][0];
            if (status == '2') {
                EXPECT_EQ(owner.protectFlag, 'N');
            } else {
                EXPECT_EQ(owner.protectFlag, 'Y');
                EXPECT_EQ(valueOf(owner)->text[0], '1');
                EXPECT_EQ(headlessRow(owner.position / 100 - 1)[owner.position % 100 - 1], '1');
            }
            // The cursor starts on the first field it may stop on.
            const int first = status == '2' ? 0 : 1;
            const FieldDef& f = FormFields[kind][first];
            EXPECT_EQ(videoCursorRow(), f.position / 100 - 1);
            EXPECT_EQ(videoCursorCol(), f.position % 100 - 1);
        }
    }
}

TEST_F(EditorSetUpTest, TheScheduleRBoxesFollowTheFilingStatus) {
    struct Case {
        char status;
        const char* open;  // boxes 0..8
    };
    const Case cases[] = {
        {'1', "110000000"}, {'2', "001111100"}, {'3', "000000011"}, {'4', "110000000"}, {'5', "110000000"},
    };
    const int line = lineOf(KindR);
    ASSERT_GE(line, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setChar(Kind1040, 13, c.status);
        if (copiesOf(KindR).copyCount == 0)
            openNew(KindR, line);
        else
            EXPECT_THROW(editForm(openReturn(), linkOf(FormFields[Kind1040][line])), KeyScriptEnded);
        for (int n = 0; n < 9; ++n) EXPECT_EQ(FormFields[KindR][n].protectFlag, c.open[n] == '1' ? 'N' : 'Y') << n;
    }
}

TEST_F(EditorSetUpTest, AnItemizedListIsHeadedByTheLineItSupports) {
    const int line = lineOf(KindLIST);
    ASSERT_GE(line, 0);
    openNew(KindLIST, line);
    const std::string heading = value(KindLIST, 0).text;
    const std::string expected = std::string("FORM 1040 Line ") + FormFields[Kind1040][line].lineRef;
    EXPECT_EQ(heading.size(), static_cast<size_t>(FormFields[KindLIST][0].width));
    EXPECT_EQ(heading.substr(0, expected.size()), expected);
    EXPECT_EQ(heading.find_first_not_of(' ', expected.size()), std::string::npos);
    EXPECT_NE(headlessScreen().find(expected), std::string::npos);
}

TEST_F(EditorSetUpTest, AFormWithoutItsScreenFileDoesNotOpen) {
    const int n = [] {
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        return addInstance(KindB, 0, 34);
    }();
    FormCatalogue[KindB].screensLoaded = 0;  // and its file is not where the settings point
    headlessClearKeys();
    const std::string before = headlessScreen();
    editForm(openReturn(), n);  // returns at once: it reads no key
    EXPECT_EQ(headlessScreen(), before);
}

}  // namespace
