// The review of the return over the delivered forms: each kind of finding shown by a small
// return and gone from the same return mended, and what the review keeps and gives.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/Review.h"
#include "calc/TaxRates.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/4562.h"
#include "screens/lines/C.h"
#include "screens/lines/D.h"
#include "screens/lines/G.h"
#include "screens/lines/R.h"
#include "screens/lines/WS1.h"
#include "screens/lines/WS7.h"
#include "support/DeliveredReturn.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

namespace {

namespace F = f1040;

// Builds small returns on the delivered forms, runs the review over them and checks the findings
// it gives. The helpers write straight into the values of the copy that is resident, so a copy has
// to be added or opened before its lines are typed. The rows of Cases pair a function that shows
// one finding with one that mends it, and the parameterized test runs both through
// settledFindings, which recalculates before it reviews. The tests after it check the figures and
// the order of findings, how empty copies are judged, and that the resident copies are left in
// place.
void text(int kind, int n, const char* s) {
    char* t = valueOf(FormFields[kind][n])->text;
    const int w = FormFields[kind][n].width;
    // The field is blanked over its full width first, so nothing of a longer earlier text remains:
    // "PRE" in a field six wide becomes "PRE" and three blanks, and an empty string leaves blanks
    // alone. Longer text is cut at the width. The closing zero goes at t[w], so the buffer must
    // hold one character more than the width.
    std::memset(t, ' ', static_cast<size_t>(w));
    std::memcpy(t, s, std::min<size_t>(std::strlen(s), static_cast<size_t>(w)));
    t[w] = 0;
}
template <char T>
void text(FormLine<T> l, const char* s) { text(l.kind, l.field, s); }
void box(YesNo l, char c) { valueOf(FormFields[l.kind][l.field])->text[0] = c; }
void code(Code l, char c) { valueOf(FormFields[l.kind][l.field])->text[0] = c; }
void count(Count l, int v) { valueOf(FormFields[l.kind][l.field])->integer = static_cast<int16_t>(v); }
template <char T>
void money(FormLine<T> l, double v) { setAmt(l.kind, l.field, v); }
template <char T>
void overrideWith(FormLine<T> l, double v) {
    // The flag marks the amount as the user's, so a recalculation leaves it alone. Setting the
    // amount without it would let the calculation replace the amount.
    overrideOf(FormFields[l.kind][l.field]) = 'Y';
    setAmt(l.kind, l.field, v);
}
// Only clears the flag. The typed amount stays in the line until the next recalculation puts the
// computed one there.
template <char T>
void calculate(FormLine<T> l) { overrideOf(FormFields[l.kind][l.field]) = 'N'; }

int add(int kind, int parent, int field) {
    const int i = addCopy(kind, parent, field);
    // EXPECT rather than ASSERT, because an ASSERT macro can't be used in a function that returns
    // a value. A failed add is reported here, but the caller carries on with the index it got.
    EXPECT_GT(i, 0);
    return i;
}
// Copy numbers count from 1 within a kind, while openCopy takes the index of the instance in the
// table, so findCopy translates between them.
void open(int kind, int copy) { openCopy(findCopy(kind, copy)); }

// A W-2 of the taxpayer from a named employer.
int w2(double wages, double withheld = 0) {
    // The new copy becomes the resident one, so the lines below are typed on it. A second call to
    // w2 therefore fills a second worksheet and leaves the first as it was.
    const int i = add(KindWS1, 0, F::WagesYou.field);
    code(ws1::Owner, '1');
    text(ws1::EmployerName, "ACME CORP");
    money(ws1::Wages, wages);
    money(ws1::FederalTaxWithheld, withheld);
    return i;
}

// A Schedule C of a named business, and a property on its depreciation form.
void business() {
    add(KindC, 0, F::BusinessIncome.field);
    text(sch_c::PrincipalBusiness, "CONSULTING");
    text(sch_c::BusinessName, "SMITH CONSULTING");
    money(sch_c::GrossReceipts, 30000);
}
// The copies are built from the top down because each add needs the instance of its parent:
// Schedule C, then the Form 4562 under it, then the worksheet under that form. Month, year, basis,
// period and method are all filled, so a case can spoil one of them and show just that finding.
void property() {
    business();
    add(Kind4562, findCopy(KindC, 1), sch_c::Depreciation.field);
    add(KindWS7, findCopy(Kind4562, 1), 4);
    text(ws7::Description, "COMPUTER");
    count(ws7::MonthPlaced, 6);
    count(ws7::YearPlaced, 85);
    money(ws7::Basis, 3000);
    count(ws7::RecoveryPeriod, 5);
    text(ws7::Method, "PRE");
}

// The three base years are filled with amounts above zero, so that with the answer 'Y' a case has
// to clear a year itself to show a finding about the years.
void averaging(char answer) {
    add(KindG, 0, F::ScheduleGTax.field);
    money(sch_g::TaxableIncome1982, 12000);
    money(sch_g::TaxableIncome1983, 13000);
    money(sch_g::TaxableIncome1984, 14000);
    box(sch_g::CitizenAllFourYears, answer);
}

// Schedule R is attached with no box answered; the cases add the ages they need on either form.
void elderly() {
    add(KindR, 0, F::ElderlyCredit.field);
    open(Kind1040, 1);
}

// The functions are plain pointers, which lambdas without captures convert to. mend works on the
// return as show and a recalculation left it, so it opens the copy it changes when that copy may
// not be the resident one. A field of -1 means the finding stands on the copy as a whole and not
// on a line.
struct ReviewCase {
    const char* kind;  // the row of the table of finding kinds
    FormKind form;     // where the finding stands
    int field;
    void (*show)();    // on a clean return: a return that shows the finding
    void (*mend)();    // the same return mended
};

// Each row must give exactly one finding of its own kind; findings of other kinds are not counted.
// The amounts are picked to cross one limit: 2000 withheld from wages of 1000, an IRA payment of
// 2000 on wages of 1000, or 2500000 typed beside a W-2 of 20000, which mended is 25000, a
// hundredth of it.
const ReviewCase Cases[] = {
    {"overridden-line", Kind1040, F::CompensationYou.field,
     [] { w2(20000); open(Kind1040, 1); overrideWith(F::CompensationYou, 100); },
     [] { calculate(F::CompensationYou); }},
    {"taxpayer-name", Kind1040, F::FirstName.field, [] { text(F::FirstName, ""); },
     [] { text(F::FirstName, "JOHN"); }},
    {"taxpayer-ssn", Kind1040, F::SocialSecurityNumber.field, [] { text(F::SocialSecurityNumber, ""); },
     [] { text(F::SocialSecurityNumber, "123-45-6789"); }},
    {"spouse-name", Kind1040, F::SpouseFirstName.field,
     [] { code(F::FilingStatus, '2'); text(F::SpouseSocialSecurityNumber, "987-65-4321"); },
     [] { text(F::SpouseFirstName, "MARY"); }},
    {"spouse-ssn", Kind1040, F::SpouseSocialSecurityNumber.field,
     [] { code(F::FilingStatus, '3'); text(F::SpouseFullName, "MARY SMITH"); },
     [] { text(F::SpouseSocialSecurityNumber, "987-65-4321"); }},
    {"filing-status", Kind1040, F::FilingStatus.field, [] { code(F::FilingStatus, ' '); },
     [] { code(F::FilingStatus, '4'); }},
    {"separate-spouse-name", Kind1040, F::SpouseFullName.field,
     [] { code(F::FilingStatus, '3'); text(F::SpouseSocialSecurityNumber, "987-65-4321"); },
     [] { text(F::SpouseFullName, "MARY SMITH"); }},
    {"dependent-names", Kind1040, F::ChildrenLivingWithYouNames.field, [] { count(F::ChildrenLivingWithYou, 2); },
     [] { text(F::ChildrenLivingWithYouNames, "ANN, BOB"); }},
    {"w2-employer", KindWS1, ws1::EmployerName.field, [] { w2(20000); text(ws1::EmployerName, ""); },
     [] { open(KindWS1, 1); text(ws1::EmployerName, "ACME CORP"); }},
    {"w2-withholding", KindWS1, ws1::FederalTaxWithheld.field, [] { w2(1000, 2000); },
     [] { open(KindWS1, 1); money(ws1::FederalTaxWithheld, 200); }},
    {"business-name", KindC, sch_c::BusinessName.field, [] { business(); text(sch_c::BusinessName, ""); },
     [] { open(KindC, 1); text(sch_c::BusinessName, "SMITH CONSULTING"); }},
    {"principal-business", KindC, sch_c::PrincipalBusiness.field,
     [] { business(); text(sch_c::PrincipalBusiness, ""); },
     [] { open(KindC, 1); text(sch_c::PrincipalBusiness, "CONSULTING"); }},
    {"empty-copy", KindWS1, -1, [] { add(KindWS1, 0, F::WagesYou.field); },
     [] { open(KindWS1, 1); text(ws1::EmployerName, "ACME CORP"); money(ws1::Wages, 100); }},
    {"placed-in-service", KindWS7, ws7::MonthPlaced.field, [] { property(); count(ws7::MonthPlaced, 0); },
     [] { open(KindWS7, 1); count(ws7::MonthPlaced, 3); }},
    {"depreciation-method", KindWS7, ws7::Method.field, [] { property(); text(ws7::Method, ""); },
     [] { open(KindWS7, 1); text(ws7::Method, "PRE"); }},
    {"averaging-eligibility", KindG, sch_g::CitizenAllFourYears.field, [] { averaging('N'); },
     [] { open(KindG, 1); box(sch_g::CitizenAllFourYears, 'Y'); }},
    {"averaging-base-years", KindG, sch_g::TaxableIncome1983.field,
     [] { averaging('Y'); money(sch_g::TaxableIncome1983, 0); },
     [] { open(KindG, 1); money(sch_g::TaxableIncome1983, 13000); }},
    {"elderly-credit-basis", KindR, -1, [] { elderly(); },
     [] { box(F::YouOver65, 'Y'); open(KindR, 1); box(sch_r::Single65, 'Y'); }},
    {"care-without-person", Kind2441, f2441::QualifyingPersons.field,
     [] { add(Kind2441, 0, F::ChildCareCredit.field); money(f2441::ExpensesPaid, 1000); },
     [] { open(Kind2441, 1); count(f2441::QualifyingPersons, 1); }},
    {"ira-over-compensation", Kind1040, F::IraYou.field,
     [] { w2(1000); open(Kind1040, 1); overrideWith(F::IraYou, 2000); }, [] { calculate(F::IraYou); }},
    {"benefits-worksheet", Kind1040, F::SocialSecurityTaxable.field,
     [] { w2(30000); open(Kind1040, 1); money(F::SocialSecurityTotal, 6000); money(F::SocialSecurityTaxable, 1000); },
     [] { money(F::SocialSecurityTaxable, 3000); }},
    {"cents-as-dollars", KindWS1, ws1::Wages.field, [] { w2(20000); w2(2500000); },
     [] { open(KindWS1, 2); money(ws1::Wages, 25000); }},
    {"round-million-wages", KindWS1, ws1::Wages.field, [] { w2(1000000); },
     [] { open(KindWS1, 1); money(ws1::Wages, 100000); }},
    {"ages-disagree", KindR, sch_r::Single65.field, [] { elderly(); open(KindR, 1); box(sch_r::Single65, 'Y'); },
     [] { box(F::YouOver65, 'Y'); }},
};

// The base class supplies the delivered forms and an open return with its defaults. The static
// open below hides any inherited one, so that the tests and the table reach copies in the same
// way, by kind and copy number.
class Review : public DeliveredReturnTest {
protected:
    Review() : DeliveredReturnTest("review", ReturnStart::WithDefaults) {}
    // Copy `copy` of the kind made resident, as the cases of the table do it.
    static void open(int kind, int copy) { ::open(kind, copy); }

    // Name, number and filing status are filled because a return without them has findings of its
    // own, as the rows for those kinds show. The tests that expect an exact number of findings
    // depend on this clean start.
    void SetUp() override {
        resetZeroBracketAmount();
        DeliveredReturnTest::SetUp();
        // A return that asks for nothing: named, numbered, single.
        text(F::FirstName, "JOHN");
        text(F::LastName, "SMITH");
        text(F::SocialSecurityNumber, "123-45-6789");
        code(F::FilingStatus, '1');
    }

    // The recalculation comes first so that amounts typed by show or mend have reached the lines
    // computed from them, on every copy, before the findings are gathered.
    static std::vector<Finding> settledFindings(const char* kind) {
        recalcEveryInstance(openReturn());
        return findingsOfKind(kind);
    }
};

class ReviewKinds : public Review, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewKinds, ShownByTheReturnAndGoneOnceMended) {
    const ReviewCase& c = GetParam();
    c.show();
    const std::vector<Finding> found = settledFindings(c.kind);
    // This has to be an ASSERT: the checks below index found[0], which does not exist when the
    // finding is missing.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].kindName, c.kind);
    EXPECT_EQ(found[0].formKind, c.form);
    EXPECT_EQ(found[0].field, c.field);
    // The instance must lead back to a record of the same form, since it is what ties a finding to
    // one copy among several of a kind.
    EXPECT_EQ(openReturn().table.rec[found[0].instance].kind, c.form);
    EXPECT_FALSE(found[0].sentence.empty());
    c.mend();
    EXPECT_TRUE(settledFindings(c.kind).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReviewKinds, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReviewCase>& info) {
                             std::string name = info.param.kind;
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterized test, so "w2-employer" becomes "w2_employer".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The two checks work together. The loop finds a kind that has no row, and the equal sizes then
// show that no row names a kind the review does not have. A kind with several rows counts once,
// because the names go into a set.
TEST_F(Review, EveryKindOfFindingHasItsCase) {
    std::set<std::string> cased;
    for (const ReviewCase& c : Cases) cased.insert(c.kind);
    for (const FindingKind& k : findingKinds()) EXPECT_TRUE(cased.count(k.name)) << k.name << " has no case";
    EXPECT_EQ(cased.size(), findingKinds().size());
}

TEST_F(Review, AWellPreparedReturnHasNoFindings) {
    w2(20000, 2000);
    business();
    recalcEveryInstance(openReturn());
    const std::vector<Finding> found = reviewReturn(openReturn());
    // A failure is added for each finding instead of checking for an empty list, so that the
    // output names what was found and where.
    for (const Finding& f : found) ADD_FAILURE() << f.kindName << ": " << findingPlace(f) << " " << f.figures;
}

TEST_F(Review, AnOverriddenLineSaysWhatTheCalculationGivesNow) {
    w2(20000);
    open(Kind1040, 1);
    overrideWith(F::CompensationYou, 100);
    // No recalculation is run before this call, so the 20,000.00 in the figures comes from the
    // review itself, while the line goes on holding the typed 100.
    const std::vector<Finding> found = reviewReturn(openReturn());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].figures, "typed 100.00; the calculation gives 20,000.00");
    EXPECT_EQ(found[0].group, FindingGroup::Overridden);
    EXPECT_TRUE(found[0].mayChangeTax);
    EXPECT_EQ(findingPlace(found[0]), "FORM 1040 1, " + found[0].caption);
    // Without the traced recalculation the figure of the calculation is left out.
    const std::vector<Finding> counted = reviewAsItStands();
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].figures, "typed 100.00");
}

TEST_F(Review, TypedBenefitsAreSetAgainstTheWorksheetsFigure) {
    w2(30000);
    open(Kind1040, 1);
    money(F::SocialSecurityTotal, 6000);
    money(F::SocialSecurityTaxable, 1000);
    // 30,000 of income and half the benefits exceed the base of 25,000 by 8,000: half of that
    // is more than half the benefits, so 3,000 is taxable.
    const std::vector<Finding> found = settledFindings("benefits-worksheet");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].figures, "typed 1,000.00; the worksheet gives 3,000.00");
    EXPECT_EQ(found[0].lineRef, "21b");
}

// The filing status closes boxes of Schedule R in the editor; a box answered there still counts.
TEST_F(Review, AnAnswerInAClosedBoxKeepsTheCopyFromCountingAsEmpty) {
    elderly();
    open(KindR, 1);
    box(sch_r::Single65, 'Y');
    FormFields[KindR][sch_r::Single65.field].protectFlag = 'Y';
    EXPECT_TRUE(settledFindings("empty-copy").empty());
    // An underscore counts as no answer. With the only answered box back to it the copy is empty
    // again, and the finding appears although the box is still closed.
    box(sch_r::Single65, '_');
    EXPECT_EQ(settledFindings("empty-copy").size(), 1u);
}

TEST_F(Review, FindingsOnLaterCopiesLeaveTheCopiesInMemoryAsTheyWere) {
    w2(20000);
    const int second = w2(30000);
    text(ws1::EmployerName, "");
    const int first = findCopy(KindWS1, 1);
    // The fault is on copy 2 while copy 1 is resident, so the review has to look at a copy other
    // than the resident one to find it and must leave copy 1 in memory afterwards.
    openCopy(first);
    const std::vector<Finding> found = reviewReturn(openReturn());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].instance, second);
    EXPECT_EQ(found[0].copy, 2);
    EXPECT_EQ(copiesOf(KindWS1).residentCopy, first);
    // The wages are checked besides the index: were copy 2 still in memory under the index of copy
    // 1, this would read 30000.
    EXPECT_FLOAT_EQ(amt(ws1::Wages), 20000);
}

TEST_F(Review, CountsTheFindingsThatMayChangeTheTax) {
    text(F::SocialSecurityNumber, "");  // does not change the tax
    w2(1000000);                        // may
    const std::vector<Finding> found = reviewReturn(openReturn());
    // Two findings are expected in a fixed order, the missing number on Form 1040 before the round
    // million on the W-2, and the checks below index them by that order.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(findingsChangingTax(found), 1);
    EXPECT_STREQ(taxEffect(found[0]), "does not change the tax");
    EXPECT_STREQ(taxEffect(found[1]), "may change the tax");
}

}  // namespace
