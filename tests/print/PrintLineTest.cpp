// One layout line printed: every marker and keyword, field texts by type, the amount text,
// the line end, the new page and the underline.
#include <functional>
#include <sstream>

#include "PrintFixture.h"
#include "screens/Binding.h"

namespace {

// One row of the table below: the fields to fill, the layout line to print and the exact bytes
// expected. The name only labels a failure through SCOPED_TRACE.
struct LineCase {
    const char* name;
    // Held as a function because the values go into the open return, which is blanked before each
    // case; values set while the table is built would be lost.
    std::function<void()> given;
    std::string layout;
    // A plain string and not a Line, since the new-page case expects a lone form feed without the
    // 80 columns and line end that a Line adds.
    std::string expected;
};

// The filing status is stored as a digit character, not a number. The keyword's own digit is one
// less than the status it ticks for: !Z1 ticks for '2' and !Z4 for '5'.
void status(char c) { setChar(Kind1040, 13, c); }

// Cases on the Form 1040 copy.
std::vector<LineCase> cases1040() {
    using S = std::string;
    // An amount takes 12 columns from its marker on and covers the layout text there: in "#
    // 30XXXXXXXXY" the marker and eight X's make 12, so Y stays at column 12. The last of the 12
    // is kept for the closing parenthesis of a negative amount. From seven digits on the text
    // grows to the right, and whatever passes column 79 is cut: from column 72 only the eight
    // characters "   1,234" remain.
    return {
        {"amount with comma", [] { setAmount(Kind1040, 30, 1234.5f); }, "Wages# 30|", Line("Wages").at(5, "   1,234.50 ")},
        {"negative amount", [] { setAmount(Kind1040, 30, -1234.5f); }, "# 30", Line("  (1,234.50)")},
        {"seven digits take 13 columns", [] { setAmount(Kind1040, 30, 1234567.0f); }, "# 30", Line("1,234,567.00 ")},
        {"eight digits", [] { setAmount(Kind1040, 30, 12345678.0f); }, "# 30", Line("12,345,678.00 ")},
        {"cents only", [] { setAmount(Kind1040, 30, 0.5f); }, "# 30", Line("        .50 ")},
        {"zero is 12 blanks", [] {}, "# 30XXXXXXXXY", Line("            Y")},
        {"amount past column 80 is dropped", [] { setAmount(Kind1040, 30, 1234.5f); },
         S(72, '-') + "# 30", Line(S(72, '-')).at(72, "   1,234")},
        {"unanswered yes/no is blank", [] {}, "[# 18", Line("[   ]")},
        {"no", [] { setChar(Kind1040, 18, 'N'); }, "[# 18", Line("[NO]")},
        {"yes", [] { setChar(Kind1040, 17, 'Y'); }, "[# 17", Line("[YES]")},
        {"text at its full width", [] { setText(Kind1040, 7, "IL"); }, "#  7|", Line("IL  |")},
        {"one character", [] { status('4'); }, "# 13", Line("4")},
        {"whole number", [] { valueOf(FormFields[Kind1040][25])->integer = 7; }, "# 25", Line("   7")},
        {"whole number 0 is blanks", [] {}, "# 25|", Line("    |")},
        {"percentage", [] { setAmount(Kind1040, 23, 12.5f); }, "# 23", Line(" 12.50")},
        {"other number", [] { setAmount(Kind1040, 24, 5.0f); }, "# 24", Line("       5")},
        {"marker without an index", [] {}, "No. #A1 and #", Line("No. #A1 and #")},
        {"index beyond the form", [] {}, "#999", Line("#999")},
        {"names line", [] { setText(Kind1040, 0, "JOHN"); setText(Kind1040, 1, "MARY"); setText(Kind1040, 2, "SMITH"); },
         "!NAME", Line("JOHN & MARY SMITH")},
        {"names without a spouse", [] { setText(Kind1040, 0, "JOHN"); setText(Kind1040, 2, "SMITH"); },
         "!NAME", Line("JOHN SMITH")},
        {"short text covers the whole keyword", [] { setText(Kind1040, 0, "A"); setText(Kind1040, 2, "B"); },
         "!NAME |", Line("A B   |")},
        {"city line", [] { setText(Kind1040, 6, "SPRINGFIELD"); setText(Kind1040, 7, "IL"); setText(Kind1040, 8, "62701"); },
         "!CITY", Line("SPRINGFIELD, IL   62701")},
        {"identifying numbers", [] { setText(Kind1040, 3, "123-45-6789"); setText(Kind1040, 4, "987-65-4321"); },
         "!SSN        !SS2", Line("123-45-6789 987-65-4321")},
        {"Z0 with status 2 fails", [] { status('2'); }, "Single  !Z0     |", Line("Single").at(16, "|")},
        {"Z1 with status 2 ticks column 21", [] { status('2'); }, "Joint   !Z1 |", Line("Joint").at(12, "|").at(21, "x")},
        {"Z4 with status 5", [] { status('5'); }, "!Z4", Line().at(21, "x")},
        {"Z5 boxes", [] { setChar(Kind1040, 17, 'Y'); setChar(Kind1040, 19, 'Y'); }, "!Z5",
         Line().at(6, "x").at(48, "x")},
        {"Z6 boxes", [] { setChar(Kind1040, 21, 'Y'); }, "!Z6", Line().at(25, "x")},
        {"R1 checked, R2 not", [] { setChar(KindR, 0, 'Y'); setChar(KindR, 1, 'N'); }, "!R1 !R2     |",
         Line("[x]").at(12, "|")},
        {"unknown keyword", [] {}, "!WHAT   |", Line().at(8, "|")},
        {"bang without a blank after it", [] {}, S(70, '.') + "!NAME.....", Line(S(70, '.') + "!NAME.....")},
        {"bang in the last column", [] {}, S(79, '.') + "!", Line(S(79, '.') + "!")},
        {"reference without support is a dot leader", [] {}, "Line 8 +34------ 9", Line("Line 8 ..........9")},
        {"new page", [] { setAmount(Kind1040, 30, 5.0f); }, "text # 30" + S(10, ' ') + "@ more !NAME", "\f"},
        {"statement keyword on the 1040 fails", [] {}, "!STMT   |", Line().at(8, "|")},
    };
}

class PrintLineTest : public PrintTest {};

// All cases share one test body, so SetUp runs once and the loop must clear the return itself.
// Without that, "zero is 12 blanks" would still find the 0.5 that "cents only" left in field 30.
TEST_F(PrintLineTest, MarkersAndKeywordsOfTheForm1040) {
    for (const LineCase& c : cases1040()) {
        SCOPED_TRACE(c.name);
        blankReturn(openReturn());
        startNewReturnTable();
        c.given();
        // The whole output file is compared, line end included, so a stray extra line or form feed
        // fails the case too.
        EXPECT_EQ(printOf(c.layout), c.expected);
    }
}

// The three names are widened to 99 characters, more than a printed line holds. Starting at column
// 2, the first name alone fills the remaining 78 columns, so no B or C appears.
TEST_F(PrintLineTest, NamesOfTheWidestTextsAreCutAtTheLastColumn) {
    for (int n = 0; n <= 2; ++n) {
        defineField(Kind1040, n, 'A', 99);
        setText(Kind1040, n, std::string(99, static_cast<char>('A' + n)).c_str());
    }
    EXPECT_EQ(printOf("  !NAME"), Line("  " + std::string(78, 'A')));
    // Here !C1 finds no owner name to print. It starts at column 75 and its blanks must end at
    // column 79, not run past the line.
    EXPECT_EQ(printOf(std::string(75, '.') + "!C1", findCopy(Kind1040, 1)), Line(std::string(75, '.') + "     "));
}

TEST_F(PrintLineTest, AMarkedLineIsUnderlinedOnlyWithTheUnderlineSettingN) {
    setAmount(Kind1040, 30, 7.0f);
    const std::string line = Line("x").at(1, "       7.00 ");
    // Line's text already ends in CR LF; the first 80 characters are cut out so that the
    // overstrike can go between the text and the line end.
    const std::string body = line.substr(0, 80);
    // An underline is an overstrike: the text, a carriage return without a line feed, then 79
    // underscores, one short of the 80 columns, and only then the line end.
    EXPECT_EQ(printOf("x# 30", 0, 1), body + "\r" + std::string(79, '_') + "\r\n");
    // The same marked line with 'Y' prints plain. Unmarked lines under the default setting are
    // covered by the table of cases above.
    Settings.printOptions[0] = 'Y';
    EXPECT_EQ(printOf("x# 30", 0, 1), line);
    EXPECT_EQ(printOf("x# 30", 0, 0), line);
}

// The keywords that read the copy being printed: its owner, its codes, its place in the tree.
class CopyKeywordTest : public PrintTest {
protected:
    // Record indexes in the return's table, not copy numbers: c2 is the record of the Schedule C
    // that prints as "COPY 2".
    int c1 = 0, c2 = 0;
    // setChar names a form kind and no copy, so it writes to the current copy. Each Schedule C
    // must therefore get its codes right after its add, before the next add makes another one
    // current. Field 0 holds the owner, '1' for JOHN and '2' for MARY.
    void SetUp() override {
        PrintTest::SetUp();
        setText(Kind1040, 0, "JOHN");
        setText(Kind1040, 1, "MARY");
        setText(Kind1040, 2, "SMITH");
        setText(Kind1040, 3, "111-11-1111");
        setText(Kind1040, 4, "222-22-2222");
        c1 = add(KindC, 0, 40);
        setChar(KindC, 0, '1');
        c2 = add(KindC, 0, 40);
        setChar(KindC, 0, '2');
        setChar(KindC, 6, '2');
        setChar(KindC, 7, '3');
    }
};

TEST_F(CopyKeywordTest, OwnerNamesAndCodeBoxesOfScheduleC) {
    EXPECT_EQ(printOf("!C1         !C2", c2), Line("MARY SMITH").at(12, "222-22-2222"));
    EXPECT_EQ(printOf("!C1       |", c1), Line("JOHN SMITH|"));
    EXPECT_EQ(printOf("!C3", c2), Line().at(29, "x"));
    EXPECT_EQ(printOf("!C4", c2), Line().at(63, "x"));
    // This lands in c2 because the printOf before it made c2 current. An owner code that is
    // neither '1' nor '2' gives no name, and the keyword turns into blanks.
    setChar(KindC, 0, 'X');
    EXPECT_EQ(printOf("!C1         |", c2), Line().at(12, "|"));
}

TEST_F(CopyKeywordTest, ReferenceOnASupportedLineNamesItsStatementAndMarksTheCopies) {
    open(c2);
    // Two lists under the same field of the same parent form one statement. The third hangs on
    // field 8 of the other Schedule C and must stay out of it.
    const int list1 = add(KindLIST, c2, 8);
    const int list2 = add(KindLIST, c2, 8);
    const int list1of1 = add(KindLIST, c1, 8);
    defineField(KindC, 8, '$', 12, "6", KindLIST);
    // A line with no amount refers to nothing and draws nothing in.
    EXPECT_EQ(printOf("Line 6 +08.... |", c2), Line("Line 6 ........|"));
    EXPECT_EQ(openReturn().table.rec[list1].printMark, 0);

    // setAmount writes to the current Schedule C, so c2 is opened first; the amount is what turns
    // the dots into a reference.
    open(c2);
    setAmount(KindC, 8, 250.0f);
    // The index may be padded with a blank as well as a zero: "+ 8" means the same field as "+08".
    // The reference replaces the marker and the blanks after it, leaving the bar at column 40.
    EXPECT_EQ(printOf("Line 6 + 8" + std::string(30, ' ') + "|", c2), Line("Line 6 (See Statement 1)").at(40, "|"));
    EXPECT_EQ(openReturn().table.rec[list1].printMark, 1);
    EXPECT_EQ(openReturn().table.rec[list2].printMark, 1);
    EXPECT_EQ(openReturn().table.rec[list1of1].printMark, 0);
    EXPECT_EQ(openReturn().table.rec[c1].printMark, 0);

    const int ws = add(KindWS1, 0, 30);
    // copyOwner takes the copy's number within its kind, here the first, and not the record index
    // held in ws.
    copyOwner(KindWS1, 1) = '1';  // the taxpayer's wages, line 7a
    open(0);
    setAmount(Kind1040, 30, 20000.0f);
    // Statement 1 again, although the lists above had that number: numbering starts afresh each
    // time the printer is opened.
    EXPECT_EQ(printOf("+30", 0), Line("(See Statement 1)"));
    EXPECT_EQ(openReturn().table.rec[ws].printMark, 1);
}

// Items are counted per parent and field: a, b and c share field 8 and count to 3, while the list
// on field 9 stands alone as 1 of 1.
TEST_F(CopyKeywordTest, StatementHeadingsOfASupportingCopy) {
    defineField(KindC, 8, '$', 12, "6", KindLIST);
    const int a = add(KindLIST, c2, 8);
    const int b = add(KindLIST, c2, 8);
    const int c = add(KindLIST, c2, 8);
    const int other = add(KindLIST, c2, 9);
    // A statement no printed line refers to has no number.
    EXPECT_EQ(printOf("!STMT    |", b), Line().at(9, "|"));
    EXPECT_EQ(printOf("!ITEM", a), Line(" 1 of  3"));
    EXPECT_EQ(printOf("!ITEM", b), Line(" 2 of  3"));
    EXPECT_EQ(printOf("!ITEM", c), Line(" 3 of  3"));
    EXPECT_EQ(printOf("!ITEM", other), Line(" 1 of  1"));
    EXPECT_EQ(printOf("!SUPP", b), Line("SCHEDULE C COPY 2, LINE 6"));
    EXPECT_EQ(printOf("LINE !L |", b), Line("LINE 6  |"));
    // Numbered once the line that the lists support refers to them.
    open(c2);
    setAmount(KindC, 8, 250.0f);
    // These lines go through one opening of the printer, since a number given by a reference lasts
    // only for that run. printOf opens and closes around a single line, so it would lose the
    // number before !STMT could show it.
    ASSERT_EQ(openPrinterDevice(), 1);
    printLine("+08", c2, 0);
    selectForm(KindLIST);
    makeCurrent(KindLIST, b);
    printLine("!STMT", b, 0);
    printLine("STATEMENT !WSE5", b, 0);
    closePrinterDevice();
    EXPECT_EQ(printed(), Line("(See Statement 1)").str() + Line("STATEMENT 1").str() + Line("STATEMENT 1").str());
    // The two keywords differ in padding: !C0 sets the number right-aligned in two columns, !S0
    // sets it bare and leaves the blank after the parenthesis.
    EXPECT_EQ(printOf("!C0 |", b), Line("( 2)|"));
    EXPECT_EQ(printOf("!S0 |", b), Line("(2) |"));
}

// Descriptions sit in even fields from 2 on, each with its amount in the next odd field, and the
// total is in field 1. The items go out as lines of their own ahead of the layout line that holds
// !LIST, which then prints with 75 stars in the keyword's place.
TEST_F(CopyKeywordTest, ItemizedListSendsItsItemsTotalAndStars) {
    const int list = add(KindLIST, c2, 8);
    setText(KindLIST, 2, "OFFICE SUPPLIES");
    setAmount(KindLIST, 3, 120.0f);
    setAmount(KindLIST, 5, 99.0f);  // no description: left out
    setText(KindLIST, 6, "POSTAGE");
    setAmount(KindLIST, 7, 1500.25f);
    // This description has no amount in field 33, and it must not appear. Together with the 99.00
    // that lacks a description it shows that POSTAGE is numbered 2: only printed items are
    // counted.
    setText(KindLIST, 32, "NEVER PRINTED");
    setAmount(KindLIST, 1, 1620.25f);
    // The item number stands once, before the description.
    const std::string items = Line(" 1.   OFFICE SUPPLIES").at(60, "     120.00 ").str() +
                              Line(" 2.   POSTAGE").at(60, "   1,500.25 ").str() +
                              Line().str() + Line().at(50, "TOTAL").at(60, "   1,620.25 ").str() + "\r\n";
    EXPECT_EQ(printOf("    !LIST", list), items + Line("    " + std::string(75, '*')).str());

    // Named twice in one run, the list prints twice; a copy without items prints none.
    const int empty = add(KindLIST, c2, 8);
    selectForm(KindLIST);
    ASSERT_EQ(openPrinterDevice(), 1);
    for (const int copy : {list, empty, list}) {
        makeCurrent(KindLIST, copy);
        printLine("!LIST", copy, 0);
    }
    closePrinterDevice();
    const std::string stars = Line(std::string(75, '*')).str();
    EXPECT_EQ(printed(), items + stars + stars + items + stars);

    // The loop above ended on the filled list, so that is the copy emptied here. Field 1 keeps its
    // 1,620.25 on purpose of the check: without items no total line prints either.
    for (int n = 2; n <= 33; ++n) {
        if (FormFields[KindLIST][n].type == 'A') setText(KindLIST, n, "");
        else setAmount(KindLIST, n, 0.0f);
    }
    EXPECT_EQ(printOf("!LIST", list), Line(std::string(75, '*')));
}

}  // namespace

// Copies tied to a pair of lines: each line refers to the statement its copies print under,
// and a copy prints under the line its figure goes to.
class PairedLineTest : public PrintTest {
protected:
    // Fields 1 and 2 of Schedule D are both supported by the same kind of copy, which makes them a
    // pair. The return is blanked and its table restarted after the definitions, the order
    // buildPrintForms keeps too.
    void SetUp() override {
        PrintTest::SetUp();
        defineField(KindD, 1, '$', 12, "1f", KindWS3);
        defineField(KindD, 2, '$', 12, "1g", KindWS3);
        defineField(Kind1040, 41, '$', 12, "13", KindD);
        defineField(Kind1040, 103, '$', 12, "51", KindSE);
        for (int n = 0; n <= 10; ++n) defineField(KindWS3, n, '$', 12);
        blankReturn(openReturn());
        startNewReturnTable();
    }
    // Pads a one-digit index to two characters, so field 1 gives "+01" and field 103 gives "+103".
    // The dots and the closing bar let inOneRun recognise a line left without a statement.
    static std::string reference(int field) {
        return (field < 10 ? "+0" : "+") + std::to_string(field) + std::string(26, '.') + " |";
    }
    static std::string heading() { return "!STMT               !ITEM    !SUPP"; }
    // The layout lines printed one after the other in one run, each on its copy, without their
    // trailing blanks: a reference prints as its number, or as "dots" when it has none.
    std::vector<std::string> inOneRun(const std::vector<std::pair<std::string, int>>& lines) {
        // The printer is opened once for the whole list, so the caller must put the references
        // before the headings that rely on their numbers.
        EXPECT_EQ(openPrinterDevice(), 1);
        for (const auto& [layout, index] : lines) {
            const int kind = openReturn().table.rec[index].kind;
            selectForm(kind);
            makeCurrent(kind, index);
            printLine(layout.c_str(), index, 0);
        }
        closePrinterDevice();
        std::vector<std::string> out;
        std::istringstream in(printed());
        for (std::string line; std::getline(in, line);) {
            // getline leaves the carriage return on the line, so it is trimmed with the blanks. On
            // an all-blank line the search gives npos, which plus one is 0, and the line becomes
            // empty.
            line.erase(line.find_last_not_of(" \r") + 1);
            const size_t at = line.find("(See Statement ");
            // "(See Statement " is 15 characters long. With it at column 0 and the parenthesis at
            // 16, one character is taken: the number.
            if (at != std::string::npos) line = line.substr(at + 15, line.find(')') - at - 15);
            else if (line.find('|') != std::string::npos && line.find("..") != std::string::npos) line = "dots";
            out.push_back(line);
        }
        return out;
    }
    static void owner(int copy, char c) { copyOwner(KindWS1, copy) = c; }
    // Gives each field a nonzero amount, because a reference on a line without an amount prints
    // only dots.
    static void amounts(int index, std::initializer_list<int> fields) {
        open(index);
        for (int f : fields) setAmount(openReturn().table.rec[index].kind, f, 100.0f);
    }
};

using Printed = std::vector<std::string>;

TEST_F(PairedLineTest, AW2PrintsUnderItsOwnersWagesWhicheverLineItWasAttachedTo) {
    const int yours = add(KindWS1, 0, 30);
    open(0);
    const int spouses = add(KindWS1, 0, 30);
    owner(1, '1');
    owner(2, '2');
    amounts(0, {30, 31});
    EXPECT_EQ(inOneRun({{reference(30), 0}, {reference(31), 0}, {heading(), yours}, {heading(), spouses}}),
              (Printed{"1", "2", "STATEMENT 1          1 of  1 FORM 1040, LINE 7a",
                       "STATEMENT 2          1 of  1 FORM 1040, LINE 7b"}));

    owner(2, '1');  // both the taxpayer's: line 7b has no statement
    EXPECT_EQ(inOneRun({{reference(30), 0}, {reference(31), 0}, {heading(), spouses}}),
              (Printed{"1", "dots", "STATEMENT 1          2 of  2 FORM 1040, LINE 7a"}));
}

TEST_F(PairedLineTest, ACopyFeedingBothLinesIsTheStatementOfTheFirst) {
    // Schedule B gives interest and dividends; attached at either line it is one statement.
    const int b = add(KindB, 0, 35);
    amounts(0, {34, 35});
    EXPECT_EQ(inOneRun({{reference(34), 0}, {reference(35), 0}, {heading(), b}}),
              (Printed{"1", "1", "STATEMENT 1          1 of  1 FORM 1040, LINE 8"}));
}

TEST_F(PairedLineTest, ASalePrintsUnderItsLossOrGainColumn) {
    const int d = add(KindD, 0, 41);
    const int sale = add(KindWS3, d, 1);
    amounts(d, {1, 2});
    struct Case {
        float loss;
        Printed printed;  // the references of columns (f) and (g), then the sale's heading
    };
    // The sale stays attached to column (f) throughout; only its result moves it. A loss of 0 puts
    // it under 1g, -400 under 1f, and it is Statement 1 both times because the column without a
    // copy uses up no number.
    const Case cases[] = {
        {0.0f, {"dots", "1", "STATEMENT 1          1 of  1 SCHEDULE D, LINE 1g"}},
        {-400.0f, {"1", "dots", "STATEMENT 1          1 of  1 SCHEDULE D, LINE 1f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        copyResult(KindWS3, WS3_Loss, 1) = c.loss;
        EXPECT_EQ(inOneRun({{reference(1), d}, {reference(2), d}, {heading(), sale}}), c.printed);
    }
}

TEST_F(PairedLineTest, AThreeDigitFieldIndexCarriesAReference) {
    // Without a copy: the marker, its dots and the blank after them all become dots.
    EXPECT_EQ(printOf("51  SE tax +103" + std::string(25, '.') + " |"), Line("51  SE tax ").at(11, std::string(30, '.')).at(41, "|"));
    add(KindSE, 0, 103);
    amounts(0, {30, 103});
    EXPECT_EQ(inOneRun({{reference(103), 0}}), Printed{"1"});
    // Two characters that are not followed by a third digit hold the index as before.
    const int w2 = add(KindWS1, 0, 30);
    owner(1, '1');
    EXPECT_EQ(printOf("+30-", 0), Line("(See Statement 1)"));
    EXPECT_EQ(openReturn().table.rec[w2].printMark, 1);
}
