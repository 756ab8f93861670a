// The table of finding kinds and their checks over the return: overridden lines, missing
// entries, contradictions and figures that look like slips, each found copy by copy.
#include "calc/Review.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/BenefitsWorksheet.h"
#include "calc/CopyAccess.h"
#include "calc/Explain.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/Trace.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/C.h"
#include "screens/lines/D.h"
#include "screens/lines/G.h"
#include "screens/lines/R.h"
#include "screens/lines/WS1.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS2.h"
#include "screens/lines/WS7.h"
#include "screens/Binding.h"

namespace {

namespace F = f1040;

// On only while reviewReturn runs after its traced recalculation: an overridden line's finding
// may then say what the calculation gives.
thread_local bool CalculationTraced = false;

// Besides the table bounds this requires a kind within FormKinds, so a caller can index FormFields
// and FormCatalogue with the record's kind right after it.
bool validInstance(int i) {
    return i >= 0 && i <= openReturn().table.lastInstance && i < MaxInstances && openReturn().table.rec[i].kind >= 0 &&
           openReturn().table.rec[i].kind < FormKinds;
}

// Strips blanks at both ends and leaves those inside; null gives an empty string.
std::string trimmedText(const char* t) {
    std::string s = t ? t : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t start = 0;
    while (start < s.size() && s[start] == ' ') ++start;
    return s.substr(start);
}

bool blank(Text l) { return trimmedText(txt(l)).empty(); }
// Only Y counts as yes, so a blank box and an N read alike here. The line must have a value behind
// it, since the pointer is used without a test.
bool yes(YesNo l) { return valueOf(FormFields[l.kind][l.field])->text[0] == 'Y'; }
std::string money(double v) { return groupedAmount(v, 2); }

// Makes each copy of a kind the one in memory in turn and hands its instance to `fn`.
template <typename Fn>
void forEachCopy(int kind, Fn fn) {
    // Starts at 1 because instance 0 is the Form 1040, which is not an attached copy.
    for (int i = 1; i <= openReturn().table.lastInstance && i < MaxInstances; ++i) {
        if (openReturn().table.rec[i].kind != kind) continue;
        // Has to come before the call: amt, txt and intVal take a line but no copy, and read
        // whatever copy is in memory. The last copy visited stays there, so the entry points hold
        // a KeepResidentCopies around the checks.
        makeCurrent(kind, i);
        fn(i);
    }
}

// The copies of a kind that a kind of several copies has in memory, put back afterwards.
struct KeepResidentCopies {
    // Instance numbers, one per kind; 0 means that no instance was in memory.
    int16_t resident[FormKinds];
    KeepResidentCopies() {
        for (int k = 0; k < FormKinds; ++k) resident[k] = copiesOf(k).residentCopy;
    }
    ~KeepResidentCopies() {
        for (int k = 0; k < FormKinds; ++k) {
            // A kind of one copy is never swapped out, a 0 leaves nothing to bring back, and a
            // copy that is still in memory needs no second load.
            if (FormCatalogue[k].maxCopies <= 1 || resident[k] == 0 || resident[k] == copiesOf(k).residentCopy)
                continue;
            makeCurrent(k, resident[k]);
        }
    }
    // A copied guard would restore twice, the second time possibly over a copy brought in since.
    KeepResidentCopies(const KeepResidentCopies&) = delete;
    KeepResidentCopies& operator=(const KeepResidentCopies&) = delete;
};

// The line of the form as the form numbers it. The screen file's reference is taken only when
// it reads as one ("7a", "(b)", "C"): some fields carry a reference of the program's own.
std::string formLine(const char* ref) {
    const std::string r = trimmedText(ref);
    if (r.empty()) return r;
    // "7a" and "(b)" pass on their first character and "C" on its length, while a reference such
    // as "AB" gives an empty string, and findingPlace then leaves the line number out.
    const bool number = (r[0] >= '0' && r[0] <= '9') || r[0] == '(';
    return number || r.size() == 1 ? r : std::string();
}

// Fills a finding from its kind's row in the table and the record of the instance. A field of -1
// makes it a finding about the whole form: line reference and caption stay empty.
void add(const FindingKind& k, FindingSink& out, int instance, int field, std::string figures = {},
         const char* line = nullptr) {
    Finding f;
    f.kindName = k.name;
    f.group = k.group;
    f.instance = instance;
    // An instance that is not valid is reported as the Form 1040, which keeps the catalogue and
    // field lookups below within range.
    f.formKind = validInstance(instance) ? openReturn().table.rec[instance].kind : static_cast<int>(Kind1040);
    // A record whose copy number is 0 is shown as copy 1.
    f.copy = validInstance(instance) && openReturn().table.rec[instance].copy > 0 ? openReturn().table.rec[instance].copy : 1;
    f.field = field;
    f.form = FormCatalogue[f.formKind].title ? FormCatalogue[f.formKind].title : "";
    if (field >= 0 && field < MaxFormFields) {
        // A reference passed in by the caller is taken as it is; only the one from the field table
        // goes through formLine.
        f.lineRef = line ? std::string(line) : formLine(FormFields[f.formKind][field].lineRef);
        // The number is cut from the caption only when a blank follows it: with reference "7", "7
        // Wages" becomes "Wages", but a caption starting with "70" stays whole.
        f.caption = lineCaption(f.formKind, field);
        // A caption that starts with the line's number keeps only its words.
        if (!f.lineRef.empty() && f.caption.compare(0, f.lineRef.size(), f.lineRef) == 0 &&
            f.caption.size() > f.lineRef.size() && f.caption[f.lineRef.size()] == ' ')
            f.caption = trimmedText(f.caption.c_str() + f.lineRef.size());
    }
    f.sentence = k.sentence;
    f.figures = std::move(figures);
    f.mayChangeTax = k.mayChangeTax;
    out.push_back(std::move(f));
}
template <char T>
void add(const FindingKind& k, FindingSink& out, int instance, FormLine<T> l, std::string figures = {}) {
    // The form is taken from the instance and not from l.kind, so the line must belong to the kind
    // of that instance.
    add(k, out, instance, l.field, std::move(figures), l.line);
}

char status() { return chr(F::FilingStatus); }
bool married() { return status() == '2' || status() == '3'; }

// The value a field holds, written as the review writes figures.
std::string heldText(const FieldDef& f) {
    const Value* v = valueOf(f);
    if (!v) return "";
    if (f.type == 'I') return std::to_string(v->integer);
    if (f.type == 'A' || f.type == 'B' || f.type == 'Y') return trimmedText(v->text);
    return money(v->number);
}

// A field that says nothing: blank, not overridden and not supported. One-character codes
// (whose copy it is, a method number) are left out, and so are the protected lines, which the
// program fills (a calculation, the heading of a list); a yes/no box counts however it is
// protected, since the filing status opens and closes the boxes of Schedule R.
bool saysNothing(const FieldDef& f) {
    // Tested before the value and the protection, so a line typed over or supported by another
    // form counts as content even when it holds zero.
    if (overrideOf(f) == 'Y' || linkOf(f) != 0) return false;
    const Value* v = valueOf(f);
    // True here means that the field is passed over, not that it is empty: a one-character code or
    // a filled protected line cannot by itself make a copy count as used.
    if (!v || f.type == 'B' || (f.protectFlag == 'Y' && f.type != 'Y')) return true;
    switch (f.type) {
        case 'A': return trimmedText(v->text).empty();
        // An answer of N is an entry too; only an unanswered box says nothing.
        case 'Y': return v->text[0] != 'Y' && v->text[0] != 'N';
        case 'I': return v->integer == 0;
        default: return v->number == 0;
    }
}

// ---- overridden lines ----

void overriddenLines(const FindingKind& k, FindingSink& out) {
    // Starts at 0, unlike the walks over attached copies, so that the lines typed over on the Form
    // 1040 are found as well.
    for (int i = 0; i <= openReturn().table.lastInstance && i < MaxInstances; ++i) {
        if (!validInstance(i)) continue;
        const int kind = openReturn().table.rec[i].kind;
        makeCurrent(kind, i);
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n) {
            const FieldDef& f = FormFields[kind][n];
            if (overrideOf(f) != 'Y' || !valueOf(f)) continue;
            std::string figures = "typed " + heldText(f);
            // Without the traced run of reviewReturn there is no calculated figure to rely on, and
            // the finding gives only what was typed.
            if (CalculationTraced) {
                const TraceStep* step = stepOfField(i, n);
                // The step must have been held back by the override itself; its value is then what
                // the calculation would have stored. With 500 typed and 450 calculated, the
                // finding names both figures.
                if (step && step->heldBack && step->overridden)
                    figures += "; the calculation gives " + (f.type == 'I' ? std::to_string(static_cast<int>(step->value))
                                                                            : money(step->value));
            }
            add(k, out, i, n, figures);
        }
    }
}

// ---- missing entries ----

void taxpayerName(const FindingKind& k, FindingSink& out) {
    // At most one finding: the last name is looked at only when the first name is there.
    if (blank(F::FirstName)) add(k, out, 0, F::FirstName);
    else if (blank(F::LastName)) add(k, out, 0, F::LastName);
}
void taxpayerNumber(const FindingKind& k, FindingSink& out) {
    if (blank(F::SocialSecurityNumber)) add(k, out, 0, F::SocialSecurityNumber);
}
void spouseName(const FindingKind& k, FindingSink& out) {
    // Joint returns only. On a separate return separateSpouseName asks for the full name instead.
    if (status() == '2' && blank(F::SpouseFirstName)) add(k, out, 0, F::SpouseFirstName);
}
void spouseNumber(const FindingKind& k, FindingSink& out) {
    if (married() && blank(F::SpouseSocialSecurityNumber)) add(k, out, 0, F::SpouseSocialSecurityNumber);
}
void filingStatus(const FindingKind& k, FindingSink& out) {
    // A blank status falls outside the range as well and is reported.
    if (status() < '1' || status() > '5') add(k, out, 0, F::FilingStatus);
}
void separateSpouseName(const FindingKind& k, FindingSink& out) {
    if (status() == '3' && blank(F::SpouseFullName)) add(k, out, 0, F::SpouseFullName);
}

void dependentNames(const FindingKind& k, FindingSink& out) {
    const int living = intVal(F::ChildrenLivingWithYou);
    if (living > 0 && blank(F::ChildrenLivingWithYouNames))
        add(k, out, 0, F::ChildrenLivingWithYouNames, std::to_string(living) + " counted on line 6c");
    const int away = intVal(F::ChildrenNotLivingWithYou);
    if (away > 0 && blank(F::ChildrenNotLivingWithYouNames))
        add(k, out, 0, F::ChildrenNotLivingWithYouNames, std::to_string(away) + " counted on line 6d");
    const int others = intVal(F::OtherDependents);
    if (others > 0 && !returnHolds(KindWS2))
        add(k, out, 0, F::OtherDependents, std::to_string(others) + " counted on line 6e, none listed");
    forEachCopy(KindWS2, [&](int i) {
        if (blank(ws2::Name)) add(k, out, i, ws2::Name, "a dependent counted on line 6e");
    });
}

void w2Employer(const FindingKind& k, FindingSink& out) {
    forEachCopy(KindWS1, [&](int i) {
        if (blank(ws1::EmployerName)) add(k, out, i, ws1::EmployerName);
    });
}
void w2Withholding(const FindingKind& k, FindingSink& out) {
    forEachCopy(KindWS1, [&](int i) {
        const double wages = amt(ws1::Wages) + amt(ws1::OtherCompensation);
        const double withheld = amt(ws1::FederalTaxWithheld);
        // The first test keeps a W-2 with nothing withheld out even if its wages are negative.
        // Withholding equal to the wages passes; 50 withheld on wages of 0 is reported.
        if (withheld > 0 && withheld > wages)
            add(k, out, i, ws1::FederalTaxWithheld, "withheld " + money(withheld) + ", wages " + money(wages));
    });
}
void businessName(const FindingKind& k, FindingSink& out) {
    forEachCopy(KindC, [&](int i) {
        if (blank(sch_c::BusinessName)) add(k, out, i, sch_c::BusinessName);
    });
}
void principalBusiness(const FindingKind& k, FindingSink& out) {
    forEachCopy(KindC, [&](int i) {
        if (blank(sch_c::PrincipalBusiness)) add(k, out, i, sch_c::PrincipalBusiness);
    });
}

// Looks at attached copies only, so an empty Form 1040 is not reported here.
void emptyCopies(const FindingKind& k, FindingSink& out) {
    for (int i = 1; i <= openReturn().table.lastInstance && i < MaxInstances; ++i) {
        if (!validInstance(i)) continue;
        const int kind = openReturn().table.rec[i].kind;
        makeCurrent(kind, i);
        bool nothing = true;
        // Stops at the first field that says something, which settles the answer for the copy.
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields && nothing; ++n)
            nothing = saysNothing(FormFields[kind][n]);
        if (nothing) add(k, out, i, -1);
    }
}

// The three worksheets that depreciate one property each, by their lines.
struct PropertyLines {
    // The kind must be the one the three lines belong to: the checks bring in copies of this kind
    // and then read these lines from memory.
    FormKind kind;
    Count month, year;
    Text method;
};
// Both checks below walk this table, so a further worksheet with these lines needs only a row
// here.
constexpr PropertyLines Properties[] = {
    {KindWS7, ws7::MonthPlaced, ws7::YearPlaced, ws7::Method},
    {KindWS12, ws12::MonthPlaced, ws12::YearPlaced, ws12::Method},
    {KindWS13, ws13::MonthPlaced, ws13::YearPlaced, ws13::Method},
};
void placedInService(const FindingKind& k, FindingSink& out) {
    for (const PropertyLines& p : Properties)
        forEachCopy(p.kind, [&](int i) {
            // One finding per copy at most: the year is looked at only when a month is given. Zero
            // and negative numbers count as not given.
            if (intVal(p.month) <= 0) add(k, out, i, p.month);
            else if (intVal(p.year) <= 0) add(k, out, i, p.year);
        });
}
void depreciationMethod(const FindingKind& k, FindingSink& out) {
    for (const PropertyLines& p : Properties)
        forEachCopy(p.kind, [&](int i) {
            if (blank(p.method)) add(k, out, i, p.method);
        });
}

// ---- contradictions ----

int scheduleG() { return findCopy(KindG, 1); }

void averagingEligibility(const FindingKind& k, FindingSink& out) {
    if (!returnHolds(KindG)) return;
    // An N and an unanswered question are reported alike.
    if (!yes(sch_g::CitizenAllFourYears)) add(k, out, scheduleG(), sch_g::CitizenAllFourYears);
}
void averagingBaseYears(const FindingKind& k, FindingSink& out) {
    if (!returnHolds(KindG)) return;
    // Reports the first base year that is zero and stops. With 20,000 for 1982 and nothing for
    // 1983 and 1984, only 1983 is named. An entered zero cannot be told from a blank.
    for (Amount year : {sch_g::TaxableIncome1982, sch_g::TaxableIncome1983, sch_g::TaxableIncome1984})
        if (amt(year) == 0) {
            add(k, out, scheduleG(), year);
            return;
        }
}

bool disabilityAnswered() {
    // The boxes that speak of a disability; the ones that speak only of age are left to
    // agesDisagree.
    for (YesNo box : {sch_r::SingleDisabled, sch_r::JointOneDisabled, sch_r::JointBothDisabled,
                      sch_r::JointOne65OtherDisabled, sch_r::SeparateDisabled})
        if (yes(box)) return true;
    return false;
}
void elderlyCreditBasis(const FindingKind& k, FindingSink& out) {
    if (!returnHolds(KindR)) return;
    // The spouse's age counts only on a joint return.
    const bool aged = yes(F::YouOver65) || (status() == '2' && yes(F::SpouseOver65));
    if (!aged && !disabilityAnswered()) add(k, out, findCopy(KindR, 1), -1);
}

void careWithoutPerson(const FindingKind& k, FindingSink& out) {
    if (!returnHolds(Kind2441)) return;
    // Expenses must be present, so a Form 2441 that is merely attached gives no finding.
    if (amt(f2441::ExpensesPaid) > 0 && intVal(f2441::QualifyingPersons) <= 0)
        add(k, out, findCopy(Kind2441, 1), f2441::QualifyingPersons,
            "expenses " + money(amt(f2441::ExpensesPaid)));
}

void iraOverCompensation(const FindingKind& k, FindingSink& out) {
    // The deduction is measured against compensation less the Keogh amount. Compensation of 10,000
    // with a Keogh of 9,000 leaves 1,000, so an IRA deduction of 2,000 is reported.
    const double you = amt(F::CompensationYou) - amt(F::KeoghYou);
    if (amt(F::IraYou) > 0 && amt(F::IraYou) > you)
        add(k, out, 0, F::IraYou, "deduction " + money(amt(F::IraYou)) + ", compensation " + money(you));
    const double spouse = amt(F::CompensationSpouse) - amt(F::KeoghSpouse);
    // Differs from the taxpayer's test above: a spouse with no compensation at all is passed over,
    // whatever the deduction.
    if (amt(F::IraSpouse) > 0 && amt(F::CompensationSpouse) > 0 && amt(F::IraSpouse) > spouse)
        add(k, out, 0, F::IraSpouse, "deduction " + money(amt(F::IraSpouse)) + ", compensation " + money(spouse));
}

// The taxable benefits of line 21b against what the 1985 worksheet makes of line 21a and the
// other income, to the cent as the line holds it.
void benefitsWorksheet(const FindingKind& k, FindingSink& out) {
    // Passes only when there are neither benefits nor a taxable amount; a taxable amount typed
    // without any benefits still goes to the comparison.
    if (amt(F::SocialSecurityTotal) <= 0 && amt(F::SocialSecurityTaxable) == 0) return;
    // Both figures are brought to single precision, the precision amounts are stored in, so that
    // rounding in the store does not show up as a difference.
    const float worksheet = static_cast<float>(taxableBenefitsWorksheet());
    const float typed = static_cast<float>(amt(F::SocialSecurityTaxable));
    // Half a cent of tolerance: figures that agree to the cent give no finding.
    if (std::fabs(static_cast<double>(typed) - worksheet) < 0.005) return;
    add(k, out, 0, F::SocialSecurityTaxable, "typed " + money(typed) + "; the worksheet gives " + money(worksheet));
}

// ---- figures that look like slips ----

// The amounts of a W-2 compared across the copies: one a hundred times the same line of every
// other copy is most likely cents typed as dollars.
void centsAsDollars(const FindingKind& k, FindingSink& out) {
    constexpr Amount lines[] = {ws1::Wages, ws1::FederalTaxWithheld, ws1::FicaWithheld, ws1::StateTaxWithheld};
    constexpr int Lines = sizeof lines / sizeof lines[0];
    struct Copy {
        int instance;
        double v[Lines];
    };
    // The figures are gathered first because only one copy of the W-2 is in memory at a time,
    // while the comparison needs them all side by side.
    std::vector<Copy> copies;
    forEachCopy(KindWS1, [&](int i) {
        Copy c{i, {}};
        for (int l = 0; l < Lines; ++l) c.v[l] = amt(lines[l]);
        copies.push_back(c);
    });
    for (int l = 0; l < Lines; ++l)
        for (const Copy& c : copies) {
            double largestOther = 0;
            // Without this flag a lone W-2 would be compared with zero, and any amount on it would
            // pass the test below.
            bool othersHold = false;
            for (const Copy& o : copies) {
                if (o.instance == c.instance) continue;
                // Blank lines of other W-2s are no measure and are left out.
                if (o.v[l] <= 0) continue;
                othersHold = true;
                largestOther = o.v[l] > largestOther ? o.v[l] : largestOther;
            }
            // Reaching a hundred times the largest of the others means reaching it for each of
            // them. 1,250,000 is reported against 12,000, since 100 times that is 1,200,000, but
            // not once another W-2 shows 13,000, which asks for 1,300,000.
            if (othersHold && c.v[l] >= 100 * largestOther)
                add(k, out, c.instance, lines[l], money(c.v[l]) + " against " + money(largestOther) + " on the other W-2s");
        }
}

// 2,000,000 qualifies; 2,500,000 does not, as it leaves 500,000. The lower bound keeps zero out,
// whose remainder is zero as well.
bool roundMillion(double v) { return v >= 1e6 && std::fmod(v, 1e6) == 0; }
void millionWages(const FindingKind& k, FindingSink& out) {
    // Only wages without a supporting form are tested here. A supported line is a total, which can
    // reach a round million without any slip, and the W-2s are tested one by one below.
    for (Amount line : {F::WagesYou, F::WagesSpouse})
        if (!isSupported(line) && roundMillion(amt(line))) add(k, out, 0, line, "wages " + money(amt(line)));
    forEachCopy(KindWS1, [&](int i) {
        if (roundMillion(amt(ws1::Wages))) add(k, out, i, ws1::Wages, "wages " + money(amt(ws1::Wages)));
    });
}

// Each box of Schedule R says how old each spouse is; the age boxes of line 6 must say the same.
void agesDisagree(const FindingKind& k, FindingSink& out) {
    if (!returnHolds(KindR)) return;
    // A blank age box and an N both count as under 65.
    const int you = yes(F::YouOver65) ? 1 : 0;
    const int spouse = yes(F::SpouseOver65) ? 1 : 0;
    struct Box {
        YesNo box;
        int aged;  // of the people the box speaks of, how many are 65 or over; -1 one of two
        bool joint;
    };
    constexpr Box boxes[] = {
        {sch_r::Single65, 1, false},         {sch_r::SingleDisabled, 0, false},
        {sch_r::JointBoth65, 2, true},       {sch_r::JointOneDisabled, 0, true},
        {sch_r::JointBothDisabled, 0, true}, {sch_r::JointOne65OtherDisabled, -1, true},
        {sch_r::JointOne65OtherNot, -1, true}, {sch_r::Separate65, 1, false},
        {sch_r::SeparateDisabled, 0, false},
    };
    const int instance = findCopy(KindR, 1);
    for (const Box& b : boxes) {
        if (!yes(b.box)) continue;
        const int aged = b.joint ? you + spouse : you;
        const int want = b.aged < 0 ? 1 : b.aged;
        if (aged != want) {
            add(k, out, instance, b.box,
                std::string("line 6a 65 or over ") + (you ? "Y" : "blank") +
                    (b.joint ? std::string(", line 6b 65 or over ") + (spouse ? "Y" : "blank") : std::string()));
            // The first checked box that disagrees ends the check, so there is at most one
            // finding.
            return;
        }
    }
}

using G = FindingGroup;

// Each row gives the name findingsOfKind looks up, the group, the check, the sentence shown and
// whether the tax may change. Findings come out in the order of the rows, so keeping the rows of a
// group together keeps its findings together.
const std::vector<FindingKind> Kinds = {
    {"overridden-line", G::Overridden, overriddenLines, "The line is typed over the calculation.", true},

    {"taxpayer-name", G::Missing, taxpayerName, "Your name is missing.", false},
    {"taxpayer-ssn", G::Missing, taxpayerNumber, "Your social security number is missing.", false},
    {"spouse-name", G::Missing, spouseName, "Your spouse's name is missing on a joint return.", false},
    {"spouse-ssn", G::Missing, spouseNumber, "Your spouse's social security number is missing.", false},
    {"filing-status", G::Missing, filingStatus, "The filing status (1 to 5) is not given.", true},
    {"separate-spouse-name", G::Missing, separateSpouseName,
     "Married filing separately: your spouse's full name on line 3 is missing.", false},
    {"dependent-names", G::Missing, dependentNames, "Dependents are counted without their names.", false},
    {"w2-employer", G::Missing, w2Employer, "A W-2 names no employer.", false},
    {"w2-withholding", G::Missing, w2Withholding, "A W-2 withholds more federal tax than its wages.", true},
    {"business-name", G::Missing, businessName, "A Schedule C names no business.", false},
    {"principal-business", G::Missing, principalBusiness,
     "A Schedule C gives no principal business or profession.", false},
    {"empty-copy", G::Missing, emptyCopies, "An attached form holds nothing.", false},
    {"placed-in-service", G::Missing, placedInService,
     "A depreciation worksheet gives no date placed in service.", true},
    {"depreciation-method", G::Missing, depreciationMethod, "A depreciation worksheet gives no method.", true},

    {"averaging-eligibility", G::Contradiction, averagingEligibility,
     "Schedule G is used, but the eligibility question is not answered Y.", true},
    {"averaging-base-years", G::Contradiction, averagingBaseYears,
     "Schedule G is used with a base year's taxable income left blank.", true},
    {"elderly-credit-basis", G::Contradiction, elderlyCreditBasis,
     "Schedule R is used, but you are not 65 or over and no disability box is checked.", true},
    {"care-without-person", G::Contradiction, careWithoutPerson,
     "Form 2441 has care expenses but no qualifying person.", true},
    {"ira-over-compensation", G::Contradiction, iraOverCompensation,
     "The IRA deduction is more than the compensation it may come from.", true},
    {"benefits-worksheet", G::Contradiction, benefitsWorksheet,
     "The taxable social security benefits differ from the 1985 benefits worksheet.", true},

    {"cents-as-dollars", G::Slip, centsAsDollars,
     "A W-2 amount is a hundred times the same line of the other W-2s: cents typed as dollars?", true},
    {"round-million-wages", G::Slip, millionWages, "Wages of exactly a round million: a slip?", true},
    {"ages-disagree", G::Slip, agesDisagree, "The age boxes of line 6 and the box checked on Schedule R disagree.",
     true},
};

std::vector<Finding> runChecks() {
    // The checks bring one copy after another into memory; this puts back the ones that were there
    // when the function returns.
    const KeepResidentCopies keep;
    FindingSink out;
    for (const FindingKind& k : Kinds) {
        k.check(k, out);
    }
    return out;
}

}  // namespace

const char* findingGroupTitle(FindingGroup group) {
    switch (group) {
        case FindingGroup::Overridden: return "Overridden lines";
        case FindingGroup::Missing: return "Missing entries";
        case FindingGroup::Contradiction: return "Contradictions";
        case FindingGroup::Slip: return "Figures that look like slips";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

const std::vector<FindingKind>& findingKinds() { return Kinds; }

// Recalculates the return before checking it, so its stored figures may change. Use
// reviewAsItStands to leave them alone.
std::vector<Finding> reviewReturn(TaxReturn& r) {
    // Must come first: the checks take no return of their own and read openReturn().
    const ReturnInUse use(r);
    {
        // The recalculation moves through every instance. The inner block puts the copies back
        // once tracing has ended and before the checks start.
        const KeepResidentCopies keep;
        traceBegin();
        // The result is not looked at: a return that did not settle is reviewed with the figures
        // of its last pass.
        recalcEveryInstance(r);
        traceEnd();
    }
    // Raised only once the trace is complete, and lowered again so that a later check without a
    // traced run does not quote figures from this one.
    CalculationTraced = true;
    std::vector<Finding> findings = runChecks();
    CalculationTraced = false;
    return findings;
}

// Checks the stored figures without recalculating, so an overridden line shows what was typed but
// not what the calculation gives.
std::vector<Finding> reviewAsItStands() { return runChecks(); }

// Runs a single check without recalculating; a name that is not in the table gives an empty list.
std::vector<Finding> findingsOfKind(const char* name) {
    const KeepResidentCopies keep;
    FindingSink out;
    for (const FindingKind& k : Kinds)
        if (std::strcmp(k.name, name) == 0) {
            k.check(k, out);
        }
    return out;
}

std::string findingPlace(const Finding& f) {
    std::string t = trimmedText(f.form.c_str()) + " " + std::to_string(f.copy);
    if (!f.lineRef.empty()) t += ", line " + f.lineRef;
    if (!f.caption.empty()) t += (f.lineRef.empty() ? ", " : " ") + f.caption;
    return t;
}

std::string findingText(const Finding& f) {
    return findingPlace(f) + ": " + f.sentence + (f.figures.empty() ? "" : " (" + f.figures + ")");
}

// The first line may have another width than the rest, which leaves room for a heading or an
// indent. Blank text gives no lines.
std::vector<std::string> wrapWords(const std::string& text, int width, int laterWidth) {
    std::vector<std::string> lines;
    std::string rest = trimmedText(text.c_str());
    while (!rest.empty()) {
        // At least one character per line, since a width of zero or less would take nothing from
        // the text and the loop would not end.
        const size_t room = static_cast<size_t>(std::max(1, lines.empty() ? width : laterWidth));
        if (rest.size() <= room) {
            lines.push_back(rest);
            break;
        }
        // The search includes the position just past the line, so a word that fits exactly stays
        // whole: at width 5, "hello world" breaks after "hello".
        size_t at = rest.rfind(' ', room);
        // A word longer than the line is cut at the width.
        if (at == std::string::npos || at == 0) at = room;
        lines.push_back(rest.substr(0, at));
        // Dropping the blanks at the break lets the next line start with a word.
        rest = trimmedText(rest.c_str() + at);
    }
    return lines;
}

const char* taxEffect(const Finding& f) { return f.mayChangeTax ? "may change the tax" : "does not change the tax"; }

// Counts findings, not kinds: two W-2s with the same trouble count as two.
int findingsChangingTax(const std::vector<Finding>& findings) {
    int n = 0;
    for (const Finding& f : findings) n += f.mayChangeTax ? 1 : 0;
    return n;
}
