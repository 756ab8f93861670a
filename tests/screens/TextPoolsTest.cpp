// Carving the label-text pools from the arena: own pools with enough memory, sharing once it
// runs short (never past the arena), eviction and reload of sharing forms, too little memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScreenLines.h"
#include "ScreensFixture.h"
#include "platform/Headless.h"
#include "screens/Messages.h"

namespace {

// Checks how allocateTextPools carves one arena into label-text pools by comparing the pointers it
// leaves in FormCatalogue, and then what pool sharing does to loaded forms. A test sets the arena
// size, allocates, and loads screens last; another allocation in the same test comes after
// resetCatalogue and resetScreens. PoolOrder holds the kinds 1 to 28 in the order their pools are
// carved; kind 0 is not in it. Once memory runs short, the rest of this order shares one pool, and
// loading one sharer marks the one loaded before it as not loaded.
constexpr int PoolOrder[FormKinds - 1] = {13, 14, 15, 5,  6,  4,  2,  7,  12, 8,  17, 18, 3, 26,
                                          1,  24, 10, 9,  28, 19, 20, 21, 22, 23, 16, 11, 25, 27};
// The smallest arena that allocateTextPools accepts; with one byte less it returns 0.
constexpr size_t Minimum = MenuTextPoolSize + 5400 + StackReserveNeeded;

// The ranges are half open, so neighbours that touch do not overlap: for 0 to 10 and 10 to 20 the
// second comparison, 10 < 10, fails.
bool overlaps(const char* a, size_t an, const char* b, size_t bn) {
    return a < b + bn && b < a + an;
}

}  // namespace

using TextPoolsTest = ScreensTest;

TEST_F(TextPoolsTest, WithTheDefaultArenaEveryFormHasItsOwnPool) {
    ASSERT_EQ(allocateTextPools(), 1);
    ASSERT_NE(MenuTextPool, nullptr);
    EXPECT_EQ(FormCatalogue[Kind1040].textPool, MenuTextPool + MenuTextPoolSize);
    for (int a = 0; a < FormKinds; ++a) {
        const FormDef& fa = FormCatalogue[a];
        ASSERT_NE(fa.textPool, nullptr);
        EXPECT_FALSE(overlaps(fa.textPool, fa.textPoolSize, MenuTextPool, MenuTextPoolSize));
        EXPECT_LE(fa.textPool + fa.textPoolSize, MenuTextPool + DefaultTextArenaSize);
        for (int b = a + 1; b < FormKinds; ++b) {
            const FormDef& fb = FormCatalogue[b];
            EXPECT_FALSE(overlaps(fa.textPool, fa.textPoolSize, fb.textPool, fb.textPoolSize))
                << a << " and " << b;
        }
    }
}

TEST_F(TextPoolsTest, TooLittleMemoryShowsMessage4AndFails) {
    setTextArenaSize(Minimum - 1);
    EXPECT_EQ(allocateTextPools(), 0);
    EXPECT_NE(headlessRow(23).find(MessageTable[MsgNoMemory]), std::string::npos);
    EXPECT_EQ(headlessBeeps(), 1);

    // Catalogue and screen state go back to their start before the second attempt, at exactly the
    // limit.
    resetCatalogue();
    resetScreens();
    setTextArenaSize(Minimum);
    EXPECT_EQ(allocateTextPools(), 1);
}

TEST_F(TextPoolsTest, SharedPoolsStayInsideTheArenaForEveryArenaSize) {
    // For any arena: each form's pool holds its whole textPoolSize inside the arena, forms with
    // different pools never overlap, and once one form shares, every later one in the order does.
    for (size_t size = Minimum; size <= 52000; size += 37) {
        resetCatalogue();
        resetScreens();
        setTextArenaSize(size);
        ASSERT_EQ(allocateTextPools(), 1) << size;
        const char* end = MenuTextPool + size;
        for (int k = 0; k < FormKinds; ++k)
            ASSERT_LE(FormCatalogue[k].textPool + FormCatalogue[k].textPoolSize, end)
                << "kind " << k << " arena " << size;
        bool shared = false;
        for (int i = 0; i < FormKinds - 1; ++i) {
            const FormDef& f = FormCatalogue[PoolOrder[i]];
            // The last kind has no next one, so this is false there, and the check below allows
            // for that.
            bool sharesWithNext =
                i + 1 < FormKinds - 1 && FormCatalogue[PoolOrder[i + 1]].textPool == f.textPool;
            // shared stays set once a form shares, so from then on each form must point at the
            // same pool as the one after it.
            if (shared) {
                ASSERT_TRUE(i + 1 == FormKinds - 1 || sharesWithNext) << size;
            }
            if (sharesWithNext) shared = true;
            if (!shared && i + 1 < FormKinds - 1) {
                const FormDef& next = FormCatalogue[PoolOrder[i + 1]];
                // A gap between neighbouring pools is allowed; an overlap or a step backwards is
                // not.
                ASSERT_GE(next.textPool, f.textPool + f.textPoolSize) << size;
            }
        }
    }
}

TEST_F(TextPoolsTest, SmallArenaShareMeansTheLaterFormsShareOnePool) {
    // Room for Schedule W's own pool and then one shared pool of at least 3000 bytes.
    setTextArenaSize(Minimum + 425);
    ASSERT_EQ(allocateTextPools(), 1);
    char* shared = FormCatalogue[KindLIST].textPool;
    EXPECT_NE(FormCatalogue[KindW].textPool, shared);
    // Starts at 1 because the first kind in the order is the one with its own pool.
    for (int i = 1; i < FormKinds - 1; ++i)
        EXPECT_EQ(FormCatalogue[PoolOrder[i]].textPool, shared) << PoolOrder[i];
    EXPECT_GE(static_cast<size_t>(MenuTextPool + Minimum + 425 - shared), 3000u);
}

TEST_F(TextPoolsTest, LoadingOneSharingFormEvictsTheOthersAndReloadRestoresThem) {
    setTextArenaSize(Minimum + 425);
    ASSERT_EQ(allocateTextPools(), 1);
    writeFile("LIST.S85", labelLine(1, 1, 1, 1, "ITEMIZED") + labelLine(1, 2, 1, 0, "Total") +
                              fieldLine(1, 3, 40, 0, 'A', 'N', 20, "00h"));
    writeFile("WS1.S85", labelLine(1, 1, 1, 1, "W-2 WORKSHEET DIFFERENT TEXT") +
                             fieldLine(1, 3, 40, 0, '$', 'N', 10));
    writeFile("W.S85", labelLine(1, 1, 1, 1, "SCHEDULE W"));

    ASSERT_EQ(ensureFormScreens(KindW), 1);
    ASSERT_EQ(ensureFormScreens(KindLIST), 1);
    // These copies keep the pointer to a label's text, not its characters, so they can show later
    // that a reload puts the texts at the same addresses.
    LabelDef listLabels[2] = {FormLabels[KindLIST][0], FormLabels[KindLIST][1]};
    FieldDef listField = FormFields[KindLIST][0];
    ScreenIndex listIndex = FormIndex[KindLIST];
    int fill = LineRefFill;

    ASSERT_EQ(ensureFormScreens(KindWS1), 1);
    EXPECT_EQ(FormCatalogue[KindLIST].screensLoaded, 0);  // its label texts are overwritten
    EXPECT_EQ(FormCatalogue[KindW].screensLoaded, 1);     // W has its own pool
    // The pointer still leads into the shared pool, where another form's text now stands.
    EXPECT_STRNE(FormLabels[KindLIST][0].text, "ITEMIZED");

    ASSERT_EQ(ensureFormScreens(KindLIST), 1);
    EXPECT_EQ(FormCatalogue[KindWS1].screensLoaded, 0);
    EXPECT_EQ(LineRefFill, fill);  // line references are not stored again
    EXPECT_EQ(FormFields[KindLIST][0].lineRef, listField.lineRef);
    EXPECT_EQ(std::memcmp(&listIndex, &FormIndex[KindLIST], sizeof listIndex), 0);
    for (int i = 0; i < 2; ++i) {
        // Compares addresses; the characters of the first label are compared after the loop.
        EXPECT_EQ(FormLabels[KindLIST][i].text, listLabels[i].text);
        EXPECT_EQ(FormLabels[KindLIST][i].position, listLabels[i].position);
    }
    EXPECT_STREQ(FormLabels[KindLIST][0].text, "ITEMIZED");
}

TEST_F(TextPoolsTest, StartUpOrderLeavesOnlyTheHighestKindOfASharingGroupLoaded) {
    setTextArenaSize(Minimum + 425);
    ASSERT_EQ(allocateTextPools(), 1);
    for (int k = 0; k < FormKinds; ++k)
        writeFile(std::string(formFileCode(k)) + ".S85", labelLine(1, 1, 1, 0, formFileCode(k)));
    // Kinds load in rising order and each sharer pushes out the one before it, so the last sharer,
    // Kind6251, is the one left. Kind1040 and KindW have pools of their own and stay loaded.
    for (int k = 0; k < FormKinds; ++k) ensureFormScreens(k);
    for (int k = 0; k < FormKinds; ++k) {
        bool ownPool = k == Kind1040 || k == KindW;
        bool highestSharer = k == Kind6251;
        EXPECT_EQ(FormCatalogue[k].screensLoaded, (ownPool || highestSharer) ? 1 : 0) << k;
    }
}
