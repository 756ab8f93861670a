// Households in the CSV form of the TAXSIM model: each record becomes a return built as the
// forms are filled in, computed until it settles, and its results are written as one row.
#include "files/TaxsimRecord.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "calc/BenefitsWorksheet.h"
#include "calc/EarnedIncomeCredit.h"
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "input/FieldRules.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/WorkFile.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/LineNames.h"
#include "screens/PageIndex.h"
#include "screens/ScreenLoader.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/A.h"
#include "screens/lines/B.h"
#include "screens/lines/C.h"
#include "screens/lines/D.h"
#include "screens/lines/SE.h"
#include "screens/lines/W.h"
#include "screens/lines/WS1.h"
#include "screens/Binding.h"

namespace F = f1040;

namespace {

constexpr const char* VariableNames[TaxsimVariables] = {
    "taxsimid", "year", "state", "mstat", "page", "sage", "depx", "dep13", "dep17", "dep18",
    "age1", "age2", "age3", "pwages", "swages", "psemp", "ssemp", "dividends", "intrec",
    "stcg", "ltcg", "otherprop", "nonprop", "pensions", "gssi", "ui", "pui", "sui",
    "transfers", "rentpaid", "proptax", "otheritem", "childcare", "mortgage", "scorp",
    "pbusinc", "pprofinc", "sbusinc", "sprofinc", "idtl", "mtr",
};

// The 1985 social security tax: 7.05% of the wages up to 39,600, from the employee and the
// employer alike.
constexpr double FicaRate = 0.0705;
constexpr double FicaWageBase = 39600;
// The step of the finite difference of the marginal rates: a multiple of the $50 width of the
// tax table's rows, so the table's rounding does not show in the rate.
constexpr double MarginalStep = 100;
// The work file is emptied for a new household once it holds this much: each new return's
// copies go after the old ones, so memory stays bounded without emptying it every time.
constexpr size_t WorkFileRoom = 1 << 20;
// Schedule B is due above this much interest or dividends.
constexpr double ScheduleBThreshold = 400;

int variableOf(std::string_view name) {
    for (int v = 0; v < TaxsimVariables; ++v)
        if (name == VariableNames[v]) return v;
    return -1;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// Calls `each` with every comma-separated cell of the line, trimmed; returns the count.
template <typename Each>
int forEachCell(std::string_view line, Each each) {
    int n = 0;
    for (;;) {
        const size_t comma = line.find(',');
        if (!each(n++, trim(line.substr(0, comma)))) return -1;
        if (comma == std::string_view::npos) return n;
        line.remove_prefix(comma + 1);
    }
}

// ---- The return of one household ----

// Why the last return built could not take a value ("" when it took every one).
thread_local std::string Refused;
// The taxpayer's W-2 of the return in memory (0 when there is none).
thread_local int TaxpayerW2 = 0;

// Every value of a household goes into the return here, checked as a typed value is: an
// amount, a count or a one-character code, by the type of the field.
void enterField(int kind, int field, double number, char code) {
    Value v = var(kind, field);
    switch (FormFields[kind][field].type) {
        case 'I': v.integer = static_cast<int16_t>(number); break;
        case 'B':
        case 'Y': v.text[0] = code; break;
        default: v.number = static_cast<float>(number);
    }
    if (std::memcmp(&v, &var(kind, field), sizeof v) == 0) return;  // what the new return holds
    const FieldRefusal refusal = setFieldValue(kind, field, v);
    if (refusal && Refused.empty())
        Refused = std::string(formFileCode(kind)) + " field " + std::to_string(field) + ": " + refusal.reason;
}
template <char T>
void enter(FormLine<T> line, double number) { enterField(line.kind, line.field, number, 0); }
template <char T>
void enterCode(FormLine<T> line, char code) { enterField(line.kind, line.field, 0, code); }

// The Ovride key on a line: only a calculated one switches, and its figure is then the user's.
template <char T>
void typeOver(FormLine<T> line) {
    if (markedCalculated(line.kind, line.field))
        overrideOf(FormFields[line.kind][line.field]) = 'Y';
    else if (Refused.empty())
        Refused = std::string(formFileCode(line.kind)) + " field " + std::to_string(line.field) +
                  ": the line is not calculated, so it cannot be overridden";
}

// A copy of `kind` attached to the Form 1040 line, as the Supp key attaches it; it is left
// the resident copy of its kind, so its lines can be entered.
template <char T>
void attach(int kind, FormLine<T> line) {
    const int index = addInstance(kind, 0, line.field);
    makeCurrent(kind, index);
}

// A filer whom another taxpayer may claim as a dependent (mstat 8) files as a single person,
// never a head of household, and itemizes: Schedule A line 26 is typed over with the amount
// of the form's special rule (dependentLine26).
bool dependentFiler(const TaxsimInput& in) { return in.value[TsMstat] == 8; }

char filingStatusOf(const TaxsimInput& in) {
    switch (static_cast<int>(in.value[TsMstat])) {
        case 2: return '2';
        case 3: return '4';
        case 6: return '3';
        case 8: return '1';
        default: return in.value[TsDepx] > 0 ? '4' : '1';
    }
}

// The social security tax a W-2 shows withheld from the wages, in cents.
double ficaWithheld(double wages) { return std::round(FicaRate * std::min(wages, FicaWageBase) * 100) / 100; }

void enterW2(Amount line, char owner, double wages) {
    attach(KindWS1, line);
    if (owner == '1') TaxpayerW2 = copiesOf(KindWS1).residentCopy;
    enterCode(ws1::Owner, owner);
    enter(ws1::Wages, wages);
    enter(ws1::FicaWithheld, ficaWithheld(wages));
}

void enterBusiness(char owner, double profit) {
    attach(KindC, F::BusinessIncome);
    enterCode(sch_c::Owner, owner);
    enter(sch_c::GrossReceipts, profit);
    attach(KindSE, F::SelfEmploymentTax);
    enterCode(sch_se::Owner, owner);
}

// A gain in the gain column of its line, a loss in the loss column.
void enterGain(Amount lossColumn, Amount gainColumn, double amount) {
    enter(amount < 0 ? lossColumn : gainColumn, amount);
}

// The return of the last household back to the new return of menu choice 1. Only the kinds it
// held a copy of are blanked: a kind without a copy is neither entered nor computed, and what
// it shares with another form is blanked with that form. The work file is emptied, so it never
// grows past a bound with the records.
void startHousehold() {
    blankUsedKinds(openReturn());
    size_t stored = 0;
    if (workFileImage(&stored) && stored > WorkFileRoom) createWorkFile();
    startNewReturnTable();
}

void attachScheduleW(const TaxsimInput& in, double wagesYou);

void buildReturn(const TaxsimInput& in) {
    const double* v = in.value;
    Refused.clear();
    startHousehold();
    const char status = filingStatusOf(in);
    enterCode(F::FilingStatus, status);
    if (v[TsPage] >= 65) enterCode(F::YouOver65, 'Y');
    if (status == '2') {
        enterCode(F::ExemptSpouse, 'Y');
        if (v[TsSage] >= 65) enterCode(F::SpouseOver65, 'Y');
    }
    enter(F::ChildrenLivingWithYou, v[TsDepx]);
    enter(F::FullyTaxablePensions, v[TsPensions]);
    enter(F::UnemploymentTotal, v[TsUi] + v[TsPui] + v[TsSui]);
    enter(F::SocialSecurityTotal, v[TsGssi]);
    enter(F::OtherIncome, v[TsOtherprop] + v[TsNonprop]);
    if (v[TsIntrec] > ScheduleBThreshold || v[TsDividends] > ScheduleBThreshold) {
        attach(KindB, F::InterestIncome);
        enter(sch_b::OtherInterest, v[TsIntrec]);
        enter(sch_b::DividendIncome, v[TsDividends]);
    } else {
        enter(F::InterestIncome, v[TsIntrec]);
        enter(F::Dividends, v[TsDividends]);
    }
    if (v[TsStcg] != 0 || v[TsLtcg] != 0) {
        attach(KindD, F::CapitalGain);
        enterGain(sch_d::ShortTermLoss, sch_d::ShortTermGain, v[TsStcg]);
        enterGain(sch_d::LongTermLoss, sch_d::LongTermGain, v[TsLtcg]);
    }
    if (dependentFiler(in) || v[TsProptax] > 0 || v[TsOtheritem] > 0 || v[TsMortgage] > 0) {
        attach(KindA, F::ItemizedDeductions);
        enter(sch_a::RealEstateTaxes, v[TsProptax]);
        enter(sch_a::OtherTaxes, v[TsOtheritem]);
        enter(sch_a::MortgageInterestInstitutions, v[TsMortgage]);
        // Its figure is typed once the schedule's own lines are settled (settle).
        if (dependentFiler(in)) typeOver(sch_a::ItemizedDeductions);
    }
    if (v[TsChildcare] > 0) {
        attach(Kind2441, F::ChildCareCredit);
        enter(f2441::QualifyingPersons, v[TsDep13]);
        enter(f2441::ExpensesPaid, v[TsChildcare]);
    }
    TaxpayerW2 = 0;
    const double wagesYou = v[TsPwages];
    if (wagesYou != 0) enterW2(F::WagesYou, '1', wagesYou);
    if (v[TsSwages] != 0) enterW2(F::WagesSpouse, '2', v[TsSwages]);
    if (v[TsPsemp] != 0) enterBusiness('1', v[TsPsemp]);
    if (v[TsSsemp] != 0) enterBusiness('2', v[TsSsemp]);
    attachScheduleW(in, wagesYou);
}

// Schedule W when both of a married couple filing jointly have earned income.
void attachScheduleW(const TaxsimInput& in, double wagesYou) {
    const double* v = in.value;
    if (filingStatusOf(in) == '2' && !returnHolds(KindW) && v[TsSwages] + v[TsSsemp] > 0 && wagesYou + v[TsPsemp] > 0)
        attach(KindW, F::MarriedCoupleDeduction);
}

// The taxpayer's wages of the return in memory raised by `more`, as a W-2 typed over would
// raise them: the figures are those of the household built with the higher wages.
void raiseWages(const TaxsimInput& in, double more) {
    const double wages = in.value[TsPwages] + more;
    if (TaxpayerW2 > 0) {
        makeCurrent(KindWS1, TaxpayerW2);
        enter(ws1::Wages, wages);
        enter(ws1::FicaWithheld, ficaWithheld(wages));
    } else {
        enterW2(F::WagesYou, '1', wages);
    }
    attachScheduleW(in, wages);
}

// The figures of one computation of the household.
struct Figures {
    double incomeTax = 0;  // lines 50 and 52 less the earned income credit of line 59
    double fica = 0;       // employee and employer social security tax and the self-employment tax
    double employeeFica = 0;
};

double ficaOn(double wages) { return FicaRate * std::min(std::max(wages, 0.0), FicaWageBase); }

// Schedule A line 26 of a dependent with unearned income, in cents: line 24 less line 25, but
// below 0 by the unused zero bracket amount when line 25 is larger. The unused amount is what
// the itemized deductions leave of the zero bracket amount, reduced by the earned income; it
// is added to the income (the 1985 rule for a dependent's zero bracket amount).
double dependentLine26(double totalDeductions, double zeroBracket, double earnedIncome) {
    const double unused = positivePart(positivePart(zeroBracket - totalDeductions) - positivePart(earnedIncome));
    return std::round((positivePart(totalDeductions - zeroBracket) - unused) * 100) / 100;
}

// A dependent filer's line 26 typed from the settled Schedule A and the earned income (wages
// and self-employment income), and the return settled again when that changed it.
void typeDependentLine26(const TaxsimInput& in, double extraWages) {
    const double earned = in.value[TsPwages] + extraWages + in.value[TsPsemp];
    const double line26 = dependentLine26(amt(sch_a::TotalDeductions), amt(sch_a::ZeroBracketAmount), earned);
    if (static_cast<float>(line26) == amt(sch_a::ItemizedDeductions)) return;
    enter(sch_a::ItemizedDeductions, line26);
    recalcEveryInstance(openReturn());
}

// Computes the return in memory until it settles, with the benefits worksheet for line 21b,
// and takes its figures; `extraWages` are the taxpayer's wages above the household's.
Figures settle(const TaxsimInput& in, double extraWages) {
    recalcEveryInstance(openReturn());
    makeCurrent(Kind1040, 0);
    if (in.value[TsGssi] > 0) {
        enter(F::SocialSecurityTaxable, taxableBenefitsWorksheet());
        recalcEveryInstance(openReturn());
    }
    if (dependentFiler(in)) typeDependentLine26(in, extraWages);
    // Line 59 is typed on the form: the household's credit is worked out as its worksheet
    // does, from the settled adjusted gross income, which the credit does not change.
    const double credit = earnedIncomeCreditWorksheet();
    if (credit > 0 || amt(F::EarnedIncomeCredit) != 0) {
        enter(F::EarnedIncomeCredit, std::round(credit * 100) / 100);
        recalcEveryInstance(openReturn());
    }
    Figures f;
    f.incomeTax = amt(F::TaxLessAllCredits) + amt(F::MinimumTax) - amt(F::EarnedIncomeCredit);
    const double employee = ficaOn(in.value[TsPwages] + extraWages) + ficaOn(in.value[TsSwages]);
    f.employeeFica = employee + amt(F::SelfEmploymentTax);
    f.fica = 2 * employee + amt(F::SelfEmploymentTax);
    return f;
}

// ---- Output ----

void appendNumber(std::string* out, double value) {
    char text[48];
    const double rounded = std::round(value * 100) / 100;
    const auto end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 2).ptr;
    out->append(text, end);
}

void appendCell(std::string* out, double value) {
    out->push_back(',');
    appendNumber(out, value);
}

void appendInteger(std::string* out, double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(value)).ptr;
    out->append(text, end);
}

// A field's value as a cell: amounts with cents, counts whole, texts as they stand (quoted
// where they hold a comma or a quote).
void appendField(std::string* out, int kind, int field) {
    const FieldDef& f = FormFields[kind][field];
    out->push_back(',');
    switch (f.type) {
        case 'I': appendInteger(out, valueOf(f)->integer); return;
        case 'A':
        case 'B':
        case 'Y': {
            std::string_view t(valueOf(f)->text, f.type == 'A' ? strnlen(valueOf(f)->text, fieldTextWidth(f)) : 1);
            while (!t.empty() && (t.back() == ' ' || t.back() == 0)) t.remove_suffix(1);
            if (t.find_first_of(",\"") == std::string_view::npos) {
                out->append(t);
                return;
            }
            out->push_back('"');
            for (char c : t) {
                if (c == '"') out->push_back('"');
                out->push_back(c);
            }
            out->push_back('"');
            return;
        }
        default: appendNumber(out, valueOf(f)->number);
    }
}

// The v-columns the 1985 return gives, by their names in the model.
enum DetailColumn { V10, V11, V12, V13, V14, V17, V18, V19, V24, V25, V27, V28, V29, DetailColumns };
constexpr const char* DetailNames[DetailColumns] = {"v10", "v11", "v12", "v13", "v14", "v17", "v18",
                                                    "v19", "v24", "v25", "v27", "v28", "v29"};

void detail(double* d, const Figures& f) {
    // A dependent filer's line 26 may be below 0: the deductions are itemized all the same.
    const bool itemizes = returnHolds(KindA) && amt(F::ItemizedDeductions) != 0;
    d[V10] = amt(F::AdjustedGrossIncome);
    d[V11] = amt(F::UnemploymentTaxable);
    d[V12] = amt(F::SocialSecurityTaxable);
    d[V13] = openReturn().computed.zeroBracketAmount;
    d[V14] = amt(F::ExemptionDeduction);
    d[V17] = itemizes ? amt(sch_a::TotalDeductions) : 0;
    // Taxable income as the model counts it, after the zero bracket amount, which the 1985
    // form's line 37 leaves inside the tax table and the rate schedules.
    d[V18] = positivePart(amt(F::TaxableIncome) - openReturn().computed.zeroBracketAmount);
    d[V19] = amt(F::Tax);
    d[V24] = amt(F::ChildCareCredit);
    d[V25] = amt(F::EarnedIncomeCredit);
    d[V27] = amt(F::MinimumTax);
    d[V28] = amt(F::TaxAndAdditionalTaxes);
    d[V29] = f.fica;
}

bool wholeNumber(double v) { return v == std::floor(v); }

// What keeps a record from being computed, or "".
std::string refusal(const TaxsimInput& in) {
    const double* v = in.value;
    if (v[TsYear] != 1985)
        return "year " + std::to_string(static_cast<long long>(v[TsYear])) + ": only 1985 is computed";
    const double m = v[TsMstat];
    if (!(m == 1 || m == 2 || m == 3 || m == 6 || m == 8))
        return "mstat " + std::to_string(static_cast<long long>(m)) +
               ": not 1 single, 2 joint, 3 head of household, 6 separate or 8 a dependent filer";
    if (m == 8 && v[TsDepx] != 0) return "depx: a dependent filer (mstat 8) claims no dependents of his or her own";
    for (int c : {TsPage, TsSage, TsDepx, TsDep13, TsDep17, TsDep18, TsAge1, TsAge2, TsAge3})
        if (v[c] < 0 || !wholeNumber(v[c]) || v[c] > 999)
            return std::string(VariableNames[c]) + " must be a whole number from 0 to 999";
    for (int c : {TsPwages, TsSwages, TsDividends, TsIntrec, TsPensions, TsGssi, TsUi, TsPui, TsSui,
                  TsTransfers, TsRentpaid, TsProptax, TsOtheritem, TsChildcare, TsMortgage})
        if (v[c] < 0) return std::string(VariableNames[c]) + " cannot be negative";
    for (int c : {TsScorp, TsPbusinc, TsPprofinc, TsSbusinc, TsSprofinc})
        if (v[c] != 0) return std::string(VariableNames[c]) + ": the 1985 forms have no line for it";
    if (m != 2 && (v[TsSwages] != 0 || v[TsSsemp] != 0))
        return "swages and ssemp are a spouse's: only a joint return (mstat 2) has one";
    if (v[TsChildcare] > 0 && v[TsDep13] == 0)
        return "childcare needs the qualifying persons in dep13";
    if (v[TsMtr] != 0 && v[TsMtr] != 11) return "mtr: only the rate on the taxpayer's wages (11) is computed";
    if (v[TsIdtl] != 0 && v[TsIdtl] != 1 && v[TsIdtl] != 2) return "idtl must be 0, 1 or 2";
    for (int c = 0; c < TaxsimVariables; ++c)
        if (std::fabs(v[c]) > 1e9) return std::string(VariableNames[c]) + " is beyond what a return holds";
    return "";
}

void appendStart(std::string* out, const TaxsimInput& in) {
    out->append(in.id);
    out->push_back(',');
    appendInteger(out, in.value[TsYear]);
    out->push_back(',');
    appendInteger(out, in.value[TsState]);
}

// The rest of a row whose figures cannot be given: its cells after the first `written` empty.
void appendEmptyCells(std::string* out, const TaxsimColumns& columns, size_t written) {
    const size_t cells = 10 + (columns.detail ? DetailColumns : 0) + columns.extra.size();
    out->append(cells - written, ',');
    out->push_back('\n');
}

void appendExtraColumns(std::string* out, const TaxsimColumns& columns);

}  // namespace

void appendUnreadRow(const std::string& id, const TaxsimColumns& columns, std::string* out) {
    out->append(id.find_first_of(",\"") == std::string::npos ? id : "");
    appendEmptyCells(out, columns, 1);
}

bool readTaxsimHeader(std::string_view line, TaxsimColumns* columns, std::string* error) {
    columns->inputVariable.clear();
    std::string unknown, twice;
    bool seen[TaxsimVariables] = {};
    forEachCell(line, [&](int, std::string_view name) {
        std::string lower(name);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const int v = variableOf(lower);
        if (v < 0) unknown += (unknown.empty() ? "" : ", ") + std::string(name);
        else if (seen[v]) twice += (twice.empty() ? "" : ", ") + lower;
        else seen[v] = true;
        columns->inputVariable.push_back(v);
        return true;
    });
    if (!unknown.empty()) *error = "unknown column" + std::string(unknown.find(',') != std::string::npos ? "s " : " ") + unknown;
    else if (!twice.empty()) *error = "column given twice: " + twice;
    else if (!seen[TsId]) *error = "the column taxsimid is missing";
    else return true;
    return false;
}

bool readTaxsimRecord(std::string_view line, const TaxsimColumns& columns, TaxsimInput* in, std::string* error) {
    // A missing column is 0, but for the year and the filing status: a file without them is
    // of single filers of 1985.
    std::memset(in->value, 0, sizeof in->value);
    in->value[TsYear] = 1985;
    in->value[TsMstat] = 1;
    in->id.clear();
    const int count = static_cast<int>(columns.inputVariable.size());
    const int cells = forEachCell(line, [&](int n, std::string_view cell) {
        if (n >= count) return true;
        const int v = columns.inputVariable[n];
        if (v == TsId) {
            in->id.assign(cell);
            return true;
        }
        if (cell.empty()) return true;
        const char* end = cell.data() + cell.size();
        double value = 0;
        const auto r = std::from_chars(cell.data() + (cell.front() == '+'), end, value);
        if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) {
            *error = std::string(VariableNames[v]) + ": \"" + std::string(cell) + "\" is not a number";
            return false;
        }
        // Amounts are entered in cents, as a return holds them.
        in->value[v] = std::round(value * 100) / 100;
        return true;
    });
    if (cells < 0) return false;
    if (cells != count) {
        *error = "the record has " + std::to_string(cells) + " values for the header's " + std::to_string(count) + " columns";
        return false;
    }
    if (in->id.find_first_of(",\"") != std::string::npos || in->id.empty()) {
        *error = "taxsimid is empty";
        return false;
    }
    return true;
}

bool addLineColumns(std::string_view list, TaxsimColumns* columns, std::string* error) {
    bool ok = true;
    if (trim(list).empty()) return true;
    forEachCell(list, [&](int, std::string_view item) {
        const LineName* named = item.find("::") != std::string_view::npos ? findLineName(item) : nullptr;
        if (named) {
            columns->extra.push_back({std::string(item), named->kind, named->field});
            return true;
        }
        const size_t colon = item.find(':');
        std::string code(item.substr(0, colon));
        for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        int kind = -1;
        for (int k = 0; k < FormKinds; ++k)
            if (code == formFileCode(k)) kind = k;
        if (colon == std::string_view::npos || kind < 0) {
            *error = "--lines " + std::string(item) + ": not FORM:FIELD (1040:79, 1040:line37, C:1a, sch_c::GrossReceipts ...)";
            return ok = false;
        }
        if (!ensureFormScreens(kind)) {
            *error = "--lines " + std::string(item) + ": the screen file " + code + ".S85 cannot be read";
            return ok = false;
        }
        std::string why;
        const int field = fieldOnForm(kind, item.substr(colon + 1), &why);
        if (field < 0) {
            *error = "--lines " + std::string(item) + ": " + why;
            return ok = false;
        }
        columns->extra.push_back({std::string(item), kind, field});
        return true;
    });
    return ok;
}

std::string taxsimHeader(const TaxsimColumns& columns) {
    std::string h = "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica";
    if (columns.detail)
        for (const char* name : DetailNames) h += std::string(",") + name;
    for (const ExtraColumn& e : columns.extra) {
        h += ',';
        h += e.heading.find_first_of(",\"") == std::string::npos ? e.heading : "\"" + e.heading + "\"";
    }
    h += '\n';
    return h;
}

bool computeTaxsimRecord(TaxReturn& r, const TaxsimInput& in, const TaxsimColumns& columns, std::string* out, std::string* error) {
    const ReturnInUse use(r);
    appendStart(out, in);
    *error = refusal(in);
    if (!error->empty()) {
        appendEmptyCells(out, columns, 7);
        return false;
    }
    // The marginal rates first: the return left in memory is then the household's own.
    // A value the return refused, as it was built or as it settled.
    const auto refused = [&] {
        *error = Refused;
        appendEmptyCells(out, columns, 3);
        return false;
    };
    buildReturn(in);
    if (!Refused.empty()) return refused();
    const Figures f = settle(in, 0);
    double d[DetailColumns];
    if (columns.detail) detail(d, f);
    // The further columns are read before the wages are raised for the marginal rates.
    std::string extra;
    appendExtraColumns(&extra, columns);
    raiseWages(in, MarginalStep);
    const Figures more = settle(in, MarginalStep);
    if (!Refused.empty()) return refused();
    appendCell(out, f.incomeTax);
    appendCell(out, 0);
    appendCell(out, f.fica);
    appendCell(out, (more.incomeTax - f.incomeTax) / MarginalStep * 100);
    appendCell(out, 0);
    appendCell(out, (more.fica - f.fica) / MarginalStep * 100);
    appendCell(out, f.employeeFica);
    if (columns.detail)
        for (double value : d) appendCell(out, value);
    out->append(extra);
    out->push_back('\n');
    return true;
}

namespace {

void appendExtraColumns(std::string* out, const TaxsimColumns& columns) {
    for (const ExtraColumn& e : columns.extra) {
        // A line of a form the return does not hold is 0 (a text empty); of a kind with copies,
        // the first copy's.
        if (copiesOf(e.kind).copyCount == 0 && e.kind != Kind1040) {
            out->append(holdsNumber(FormFields[e.kind][e.field]) || FormFields[e.kind][e.field].type == 'I' ? ",0" : ",");
            continue;
        }
        makeCurrent(e.kind, e.kind == Kind1040 ? 0 : findCopy(e.kind, 1));
        appendField(out, e.kind, e.field);
    }
}

}  // namespace
