// Import, loading and typing put values into a return by the same checks, on the delivered
// forms: a left-out filing status computes as a new return does, the widest amounts the fields
// take keep every total finite, and a saved amount that is not a number is refused on loading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "input/FieldRules.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "support/DeliveredReturn.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

namespace {

namespace F = f1040;

class WaysInTest : public DeliveredReturnTest {
protected:
    WaysInTest() : DeliveredReturnTest("waysin") {}

    static float tax() { return valueOf(FormFields[F::Kind][F::TotalTax.field])->number; }
};

// Wages typed into a new return (menu choice 1: filing status 1 and line 6a answered), and the
// same wages imported without a filing status or line 6a: the same tax, where a return with
// neither answered (a saved file without them) computes another.
TEST_F(WaysInTest, ALeftOutFilingStatusComputesAsANewReturnDoes) {
    valueOf(FormFields[F::Kind][F::WagesYou.field])->number = 5000.0f;
    recalcEveryInstance(openReturn());
    const float typed = tax();

    std::string error;
    ASSERT_TRUE(returnFromJson(openReturn(), R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 30, "value": 5000}]}]})",
                               &error))
        << error;
    EXPECT_EQ(valueOf(FormFields[F::Kind][F::FilingStatus.field])->text[0], '1');
    EXPECT_EQ(tax(), typed);

    valueOf(FormFields[F::Kind][F::FilingStatus.field])->text[0] = ' ';
    valueOf(FormFields[F::Kind][F::ExemptYourself.field])->text[0] = '_';
    recalcEveryInstance(openReturn());
    EXPECT_EQ(typed, 179.0f);
    EXPECT_EQ(tax(), 174.0f) << "the defaults make a difference to this return";
}

// A Schedule C imported without its owner or methods on a return not filed jointly holds what
// the Supp key and the form editor give a first copy: owner 1, methods 1.
TEST_F(WaysInTest, AScheduleCLeftUnansweredIsAnsweredAsTheEditorDoes) {
    std::string error;
    ASSERT_TRUE(returnFromJson(openReturn(), R"({"copies": [{"form": "1040", "copy": 1},
        {"form": "C", "copy": 1, "attachedTo": {"form": "1040", "copy": 1, "field": 40},
         "fields": [{"index": 10, "value": 20000}]}]})",
                               &error))
        << error;
    openCopy(copiesOf(KindC).firstCopy);
    for (Code line : {sch_c::Owner, sch_c::InventoryMethod, sch_c::AccountingMethod})
        EXPECT_EQ(valueOf(FormFields[KindC][line.field])->text[0], '1') << "field " << line.field;
}

// Every line the user enters on the 100-copy return holds the widest amount its field takes
// (of either sign, or the widest beside the smallest): the return computes, and every amount
// of every copy stays a finite number.
TEST_F(WaysInTest, TheWidestAmountsTheFieldsTakeKeepEveryTotalFinite) {
    for (int pattern = 0; pattern < 3; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        ASSERT_EQ(buildFullReturn('2').fault, "");
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
            openCopy(i);
            const int kind = openReturn().table.rec[i].kind;
            for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
                FieldDef& f = FormFields[kind][n];
                if (!valueOf(f) || f.type == 'A' || f.type == 'B' || f.type == 'Y' || f.type == 'I' || calculatedLine(kind, n))
                    continue;
                const bool negative = pattern == 1 || (pattern == 2 && n % 3 == 1);
                if (pattern == 2 && n % 3 == 2) {
                    Value smallest = *valueOf(f);
                    smallest.number = f.type == '$' || f.type == '%' ? 0.01f : 1.0f;
                    ASSERT_FALSE(setFieldValue(kind, n, smallest)) << formFileCode(kind) << " field " << n;
                    continue;
                }
                // The widest text the field shows, then down to the first amount it holds.
                const bool cents = f.type == '$' || f.type == '%';
                Value widest = *valueOf(f);
                widest.number = std::pow(10.0f, static_cast<float>(f.width - (cents ? 3 : 0) - (negative ? 1 : 0)));
                if (negative) widest.number = -widest.number;
                for (int step = 0; step < 100 && setFieldValue(kind, n, widest); ++step)
                    widest.number = std::nextafter(widest.number, 0.0f);
                ASSERT_FALSE(setFieldValue(kind, n, widest)) << formFileCode(kind) << " field " << n;
            }
        }
        openCopy(0);
        recalcEveryInstance(openReturn());
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
            openCopy(i);
            const int kind = openReturn().table.rec[i].kind;
            for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
                const FieldDef& f = FormFields[kind][n];
                if (valueOf(f) && f.type != 'A' && f.type != 'B' && f.type != 'Y' && f.type != 'I') {
                    EXPECT_TRUE(std::isfinite(valueOf(f)->number))
                        << formFileCode(kind) << " copy " << openReturn().table.rec[i].copy << " field " << n
                        << " holds " << valueOf(f)->number;
                }
            }
        }
        closeWorkFile();
        ASSERT_EQ(startBlankReturn(false), 1);
    }
}

// A saved return whose wages are not a finite number: "Error loading tax return" on the screen,
// and the return is not opened.
TEST_F(WaysInTest, ASavedAmountThatIsNotANumberIsRefusedOnLoading) {
    valueOf(FormFields[F::Kind][F::WagesYou.field])->number = 25000.0f;
    recalcEveryInstance(openReturn());
    ASSERT_EQ(writeReturn(openReturn(), "C:INF.R85"), 1);
    std::string bytes;
    {
        std::ifstream in(folder / "INF.R85", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = bytes.find(std::string("\x00\x50\xc3\x46", 4));  // 25000.0, line 7a first
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, std::string("\x00\x00\x80\x7f", 4));
    std::ofstream(folder / "INF.R85", std::ios::binary) << bytes;

    blankReturn(openReturn());
    std::memcpy(openReturn().name, "INF     ", 8);
    EXPECT_EQ(loadReturn(openReturn()), 0);
    EXPECT_NE(headlessRow(23).find("Error loading tax return"), std::string::npos);
    EXPECT_NE(describe(lastFileStatus()).find("(Form 1040 copy 1, field 30): the amount inf is not a finite number"),
              std::string::npos)
        << describe(lastFileStatus());
}

}  // namespace
