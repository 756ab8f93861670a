// A whole return printed on the delivered screen and layout files, compared with its reviewed
// printout in golden/ (after a reviewed change of the layouts, Q85_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "calc/Recalc.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/FileFaults.h"
#include "platform/Headless.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/DeliveredReturn.h"
#include "support/PrinterFile.h"
#include "support/ResidentCopies.h"

namespace {

class GoldenPrintTest : public DeliveredReturnTest {
protected:
    GoldenPrintTest() : DeliveredReturnTest("golden", ReturnStart::WithDefaults) {}
    PrinterFile printer{folder};

    void SetUp() override {
        fileFaultReset();
        DeliveredReturnTest::SetUp();
    }
    // The field of the parent that `kind` supports: `preferred` when it names that kind,
    // otherwise the first field that does.
    static int supportField(int parentKind, int kind, int preferred) {
        if (FormFields[parentKind][preferred].supportKind == kind) return preferred;
        for (int n = 0; n <= FormIndex[parentKind].lastFieldIndex; ++n)
            if (FormFields[parentKind][n].supportKind == kind) return n;
        ADD_FAILURE() << formFileCode(kind) << " supports no line of " << formFileCode(parentKind);
        return preferred;
    }
    static int add(int kind, int parent, int preferredField) {
        const int field = supportField(openReturn().table.rec[parent].kind, kind, preferredField);
        const int n = addCopy(kind, parent, field);
        EXPECT_GT(n, 0);
        return n;
    }
    // Types a value into field n of the resident copy, as its type stores it.
    static void type(int kind, int n, const char* text) {
        FieldDef& f = FormFields[kind][n];
        ASSERT_NE(valueOf(f), nullptr) << formFileCode(kind) << ":" << n;
        Value& v = *valueOf(f);
        switch (f.type) {
            case 'A': {
                std::memset(v.text, ' ', static_cast<size_t>(f.width));
                std::memcpy(v.text, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(f.width)));
                v.text[f.width] = 0;
                break;
            }
            case 'B':
            case 'Y': v.text[0] = text[0]; break;
            case 'I': v.integer = static_cast<int16_t>(std::atoi(text)); break;
            default: v.number = std::strtof(text, nullptr); break;
        }
    }
    // A sale worksheet under Schedule D: description, dates acquired and sold (month, day,
    // year), sales price and basis, in its field order.
    static void sale(int kind, int d, int field, std::initializer_list<const char*> fields) {
        add(kind, d, field);
        int n = 0;
        for (const char* text : fields) type(kind, n++, text);
    }
    std::string print(int selection) {
        EXPECT_EQ(openPrinterDevice(), 1);
        printReturn(selection);
        EXPECT_EQ(closePrinterDevice(), 1);
        std::ifstream in(folder / "PRN.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The Smiths: two W-2s, itemized deductions with a list of other miscellaneous
    // deductions, interest and dividends, a repair shop with a lathe depreciated under ACRS,
    // two short-term sales (a gain and a loss) and one long-term sale, self-employment tax, and
    // a Schedule G that averages nothing.
    void buildSampleReturn() {
        type(Kind1040, 0, "JOHN");
        type(Kind1040, 1, "MARY");
        type(Kind1040, 2, "SMITH");
        type(Kind1040, 3, "123-45-6789");
        type(Kind1040, 4, "987-65-4321");
        type(Kind1040, 5, "12 ELM STREET");
        type(Kind1040, 6, "SPRINGFIELD");
        type(Kind1040, 7, "IL");
        type(Kind1040, 8, "62701");
        type(Kind1040, 9, "MACHINIST");
        type(Kind1040, 10, "TEACHER");
        type(Kind1040, 11, "Y");
        type(Kind1040, 13, "2");
        type(Kind1040, 20, "Y");

        add(KindWS1, 0, 30);
        type(KindWS1, 0, "1");
        type(KindWS1, 1, "ACME TOOL COMPANY");
        type(KindWS1, 2, "32000");
        type(KindWS1, 4, "4100");
        type(KindWS1, 5, "2252.80");
        type(KindWS1, 6, "812.50");
        add(KindWS1, 0, 30);  // attached at line 7a too: it prints under the spouse's line 7b
        type(KindWS1, 0, "2");
        type(KindWS1, 1, "SPRINGFIELD SCHOOLS");
        type(KindWS1, 2, "21500");
        type(KindWS1, 4, "2310");
        type(KindWS1, 5, "1513.60");

        const int a = add(KindA, 0, 72);
        type(KindA, 0, "310");
        type(KindA, 1, "1850");
        type(KindA, 8, "1450");
        type(KindA, 13, "6200");
        type(KindA, 15, "185.40");
        type(KindA, 18, "600");
        type(KindA, 25, "150");
        add(KindLIST, a, 26);
        type(KindLIST, 0, "OTHER MISCELLANEOUS DEDUCTIONS");
        type(KindLIST, 2, "SAFE DEPOSIT BOX");
        type(KindLIST, 3, "45");
        type(KindLIST, 4, "INVESTMENT NEWSLETTER");
        type(KindLIST, 5, "120");
        type(KindLIST, 6, "UNION DUES");
        type(KindLIST, 7, "384");

        add(KindB, 0, 34);
        type(KindB, 2, "640.12");
        type(KindB, 4, "380");
        type(KindB, 10, "N");

        const int c = add(KindC, 0, 40);
        type(KindC, 0, "1");
        type(KindC, 1, "MACHINE REPAIR");
        type(KindC, 3, "SMITH REPAIR SHOP");
        type(KindC, 4, "40 MILL ROAD, SPRINGFIELD IL");
        type(KindC, 10, "48000");
        type(KindC, 11, "350");
        type(KindC, 25, "1200");
        type(KindC, 35, "950");
        type(KindC, 40, "310");
        type(KindC, 47, "2400");
        const int f = add(Kind4562, c, 31);
        add(KindWS7, f, 5);
        type(KindWS7, 0, "LATHE");
        type(KindWS7, 1, "3");
        type(KindWS7, 2, "85");
        type(KindWS7, 3, "12000");
        type(KindWS7, 4, "5");
        type(KindWS7, 5, "PRE");

        const int d = add(KindD, 0, 41);
        sale(KindWS3, d, 0, {"100 SH XYZ CORP", "2", "10", "85", "9", "3", "85", "5200", "4100"});
        sale(KindWS3, d, 0, {"200 SH LMN CO", "1", "15", "85", "10", "30", "85", "3000", "3500"});
        sale(KindWS4, d, 8, {"50 SH ABC INC", "6", "1", "79", "11", "20", "85", "8000", "5000"});

        add(KindSE, 0, 103);
        type(KindSE, 0, "1");

        // Income averaging tried and given up: the base years lie above this year's income, so
        // there is nothing to average and the schedule is not printed.
        add(KindG, 0, 82);
        type(KindG, 0, "70000");
        type(KindG, 1, "71000");
        type(KindG, 2, "72000");
        type(KindG, 28, "Y");
        open(0);
        recalcEveryInstance(openReturn());
    }
};

// The first line where two printouts differ, for a readable failure.
std::string firstDifference(const std::string& got, const std::string& want) {
    std::istringstream a(got), b(want);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ga = static_cast<bool>(std::getline(a, la));
        const bool gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb) return "same";
        if (!ga || !gb || la != lb)
            return "line " + std::to_string(n) + ":\n  printed:  " + (ga ? la : "<end>") + "\n  expected: " + (gb ? lb : "<end>");
    }
}

TEST_F(GoldenPrintTest, TheSampleReturnPrintsAsReviewed) {
    buildSampleReturn();
    const std::string got = print(1);
    const std::filesystem::path golden = std::filesystem::path(Q85_SOURCE_DIR) / "tests/print/golden/sample-return.txt";
    if (std::getenv("Q85_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << got;
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no reviewed printout at " << golden << " (set Q85_UPDATE_GOLDEN=1 to write it)";
    const std::string want{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(firstDifference(got, want), "same");
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace
