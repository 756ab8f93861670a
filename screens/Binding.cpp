// Binds each form field to its return variable: field n of kind k to [k][n], except the
// lines that stand in several places, which share the variable of their first place.
#include "screens/Binding.h"

#include <algorithm>
#include <cstring>

#include "screens/ScreenLoader.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/4562.h"
#include "screens/lines/5695.h"
#include "screens/lines/6251.h"
#include "screens/lines/A.h"
#include "screens/lines/B.h"
#include "screens/lines/D.h"
#include "screens/lines/E.h"
#include "screens/lines/G.h"
#include "screens/lines/LIST.h"
#include "screens/lines/R.h"
#include "screens/lines/W.h"
#include "screens/lines/WS5.h"

Value ReturnVariables[FormKinds][MaxFormFields];

namespace {

// A line by its name in screens/lines/, as the binding needs it: its kind and field.
struct FieldRef {
    int16_t kind;
    int16_t field;
    template <char T>
    constexpr FieldRef(FormLine<T> l) : kind(static_cast<int16_t>(l.kind)), field(static_cast<int16_t>(l.field)) {}
    constexpr FieldRef() : kind(0), field(0) {}
};

// Each row: the owner of the variable first, then the lines that share it. The same line of
// the return stands on both forms, and a pair of fields on one form repeats a line of its own.
struct Sharing {
    FieldRef owner;
    FieldRef others[2];
    int count;
};

constexpr Sharing Sharings[] = {
    {f1040::WagesYou, {sch_w::WagesYou}, 1},
    {f1040::WagesSpouse, {sch_w::WagesSpouse}, 1},
    {f1040::InterestIncome, {sch_b::TotalInterest}, 1},
    {f1040::Dividends, {sch_b::TaxableDividends}, 1},
    {f1040::Rents, {sch_e::TotalIncome}, 1},
    {f1040::CompensationYou, {sch_w::EarnedIncomeYou}, 1},
    {f1040::CompensationSpouse, {sch_w::EarnedIncomeSpouse}, 1},
    {f1040::MarriedCoupleDeduction, {sch_w::Deduction}, 1},
    {f1040::AdjustedGrossIncome, {sch_r::AdjustedGrossIncome, f6251::AdjustedGrossIncome}, 2},
    {f1040::ItemizedDeductions, {sch_a::ItemizedDeductions}, 1},
    {f1040::TaxableIncome, {sch_g::TaxableIncome}, 1},
    {f1040::ScheduleGTax, {sch_g::Tax}, 1},
    {f1040::TaxAndAdditionalTaxes, {f5695::Tax}, 1},
    {f1040::ChildCareCredit, {f2441::TotalCredit}, 1},
    {f1040::ElderlyCredit, {sch_r::Credit}, 1},
    {f1040::EnergyCredit, {f5695::EnergyCredit, f5695::CarryforwardUsed}, 2},
    {f1040::MinimumTax, {f6251::MinimumTax}, 1},
    {sch_b::CapitalGainDistributions, {sch_d::CapitalGainDistributions}, 1},
    {sch_d::ReportedSalesPrice, {sch_d::Form1099BSalesPrice}, 1},
    {sch_d::ElectOutOfInstallment, {sch_d::ElectOutInstallmentMethod}, 1},
    {sch_g::BasePeriodIncome, {sch_g::BasePeriodIncomeRepeated, sch_g::BasePeriodIncomeAgain}, 2},
    {sch_g::ExcessCommunityIncome, {sch_g::CommunityIncomeRepeated}, 1},
    {f4562::ListedSection179, {f4562::ListedPropertySection179}, 1},
    {f4562::ListedDepreciation, {f4562::ListedPropertyDepreciation}, 1},
    {f5695::TotalCredit, {f5695::CarryforwardFrom}, 1},
    {ws5::Depreciation, {ws5::DepreciationAndSection179}, 1},
    {item_list::Heading, {item_list::HeadingPage2}, 1},
    {item_list::Total, {item_list::TotalPage2}, 1},
};

int DueGroups = 0;  // groups left to bind when the forms' files are read (a bit per group)

}  // namespace

void bindFields(int group) {
    // Nothing uses a form's fields before its file is read: a group bound while the files are
    // due is bound when they are read, in the same order.
    if (formScreensDue()) {
        if (group == 1 || group == 2) DueGroups |= 1 << group;
        return;
    }
    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].bindGroup != group) continue;
        for (int n = 0; n < FormCatalogue[k].boundFields; ++n) FormFields[k][n].data = &ReturnVariables[k][n];
    }
    // A shared field takes its owner's variable when the field's form is in this group; the
    // owner's own binding is always the plain one, so the order of the groups does not matter.
    for (const Sharing& s : Sharings) {
        for (int i = 0; i < s.count; ++i) {
            const FieldRef& f = s.others[i];
            if (FormCatalogue[f.kind].bindGroup == group)
                FormFields[f.kind][f.field].data = &ReturnVariables[s.owner.kind][s.owner.field];
        }
    }
}

void bindDueFields() {
    const int due = DueGroups;
    DueGroups = 0;
    for (int group = 1; group <= 2; ++group)
        if (due & (1 << group)) bindFields(group);
}

void resetVariables() {
    DueGroups = 0;
    std::memset(static_cast<void*>(ReturnVariables), 0, sizeof ReturnVariables);
    for (auto& table : FormFields)
        for (FieldDef& f : table) f.data = nullptr;
}
