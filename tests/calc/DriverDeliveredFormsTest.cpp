// Whole returns over the delivered screen files: the field types and widths the files give
// are the ones the computations and the work file then run on, as in the program.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "LineChecks.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "platform/Headless.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/A.h"
#include "screens/lines/LIST.h"
#include "screens/lines/WS1.h"
#include "support/DeliveredReturn.h"

namespace {

// Builds two small returns from worksheets, a list and a Schedule A, recalculates them and
// compares the finished lines with amounts worked out by hand. The tests add copies through add
// and type into the copy just added or opened, so the order of add, open and setAmt decides which
// copy gets an amount. Recalculation comes last, as a chain from one worksheet or over every
// instance.
class DeliveredForms : public DeliveredReturnTest {
protected:
    DeliveredForms() : DeliveredReturnTest("calc-forms", ReturnStart::WithDefaults) {}

    void SetUp() override {
        DeliveredReturnTest::SetUp();
        resetZeroBracketAmount();
    }

    // Returns the instance index, which must be above 0 because index 0 is the Form 1040 itself.
    template <char T>
    static int add(int kind, int parent, FormLine<T> line) {
        const int i = addCopy(kind, parent, line.field);
        EXPECT_GT(i, 0);
        return i;
    }
    // Types `s` into a text or code field, blank-filled to its width.
    template <char T>
    static void typeText(FormLine<T> l, const char* s) {
        char* t = valueOf(FormFields[l.kind][l.field])->text;
        // The width comes from the delivered table, so a longer text is cut to it. The closing
        // zero goes at t[w], so the field's buffer must hold width + 1 characters.
        const int w = FormFields[l.kind][l.field].width;
        std::memset(t, ' ', w);
        std::memcpy(t, s, std::min<size_t>(std::strlen(s), w));
        t[w] = 0;
    }
};

TEST_F(DeliveredForms, SingleFilerWithWagesOf20000) {
    ASSERT_EQ(chr(f1040::FilingStatus), '1');
    const int w2 = add(KindWS1, 0, f1040::WagesYou);
    typeText(ws1::Owner, "1");
    setAmt(ws1::Wages, 20000);
    setAmt(ws1::FederalTaxWithheld, 2000);
    setAmt(ws1::FicaWithheld, 1410);
    recalcChain(openReturn(), w2);
    EXPECT_AMT(f1040::WagesYou, 20000);
    // 20000 less one exemption of 1040 is 18960; the tax of 2858 less the 2000 withheld leaves 858
    // owed.
    EXPECT_AMT(f1040::TaxableIncome, 18960);
    EXPECT_AMT(f1040::TotalTax, 2858);
    EXPECT_AMT(f1040::AmountOwed, 858);
    EXPECT_EQ(copiesOf(KindWS1).residentCopy, w2);
}

TEST_F(DeliveredForms, ItemizedDeductionsFromListsAndW2Worksheets) {
    setChr(f1040::FilingStatus, '2');
    for (char owner : {'1', '2'}) {
        add(KindWS1, 0, f1040::WagesYou);
        typeText(ws1::Owner, std::string(1, owner).c_str());
        setAmt(ws1::Wages, 30000);
        setAmt(ws1::StateTaxWithheld, 1200);  // state income tax withheld
    }
    const int a = add(KindA, 0, f1040::ItemizedDeductions);
    const int medical = add(KindLIST, a, sch_a::Medicines);
    setAmt(item_list::FirstAmount, 2500);
    setAmt(item_list::itemAmount(1), 1500.5);
    // The list was typed last, so Schedule A is opened again before its own line is typed.
    open(a);
    setAmt(sch_a::MortgageInterestInstitutions, 4000);
    recalcEveryInstance(openReturn());
    EXPECT_AMT(f1040::WagesSpouse, 30000);
    EXPECT_AMT(sch_a::Medicines, 4000.5);
    EXPECT_AMT(sch_a::MedicalFloor, 3000);  // 5% of 60000
    EXPECT_AMT(sch_a::IncomeTaxes, 2400);
    // Medical is 4000.5 - 3000 = 1000.5, state tax 2 x 1200 = 2400 and interest 4000, together
    // 7400.5; the joint zero bracket amount of 3540 then comes off.
    EXPECT_AMT(sch_a::TotalDeductions, 1000.5 + 2400 + 4000);
    EXPECT_AMT(f1040::ItemizedDeductions, 7400.5 - 3540);
    EXPECT_FLOAT_EQ(copyResult(KindLIST, LIST_Total, openReturn().table.rec[medical].copy), 4000.5);
}

}  // namespace
