// The screen-file loader: line format, page index rules, line references, limits that must
// never be overrun, file names, field blanking and loading a form from its location.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ScreenLines.h"
#include "platform/FileFaults.h"
#include "screens/LineReader.h"
#include "ScreensFixture.h"
#include "screens/Binding.h"

namespace {

// Tables larger than any capacity, so a test can see that nothing past a capacity is written.
struct BigTables {
    FieldDef fields[200];
    LabelDef labels[200];
    ScreenIndex index;
    BigTables() {
        // The value -7 marks a record as untouched, so after a load any position still at -7 shows
        // that the loader did not write that record.
        for (FieldDef& f : fields) f.position = -7;
        for (LabelDef& l : labels) l.position = -7;
    }
};

}  // namespace

// Each test starts from reset screen tables with the text pools allocated. Most go through load(),
// which writes a small file and reads it into the kind's own tables; the capacity tests call
// loadScreens directly with BigTables instead.
class LoaderTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Label texts are kept in the pools, so these have to exist before the first load. Tests
        // that call resetCatalogue() part way allocate them again for the same reason.
        ASSERT_EQ(allocateTextPools(), 1);
    }
    // Loads `content` as kind's file into kind's own tables.
    int load(int kind, const std::string& content) {
        // The file name is the same for each call, so a later load replaces the earlier file. The
        // folder behind drive C is where writeFile puts it, which is why the loader finds it as
        // C:T.S85.
        writeFile("T.S85", content);
        ScreenSet set = screenSetOf(kind);
        return loadScreens(set.fields, set.labels, set.index, "C:T.S85", kind);
    }
};

// Labels and fields go to separate tables and are numbered separately, each in file order across
// pages. Page 1 therefore owns labels 0 to 1 and fields 0 to 1, and page 2 starts at record 2 in
// both tables.
TEST_F(LoaderTest, ReadsLabelsAndFieldsOfEachPage) {
    std::string file = labelLine(1, 1, 20, 1, "SCHEDULE W") +
                       labelLine(1, 4, 2, 0, "1  Wages") +
                       fieldLine(1, 4, 60, 1, '$', 'N', 12, "001") +
                       fieldLine(1, 5, 60, 0, '$', 'Y', 12) +
                       labelLine(2, 3, 2, 0, "Page two") +
                       fieldLine(2, 6, 70, 0, 'A', 'N', 8, "152b");
    ASSERT_EQ(load(KindW, file), 1);

    const ScreenIndex& ix = FormIndex[KindW];
    EXPECT_EQ(ix.pageCount, 2);
    EXPECT_EQ(ix.firstLabel[1], 0);
    EXPECT_EQ(ix.lastLabel[1], 1);
    EXPECT_EQ(ix.firstField[1], 0);
    EXPECT_EQ(ix.lastField[1], 1);
    EXPECT_EQ(ix.firstLabel[2], 2);
    EXPECT_EQ(ix.lastLabel[2], 2);
    EXPECT_EQ(ix.firstField[2], 2);
    EXPECT_EQ(ix.lastField[2], 2);
    EXPECT_EQ(ix.lastFieldIndex, 2);
    EXPECT_EQ(ix.lastLabelIndex, 2);

    const LabelDef& title = FormLabels[KindW][0];
    // A position is row * 100 + column, so row 1, column 20 gives 120, and the field at row 4,
    // column 60 below gives 460.
    EXPECT_EQ(title.position, 120);
    EXPECT_EQ(title.bright, 1);
    EXPECT_STREQ(title.text, "SCHEDULE W");
    // The label holds a pointer into its form's text pool, so the address is checked as well as
    // the characters.
    char* pool = FormCatalogue[KindW].textPool;
    EXPECT_GE(title.text, pool);
    EXPECT_LT(FormLabels[KindW][2].text, pool + FormCatalogue[KindW].textPoolSize);

    const FieldDef& wages = FormFields[KindW][0];
    EXPECT_EQ(wages.position, 460);
    EXPECT_EQ(wages.bright, 1);
    EXPECT_EQ(wages.type, '$');
    EXPECT_EQ(wages.protectFlag, 'N');
    EXPECT_EQ(wages.width, 12);
    // The tail "001" splits after two characters: "00" is supporting kind 0 and "1" is the line
    // reference. In the same way "152b" below gives kind 15 and reference "2b".
    EXPECT_EQ(wages.supportKind, 0);
    EXPECT_STREQ(wages.lineRef, "1");
    EXPECT_EQ(FormFields[KindW][1].protectFlag, 'Y');
    // A field line without a tail leaves the reference null rather than pointing at an empty
    // string.
    EXPECT_EQ(FormFields[KindW][1].lineRef, nullptr);
    EXPECT_EQ(FormFields[KindW][2].type, 'A');
    EXPECT_EQ(FormFields[KindW][2].supportKind, 15);
    EXPECT_STREQ(FormFields[KindW][2].lineRef, "2b");
}

TEST_F(LoaderTest, FieldLineLengthDecidesSupportKindAndLineRef) {
    // "0105100$N12" is 11 characters: page 1, row 5, column 10, normal, amount, open, width 12.
    const std::string base = "0105100$N12";
    struct Case {
        std::string tail;
        int supportKind;
        const char* lineRef;
    };
    const std::vector<Case> cases = {
        {"", 0, nullptr},        // 11 characters: neither
        {"7", 7, nullptr},       // 12: a supporting kind, no reference
        {"07", 7, nullptr},      // 13: the same
        {"  ", 0, nullptr},      // two spaces read as 0
        {" 9", 9, nullptr},
        {"+5x", 5, "x"},         // 14: a one-character reference
        {"0722b", 7, "22b"},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset catalogue with new pools, so a reference left by the case
        // before cannot be taken for the result of this one.
        resetCatalogue();
        ASSERT_EQ(allocateTextPools(), 1);
        ASSERT_EQ(load(KindA, base + c.tail + "\n"), 1);
        const FieldDef& f = FormFields[KindA][0];
        EXPECT_EQ(f.position, 510) << '"' << c.tail << '"';
        EXPECT_EQ(f.width, 12);
        EXPECT_EQ(f.supportKind, c.supportKind) << '"' << c.tail << '"';
        // A missing reference is expected to be a null pointer, which needs its own check because
        // EXPECT_STREQ compares texts.
        if (c.lineRef)
            EXPECT_STREQ(f.lineRef, c.lineRef) << '"' << c.tail << '"';
        else
            EXPECT_EQ(f.lineRef, nullptr) << '"' << c.tail << '"';
    }
}

TEST_F(LoaderTest, NumberColumnsReadAsTwoCharacterNumbers) {
    // Spaces and plus signs before the digits, a stop at the first non-digit, non-digits as 0.
    ASSERT_EQ(load(KindA, " 1 5+9x$N 8\n01ab10 TLabel\n"), 1);
    // The field line splits into page " 1", row " 5", column "+9", bright 'x', type '$', flag 'N'
    // and width " 8". That gives position 5 * 100 + 9 = 509, and the 'x' counts as not bright. In
    // the label line the row "ab" reads as 0, which leaves just column 10.
    const FieldDef& f = FormFields[KindA][0];
    EXPECT_EQ(f.position, 509);
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.bright, 0);
    EXPECT_EQ(FormLabels[KindA][0].position, 10);
}

TEST_F(LoaderTest, AShortRecordReadsNothingOfTheLineAfterIt) {
    // The columns past a record's end read as empty, however long the next record is.
    ASSERT_EQ(load(KindA, "0105100$\n0106100$Y120722b\n0107100A\n"), 1);
    // "0105100$" ends after the type, so the flag reads as the zero character, the width and
    // supporting kind as 0, and the reference as null.
    const FieldDef& shortOne = FormFields[KindA][0];
    EXPECT_EQ(shortOne.position, 510);
    EXPECT_EQ(shortOne.protectFlag, 0);
    EXPECT_EQ(shortOne.width, 0);
    EXPECT_EQ(shortOne.supportKind, 0);
    EXPECT_EQ(shortOne.lineRef, nullptr);
    const FieldDef& full = FormFields[KindA][1];
    EXPECT_EQ(full.protectFlag, 'Y');
    EXPECT_EQ(full.width, 12);
    EXPECT_EQ(full.supportKind, 7);
    EXPECT_STREQ(full.lineRef, "22b");
    // This short record follows a long one, so a width of 0 also shows that nothing of the
    // previous line's 12 is left over.
    EXPECT_EQ(FormFields[KindA][2].type, 'A');
    EXPECT_EQ(FormFields[KindA][2].width, 0);
}

TEST_F(LoaderTest, PageIndexRecordsAPageOnlyWhenThePageChanges) {
    // Page 0 first (no change from the starting page), a labels-only page 1, then page 2.
    std::string file = labelLine(0, 1, 1, 0, "frame") + labelLine(1, 2, 1, 0, "labels only") +
                       fieldLine(2, 3, 1, 0, 'N', 'N', 5) + fieldLine(2, 4, 1, 0, 'N', 'N', 5);
    ASSERT_EQ(load(MenuKind, file), 1);
    EXPECT_EQ(MenuIndex.firstLabel[0], 0);
    EXPECT_EQ(MenuIndex.lastLabel[0], 0);
    // No field had been read when page 1 began, so its first field is 0, the number of the next
    // record to come. Page 2 then begins at that same record.
    EXPECT_EQ(MenuIndex.firstField[1], 0);
    EXPECT_EQ(MenuIndex.lastField[1], 0);  // no field lines: stays 0 in a fresh index
    EXPECT_EQ(MenuIndex.lastField[0], 0);  // so page 0 "owns" field record 0 as well
    EXPECT_EQ(MenuIndex.firstField[2], 0);
    EXPECT_EQ(MenuIndex.lastField[2], 1);
    EXPECT_STREQ(MenuLabels[1].text, "labels only");
    // Menu label texts are stored in the menu's own pool, not in a form's.
    EXPECT_GE(MenuLabels[0].text, MenuTextPool);
    EXPECT_LT(MenuLabels[0].text, MenuTextPool + MenuTextPoolSize);
}

// When a page number comes back after another page, its index entry is started again. Records 0
// and 3 are both on page 1, but the entry ends as 3 to 3, so record 0 stays in the table without
// belonging to any page's range. The lines of one page therefore have to stand together in a file.
TEST_F(LoaderTest, RepeatedNonAdjacentPageRestartsAtTheLaterLines) {
    std::string file = fieldLine(1, 3, 1, 0, 'N', 'N', 5) + fieldLine(2, 3, 1, 0, 'N', 'N', 5) +
                       fieldLine(2, 4, 1, 0, 'N', 'N', 5) + fieldLine(1, 9, 1, 0, 'N', 'N', 5);
    ASSERT_EQ(load(KindA, file), 1);
    const ScreenIndex& ix = FormIndex[KindA];
    EXPECT_EQ(ix.firstField[1], 3);
    EXPECT_EQ(ix.lastField[1], 3);
    EXPECT_EQ(ix.firstField[2], 1);
    EXPECT_EQ(ix.lastField[2], 2);
    EXPECT_EQ(ix.pageCount, 1);  // the last line's page
    EXPECT_EQ(ix.lastFieldIndex, 3);
}

TEST_F(LoaderTest, LineEndsCarriageReturnsAndEndOfFile) {
    // Carriage returns anywhere are dropped; Ctrl-Z ends the file; so does an unterminated line.
    ASSERT_EQ(load(KindA, "01010\r10T\rA\r\n01020\n01030\x1a" "10TB\n"), 1);
    // With the carriage returns removed, the first line is "0101010TA": page 1, row 1, column 1,
    // not bright, label "A". The test literal is split after \x1a because a hex escape would
    // otherwise take the digits "10" as part of itself.
    EXPECT_STREQ(FormLabels[KindA][0].text, "A");
    EXPECT_EQ(FormIndex[KindA].lastLabelIndex, 0);
    EXPECT_EQ(FormIndex[KindA].lastFieldIndex, 0);  // "01020" is a (short) field line

    resetCatalogue();
    ASSERT_EQ(allocateTextPools(), 1);
    // The second record has no newline, so it is dropped and the label "kept" stays the last one.
    ASSERT_EQ(load(KindA, labelLine(1, 1, 1, 0, "kept") + "0101010TLost"), 1);
    EXPECT_EQ(FormIndex[KindA].lastLabelIndex, 0);
    EXPECT_STREQ(FormLabels[KindA][0].text, "kept");
}

TEST_F(LoaderTest, MissingFileChangesNothing) {
    // These marker values would be overwritten if the loader cleared or filled the tables before
    // finding out that the file cannot be opened.
    FormIndex[KindA].pageCount = 9;
    FormFields[KindA][0].position = 1234;
    ScreenSet set = screenSetOf(KindA);
    EXPECT_EQ(loadScreens(set.fields, set.labels, set.index, "C:NONE.S85", KindA), 0);
    EXPECT_EQ(FormIndex[KindA].pageCount, 9);
    EXPECT_EQ(FormFields[KindA][0].position, 1234);
}

// The test loads a small file, copies all the state it left, and then tries a long file once for
// each read that file takes, failing a different read each time. After each attempt the tables,
// the index, the text pool and the reference fill must equal the copy.
TEST_F(LoaderTest, AReadThatFailsPartWayLoadsNothingAndLeavesTheTablesAsTheyWere) {
    // A file of several read buffers, its labels filling most of Schedule A's pool (each label
    // line is longer than a line holds, so the file is long while the texts kept stay short).
    std::string longer;
    // Each label line is padded by a quarter of the read buffer, so twenty of them fill at least
    // five buffers.
    const size_t pad = sizeof(LineReader{}.buffer) / 4;
    for (int i = 1; i <= 20; ++i) {
        longer += labelLine(i <= 10 ? 1 : 2, i, 1, 0, "Label " + std::to_string(i) + std::string(42, '.') +
                                                          std::string(pad, ' '));
        longer += fieldLine(i <= 10 ? 1 : 2, i, 60, 0, '$', 'N', 10, "00L" + std::to_string(i));
    }
    ASSERT_GT(longer.size(), 2 * sizeof(LineReader{}.buffer));
    // Form and menu screens use different tables and pools, so both are tried. The cast gives the
    // two list elements the same type, which the braced list needs.
    for (const int kind : {static_cast<int>(KindA), MenuKind}) {
        SCOPED_TRACE(kind == MenuKind ? "menu screens" : "a form");
        // A small good load comes first, so that a failed reload has real contents to preserve and
        // not just blank tables.
        const std::string first = labelLine(1, 1, 1, 1, "First") + fieldLine(1, 3, 50, 0, '$', 'N', 10, "0707");
        ASSERT_EQ(load(kind, first), 1);
        const ScreenSet set = screenSetOf(kind);
        const std::vector<FieldDef> fields(set.fields, set.fields + set.fieldCapacity);
        const std::vector<LabelDef> labels(set.labels, set.labels + set.labelCapacity);
        const ScreenIndex index = *set.index;
        const char* pool = kind == MenuKind ? MenuTextPool : FormCatalogue[kind].textPool;
        const size_t poolSize = kind == MenuKind ? MenuTextPoolSize : FormCatalogue[kind].textPoolSize;
        // The length is given explicitly so that the copy covers the whole pool, including the
        // zero bytes between and after the texts.
        const std::string poolBytes(pool, poolSize);
        const int fill = LineRefFill;

        writeFile("T.S85", longer);
        // The fault counters are cleared first, so the count taken below covers just this one pass
        // through the file.
        fileFaultReset();
        {
            // The reads a whole reading of the file takes.
            LineReader reader;
            openLineReader(reader, dosOpen("C:T.S85", OpenMode::Read));
            char line[MaxTextLine + 1];
            // The loop body is empty because only the number of reads matters here, not the lines.
            while (readTextLine(reader, line, sizeof line)) {
            }
            dosClose(reader.file);
        }
        const long reads = fileFaultCalls(FileOp::Read);
        ASSERT_GE(reads, 4);
        // Failing each read in turn covers a failure at the start, in the middle and at the very
        // end, when nearly all records have already been parsed.
        for (long n = 1; n <= reads; ++n) {
            SCOPED_TRACE(testing::Message() << "read " << n << " of " << reads << " fails");
            // Resetting before each attempt makes n count from that attempt's first read. The
            // reset after the load keeps the fault from reaching later file calls.
            fileFaultReset();
            fileFaultFailNth(FileOp::Read, n);
            EXPECT_EQ(loadScreens(set.fields, set.labels, set.index, "C:T.S85", kind), 0);
            fileFaultReset();
            // Whole records are compared byte by byte, so a text or reference pointer that moved
            // counts as a change even if its characters are equal.
            EXPECT_EQ(std::memcmp(&index, set.index, sizeof index), 0);
            for (int i = 0; i < set.fieldCapacity; ++i) {
                EXPECT_EQ(std::memcmp(&fields[i], &set.fields[i], sizeof(FieldDef)), 0) << "field " << i;
            }
            for (int i = 0; i < set.labelCapacity; ++i) {
                EXPECT_EQ(std::memcmp(&labels[i], &set.labels[i], sizeof(LabelDef)), 0) << "label " << i;
            }
            EXPECT_EQ(std::string(pool, poolSize), poolBytes);
            // References are taken from a pool with its own fill count, so a failed load must not
            // have used up any of that room.
            EXPECT_EQ(LineRefFill, fill);
        }
        // A file that reads well loads as ever.
        EXPECT_EQ(loadScreens(set.fields, set.labels, set.index, "C:T.S85", kind), 1);
        // The file has twenty labels, so the last index is 19. This also shows that the failed
        // attempts did not stop a later load.
        EXPECT_EQ(set.index->lastLabelIndex, 19);
    }

    // A form whose file fails to read is left not loaded.
    std::strcpy(Settings.programDir.combined, "C:\\TAX");
    writeFile("TAX/A.S85", longer);
    fileFaultFailNth(FileOp::Read, 2);
    EXPECT_EQ(ensureFormScreens(KindA), 0);
    // The flag stays 0 after the failure, so the next ensureFormScreens call reads the file again,
    // and succeeds once the fault is cleared.
    EXPECT_EQ(FormCatalogue[KindA].screensLoaded, 0);
    fileFaultReset();
    EXPECT_EQ(ensureFormScreens(KindA), 1);
}

TEST_F(LoaderTest, MoreRecordsThanATableHoldsStopAtItsCapacity) {
    // Schedule W holds 12 fields and 9 labels. Reading stops at the first record that does not
    // fit; what came before it is kept.
    std::string fields;
    for (int i = 0; i < 30; ++i) fields += fieldLine(1, 2 + i % 20, 40, 0, '$', 'N', 10);
    writeFile("F.S85", fields);
    // The loader takes its limits from the kind passed to it, not from the arrays, so Schedule W's
    // limits apply to these larger tables and anything written beyond them can be seen.
    BigTables t;
    // Reaching a capacity still counts as a successful load and returns 1.
    ASSERT_EQ(loadScreens(t.fields, t.labels, &t.index, "C:F.S85", KindW), 1);
    EXPECT_EQ(t.index.lastFieldIndex, 11);
    EXPECT_EQ(t.index.lastField[1], 11);
    for (int i = 12; i < 200; ++i) ASSERT_EQ(t.fields[i].position, -7) << i;

    std::string mixed;
    for (int i = 0; i < 30; ++i)
        mixed += labelLine(1, 2 + i % 20, 1, 0, "L" + std::to_string(i)) +
                 fieldLine(1, 2 + i % 20, 40, 0, '$', 'N', 10);
    writeFile("M.S85", mixed);
    BigTables u;
    ASSERT_EQ(loadScreens(u.fields, u.labels, &u.index, "C:M.S85", KindW), 1);
    EXPECT_EQ(u.index.lastLabelIndex, 8);  // the tenth label line ends the reading
    // Labels and fields alternate, so nine of each are stored before the tenth label fails to fit.
    // The field table still has room for three more, but the reading has ended for both kinds of
    // record.
    EXPECT_EQ(u.index.lastFieldIndex, 8);
    for (int i = 9; i < 200; ++i) ASSERT_EQ(u.labels[i].position, -7) << i;
    for (int i = 9; i < 200; ++i) ASSERT_EQ(u.fields[i].position, -7) << i;
}

TEST_F(LoaderTest, MenuTablesStopAtTheirCapacity) {
    std::string file;
    for (int i = 0; i < 200; ++i) file += fieldLine(2, 3, 1, 0, 'A', 'N', 1);
    writeFile("SCREENS.S85", file);
    BigTables t;
    ASSERT_EQ(loadScreens(t.fields, t.labels, &t.index, "C:SCREENS.S85", MenuKind), 1);
    EXPECT_EQ(t.index.lastFieldIndex, MenuFieldCapacity - 1);
    for (int i = MenuFieldCapacity; i < 200; ++i) ASSERT_EQ(t.fields[i].position, -7) << i;
}

TEST_F(LoaderTest, LabelTextsBeyondThePoolStopTheReading) {
    // Schedule W's pool is 425 bytes; it is carved first after Form 1040, so the next pool
    // (the itemized list's) starts right after it. Six 61-byte texts fit, the seventh would not.
    char* next = FormCatalogue[KindLIST].textPool;
    ASSERT_EQ(next, FormCatalogue[KindW].textPool + FormCatalogue[KindW].textPoolSize);
    // The neighbouring form is loaded first, so its label text sits right behind Schedule W's pool
    // and would be damaged by a text running over the end.
    ASSERT_EQ(load(KindLIST, labelLine(1, 1, 1, 0, "list label")), 1);

    std::string file;
    for (int i = 0; i < 9; ++i) file += labelLine(1, 3 + i, 1, 0, std::string(60, 'a' + i));
    ASSERT_EQ(load(KindW, file), 1);
    // Six texts take 6 * 61 = 366 bytes; a seventh would need 427, more than the 425 in the pool.
    // The last label stored is therefore number 5, and its text begins at byte 305.
    EXPECT_EQ(FormIndex[KindW].lastLabelIndex, 5);
    EXPECT_EQ(FormLabels[KindW][5].text, FormCatalogue[KindW].textPool + 5 * 61);
    EXPECT_STREQ(FormLabels[KindLIST][0].text, "list label");  // the neighbour is intact
}

TEST_F(LoaderTest, OverlongLinesKeepTheirFirst79Characters) {
    std::string longText(200, 'x');
    std::string file = labelLine(1, 2, 1, 0, longText) + labelLine(1, 3, 1, 0, "next");
    ASSERT_EQ(load(KindA, file), 1);
    // The first 8 of the 79 characters are the columns before the text, which leaves 71 for the
    // label.
    EXPECT_EQ(std::strlen(FormLabels[KindA][0].text), 79u - 8u);
    EXPECT_STREQ(FormLabels[KindA][1].text, "next");  // the rest of the long line is dropped
    EXPECT_EQ(FormIndex[KindA].lastLabelIndex, 1);

    ASSERT_EQ(load(KindB, fieldLine(1, 2, 1, 0, '$', 'N', 9, "00" + std::string(150, 'r'))), 1);
    EXPECT_EQ(std::strlen(FormFields[KindB][0].lineRef), 79u - 13u);
}

TEST_F(LoaderTest, FullLineRefPoolLeavesLaterFieldsWithoutReference) {
    // Each reference takes 67 bytes (66 characters and the terminator): 25 fit in 1700.
    std::string file;
    // The 11 columns, the "00" and 66 letters make exactly 79 characters, so the line reader does
    // not shorten these references.
    for (int i = 0; i < 40; ++i)
        file += fieldLine(1, 2 + i % 20, 40, 0, '$', 'N', 10, "00" + std::string(66, 'a' + i % 26));
    ASSERT_EQ(load(Kind1040, file), 1);
    EXPECT_EQ(FormIndex[Kind1040].lastFieldIndex, 39);  // every field is still loaded
    for (int i = 0; i < 25; ++i) ASSERT_NE(FormFields[Kind1040][i].lineRef, nullptr) << i;
    for (int i = 25; i < 40; ++i) ASSERT_EQ(FormFields[Kind1040][i].lineRef, nullptr) << i;
    EXPECT_LE(LineRefFill, LineRefPoolSize);
    // The 25 references use 1675 of the 1700 bytes and a 26th would need 1742. The 25 bytes left
    // are enough for "12a" with its terminator.
    EXPECT_EQ(LineRefFill, 25 * 67);
    // A short reference still finds the room that is left.
    ASSERT_EQ(load(KindA, fieldLine(1, 2, 40, 0, '$', 'N', 10, "0012a")), 1);
    EXPECT_STREQ(FormFields[KindA][0].lineRef, "12a");
}

// An out-of-range page ends the reading without making the load fail. The good record before it is
// kept and the good record after it is not read, so the last field index stays 0.
TEST_F(LoaderTest, PageNumbersOutsideTheIndexStopTheReading) {
    for (const char* bad : {"16", "-1", "99"}) {
        resetCatalogue();
        ASSERT_EQ(allocateTextPools(), 1);
        std::string file = fieldLine(1, 2, 1, 0, 'N', 'N', 5) + bad + "02010N N05\n" +
                           fieldLine(2, 2, 1, 0, 'N', 'N', 5);
        ASSERT_EQ(load(KindA, file), 1) << bad;
        EXPECT_EQ(FormIndex[KindA].lastFieldIndex, 0) << bad;
        EXPECT_EQ(FormIndex[KindA].pageCount, 1) << bad;
    }
}

TEST_F(LoaderTest, TooLongAFileNameIsNotOpened) {
    std::string name = "C:" + std::string(ScreenNameCapacity, 'N');
    ScreenSet set = screenSetOf(KindA);
    EXPECT_EQ(loadScreens(set.fields, set.labels, set.index, name.c_str(), KindA), 0);
}

TEST_F(LoaderTest, ReloadGivesIdenticalTablesAndKeepsTheFirstLineRefs) {
    std::string file = labelLine(1, 1, 1, 1, "Title") + fieldLine(1, 3, 50, 0, '$', 'N', 10, "0707") +
                       fieldLine(1, 4, 50, 0, '$', 'Y', 10, "008a");
    ASSERT_EQ(load(KindA, file), 1);
    FieldDef fields[3];
    LabelDef labels[1];
    // Three records are copied although the file defines two fields, so the check also covers a
    // record that the reload should leave alone.
    std::copy(FormFields[KindA], FormFields[KindA] + 3, fields);
    labels[0] = FormLabels[KindA][0];
    ScreenIndex index = FormIndex[KindA];
    int fill = LineRefFill;

    ASSERT_EQ(load(KindA, file), 1);
    // An unchanged fill and equal pointers show that the second load reused the stored references
    // instead of adding copies. Otherwise each reload would use up more of a pool that the forms
    // share.
    EXPECT_EQ(LineRefFill, fill);
    EXPECT_EQ(std::memcmp(&index, &FormIndex[KindA], sizeof index), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FormFields[KindA][i].position, fields[i].position);
        EXPECT_EQ(FormFields[KindA][i].lineRef, fields[i].lineRef);
        EXPECT_EQ(FormFields[KindA][i].supportKind, fields[i].supportKind);
    }
    // The label text is at the same address as before, so a reload fills the form's pool again
    // from the same place.
    EXPECT_EQ(FormLabels[KindA][0].text, labels[0].text);
    EXPECT_STREQ(FormLabels[KindA][0].text, "Title");
}

// The loader sets the layout of a field from the file, but the value pointer, link and override
// belong to the running program and must survive a reload.
TEST_F(LoaderTest, LoadingLeavesBindingsLinksAndOverridesAlone) {
    Value v;
    FieldDef& f = FormFields[KindA][0];
    f.dialogValue = &v;
    linkOf(f) = 4;
    overrideOf(f) = 'Y';
    ASSERT_EQ(load(KindA, fieldLine(1, 3, 50, 0, '$', 'N', 10)), 1);
    EXPECT_EQ(valueOf(f), &v);
    EXPECT_EQ(linkOf(f), 4);
    EXPECT_EQ(overrideOf(f), 'Y');
}

// Spaces are removed first, and a backslash is then added if the directory is longer than three
// characters. "A:" and "A:\" are thus joined directly to the name, while "A:\TAX" gets a
// separator.
TEST(BuildPath, Cases) {
    struct Case {
        const char* directory;
        const char* name;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"A:", "SCREENS", ".S85", "A:SCREENS.S85"},
        {"A:\\", "SCREENS", ".S85", "A:\\SCREENS.S85"},  // three characters: no backslash added
        {"A:\\TAX", "SCREENS", ".S85", "A:\\TAX\\SCREENS.S85"},
        {"C: \\T AX ", "SCREENS", ".S85", "C:\\TAX\\SCREENS.S85"},  // typed spaces go
        {"C:", " A  ", ".S85", "C:A.S85"},
        {"C:", "WS5", ".S85", "C:WS5.S85"},
        {"", "TEMP!", ".S85", "TEMP!.S85"},
        {"C:\\RETURNS", "SMITH   ", ".R85", "C:\\RETURNS\\SMITH.R85"},
    };
    for (const Case& c : cases) {
        char out[ScreenNameCapacity];
        EXPECT_EQ(buildPath(out, sizeof out, c.directory, c.name, c.extension), 1) << c.expected;
        EXPECT_STREQ(out, c.expected);
    }
}

TEST(BuildPath, TooLongForTheDestinationGivesAnEmptyName) {
    char out[16];
    std::memset(out, '#', sizeof out);
    // The full path needs 18 characters and a terminator, so a size of 12 gives 0 and an empty
    // text rather than a shortened name.
    EXPECT_EQ(buildPath(out, 12, "C:\\TAX", "SCREENS", ".S85"), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(out[1], '#');  // nothing written past the terminator
    EXPECT_EQ(buildPath(out, 14, "C:", "SCREENS", ".S85"), 1);  // 13 characters fit exactly
    EXPECT_STREQ(out, "C:SCREENS.S85");
}

TEST_F(LoaderTest, EnsureFormScreensLoadsFromTheProgramLocation) {
    // The form's file is looked up in the program directory, so C:\TAX here corresponds to the TAX
    // folder written below.
    std::strcpy(Settings.programDir.combined, "C:\\TAX");
    writeFile("TAX/A.S85", labelLine(1, 1, 1, 0, "SCHEDULE A") + fieldLine(1, 3, 50, 0, '$', 'N', 10));
    EXPECT_EQ(ensureFormScreens(KindA), 1);
    EXPECT_EQ(CurrentKind, KindA);
    EXPECT_EQ(CurrentFields, FormFields[KindA]);
    EXPECT_EQ(FormCatalogue[KindA].screensLoaded, 1);
    EXPECT_STREQ(FormLabels[KindA][0].text, "SCHEDULE A");

    // Loaded already: the file is not read again (it may even be gone).
    std::filesystem::remove(folder_ / "TAX" / "A.S85");
    EXPECT_EQ(ensureFormScreens(KindA), 1);

    // A missing file leaves the form not loaded, and still selects it.
    EXPECT_EQ(ensureFormScreens(KindB), 0);
    EXPECT_EQ(CurrentKind, KindB);
    // A kind below zero is refused before anything is selected, so the current kind is still the
    // one from the call before.
    EXPECT_EQ(ensureFormScreens(-1), 0);
    EXPECT_EQ(CurrentKind, KindB);
}

TEST_F(LoaderTest, ResetFieldsBlanksEachTypeOnOnePageOrTheWholeSet) {
    std::string file = fieldLine(1, 3, 50, 0, '$', 'N', 10) + fieldLine(1, 4, 50, 0, 'A', 'N', 6) +
                       fieldLine(1, 5, 50, 0, 'Y', 'N', 1) + fieldLine(2, 3, 50, 0, 'B', 'N', 1) +
                       fieldLine(2, 4, 50, 0, 'I', 'N', 4) + fieldLine(2, 5, 50, 0, '%', 'N', 6) +
                       fieldLine(2, 6, 50, 0, 'N', 'N', 6);
    ASSERT_EQ(load(KindA, file), 1);
    Value v[7];
    // Every member of each value is given something other than blank, so whichever member a field
    // type uses, its reset can be seen.
    auto fill = [&] {
        for (int i = 0; i < 7; ++i) {
            v[i].number = 5.0f;
            v[i].integer = 5;
            std::strcpy(v[i].text, "XXXXXXXX");
            FormFields[KindA][i].dialogValue = &v[i];
            linkOf(FormFields[KindA][i]) = 3;
            overrideOf(FormFields[KindA][i]) = 'Y';
        }
    };
    fill();
    // The third argument is a page number. Fields 0 to 2 are on page 1 and 3 to 6 on page 2, so
    // just the last four are blanked here; page 0 further down means the whole set.
    resetFields(FormFields[KindA], &FormIndex[KindA], 2);
    EXPECT_EQ(v[0].number, 5.0f);  // page 1 untouched
    EXPECT_EQ(overrideOf(FormFields[KindA][0]), 'Y');
    EXPECT_EQ(v[3].text[0], ' ');
    EXPECT_EQ(v[4].integer, 0);
    EXPECT_EQ(v[5].number, 0.0f);
    EXPECT_EQ(v[6].number, 0.0f);
    EXPECT_EQ(linkOf(FormFields[KindA][3]), 0);
    EXPECT_EQ(overrideOf(FormFields[KindA][6]), 'N');

    // The values are filled again, as otherwise the page 2 blanks from the first call would hide
    // whether this call did anything.
    fill();
    resetFields(FormFields[KindA], &FormIndex[KindA], 0);
    EXPECT_EQ(v[0].number, 0.0f);
    // The blank depends on the type: an 'A' field becomes spaces to its width of 6, a 'Y' field an
    // underscore, a 'B' field a space, and the numeric ones zero.
    EXPECT_STREQ(v[1].text, "      ");
    EXPECT_EQ(v[2].text[0], '_');
    EXPECT_EQ(v[4].integer, 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(linkOf(FormFields[KindA][i]), 0);
        EXPECT_EQ(overrideOf(FormFields[KindA][i]), 'N');
    }
}
