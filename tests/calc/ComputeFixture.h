// A fresh return for the form computations: every global table reset, every field bound,
// field values set through the computations' own accessors by the name of the line, and the
// copies added to the tree by the model's own calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "LineChecks.h"
#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/2106.h"
#include "screens/lines/4562.h"
#include "screens/lines/C.h"
#include "screens/lines/D.h"
#include "screens/lines/E.h"
#include "screens/lines/SE.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS5.h"
#include "screens/lines/WS7.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"
#include "support/ResidentCopies.h"

// A line of any type, for tables that mix them.
struct NamedField {
    FormKind kind;
    int field;
    template <char T>
    constexpr NamedField(FormLine<T> l) : kind(l.kind), field(l.field) {}
};

class ComputeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetReturnTables();
        bindFields(1);
        bindFields(2);
        startNewReturnTable();  // instance 0: the Form 1040, the root of every return
        setChr(f1040::FilingStatus, '1');
        for (const PairedLine& p : PairedLines) FormFields[p.line.kind][p.line.field].lineRef = p.ref;
    }

    // The lines that a copy supports in pairs, with the line references the screen files give
    // them: by these the model finds the partner of the line a copy is attached to.
    struct PairedLine {
        NamedField line;
        const char* ref;
    };
    static constexpr PairedLine PairedLines[] = {
        {f1040::WagesYou, "7a"},          {f1040::WagesSpouse, "7b"},
        {f1040::InterestIncome, "8"},     {f1040::Dividends, "9a"},
        {sch_d::ShortTermLoss, "1f"},     {sch_d::ShortTermGain, "1g"},
        {sch_d::LongTermLoss, "9f"},      {sch_d::LongTermGain, "9g"},
        {sch_e::PartnershipLosses, "27a"}, {sch_e::PartnershipIncome, "27b"},
        {sch_e::EstateLosses, "31a"},     {sch_e::EstateIncome, "31b"},
        {f4562::ListedPropertyDepreciation, "Ag"}, {f4562::ListedPropertySection179, "Ah"},
    };

    static void set(int kind, int n, double v) { setAmt(kind, n, v); }
    static double get(int kind, int n) { return amt(kind, n); }
    static void type(int kind, int n, const char* s) { std::strcpy(valueOf(FormFields[kind][n])->text, s); }
    static void override(int kind, int n) { overrideOf(FormFields[kind][n]) = 'Y'; }

    // The same by the name of the line: a number line stores its amount, a text its characters.
    template <char T>
        requires NumberLine<T>
    static void set(FormLine<T> l, double v) { setAmt(l, v); }
    static void set(NumberField l, double v) { setAmt(l.kind, l.field, v); }
    static void type(Text l, const char* s) { type(l.kind, l.field, s); }
    static void type(Code l, const char* s) { type(l.kind, l.field, s); }
    template <char T>
    static void override(FormLine<T> l) { override(l.kind, l.field); }

    // A new copy of `kind` under field `field` of `parent`, as the model adds one (the parent's
    // supporting link, the chain of copies, the parent's child list); returns it.
    static int attach(int kind, int parent, int field) {
        const int i = addInstance(kind, parent, field);
        EXPECT_GT(i, 0);
        return i;
    }
    // The same under a line by its name, which must be on the parent's form.
    template <char T>
    static int attach(int kind, int parent, FormLine<T> line) {
        EXPECT_EQ(openReturn().table.rec[parent].kind, line.kind) << "line " << line.line << " is not on the parent's form";
        return attach(kind, parent, line.field);
    }
};

// The same fresh return with a work file in a temporary folder, so that copies of a kind
// really are swapped in and out of the kind's one field table; every field of the kinds
// listed gets a type so that its value travels through the work file.
class WorkFileComputeFixture : public ComputeFixture {
protected:
    CaseFolder folder{"calc"};

    void SetUp() override {
        setWorkFileName("C:\\TEMP!.S85");
        ComputeFixture::SetUp();
        for (int kind = 0; kind < FormKinds; ++kind) {
            const int last = FormCatalogue[kind].boundFields - 1;
            for (int n = 0; n <= last; ++n) FormFields[kind][n].type = '$';
            FormIndex[kind].lastFieldIndex = static_cast<int16_t>(last);
        }
        for (NamedField l : {NamedField{f1040::FilingStatus}, {sch_c::Owner}, {sch_se::Owner}, {sch_se::ExemptMinister},
                             {f2106::Owner}})
            FormFields[l.kind][l.field].type = 'B';
        for (Count l : {ws7::MonthPlaced, ws7::YearPlaced, ws7::RecoveryPeriod, ws13::MonthPlaced, ws13::YearPlaced,
                        ws13::LifeYears, ws5::MonthPlaced, ws5::YearPlaced, ws5::RecoveryPeriod})
            FormFields[l.kind][l.field].type = 'I';
        FormFields[KindWS7][ws7::Method.field].type = 'A';
        FormFields[KindWS7][ws7::Method.field].width = 6;
        ASSERT_EQ(createWorkFile(), 1);
    }

    void TearDown() override { closeWorkFile(); }

    // Makes the instance its kind's copy in memory, as the driver does before computing it.
    static void bringIn(int instance) { openCopy(instance); }
    // A new copy attached to `field` of `parent`, which is brought into memory first so that
    // the supporting link lands on that copy's field; leaves the new copy in memory.
    static int attachCopy(int kind, int parent, int field) {
        bringIn(parent);
        const int i = attach(kind, parent, field);
        bringIn(i);
        return i;
    }
    template <char T>
    static int attachCopy(int kind, int parent, FormLine<T> line) {
        EXPECT_EQ(openReturn().table.rec[parent].kind, line.kind) << "line " << line.line << " is not on the parent's form";
        return attachCopy(kind, parent, line.field);
    }
};
