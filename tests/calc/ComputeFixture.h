// A fresh return for the form computations: every global table reset, every field bound,
// field values set through the computations' own accessors, and an instance tree built by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"
#include "support/ResidentCopies.h"

class ComputeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetReturnTables();
        bindFields(1);
        bindFields(2);
        // Instance 0: the Form 1040, the root of every return.
        InstanceTable.rec[0] = FormInstance{};
        InstanceTable.rec[0].kind = Kind1040;
        InstanceTable.rec[0].copy = 1;
        InstanceTable.lastInstance = 0;
        FormCatalogue[Kind1040].copyCount = 1;
        setChr(Kind1040, 13, '1');
    }

    static void set(int kind, int n, double v) { setAmt(kind, n, v); }
    static double get(int kind, int n) { return amt(kind, n); }
    static void type(int kind, int n, const char* s) { std::strcpy(FormFields[kind][n].data->text, s); }
    static void override(int kind, int n) { FormFields[kind][n].overridden = 'Y'; }

    // Appends copy number copyCount + 1 of `kind` supporting field `field` of `parent`, keeping
    // the chain of copies, the parent's child list and the parent's supporting link; returns it.
    static int attach(int kind, int parent, int field) {
        const int i = ++InstanceTable.lastInstance;
        FormDef& def = FormCatalogue[kind];
        FormInstance& r = InstanceTable.rec[i];
        const FormInstance& p = InstanceTable.rec[parent];
        r = FormInstance{};
        r.kind = static_cast<int16_t>(kind);
        r.copy = ++def.copyCount;
        r.parentKind = p.kind;
        r.parentCopy = p.copy;
        r.parentField = static_cast<int16_t>(field);
        r.lineField = static_cast<int16_t>(field);
        r.depth = static_cast<int16_t>(p.depth + 1);
        r.nextCopy = static_cast<int16_t>(i);
        if (def.copyCount == 1) def.firstCopy = static_cast<int16_t>(i);
        else InstanceTable.rec[def.lastCopy].nextCopy = static_cast<int16_t>(i);
        def.lastCopy = static_cast<int16_t>(i);
        int last = p.firstChild;
        if (last == -1) {
            InstanceTable.rec[parent].firstChild = static_cast<int16_t>(i);
        } else {
            while (InstanceTable.rec[last].nextSibling != -1) last = InstanceTable.rec[last].nextSibling;
            InstanceTable.rec[last].nextSibling = static_cast<int16_t>(i);
            r.prevSibling = static_cast<int16_t>(last);
        }
        FormFields[p.kind][field].supportLink = static_cast<int16_t>(i);
        return i;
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
        for (auto [kind, n] : {std::pair{Kind1040, 13}, {KindC, 0}, {KindSE, 0}, {KindSE, 7}, {Kind2106, 0}})
            FormFields[kind][n].type = 'B';
        for (auto [kind, n] : {std::pair{KindWS7, 1}, {KindWS7, 2}, {KindWS7, 4}, {KindWS13, 1},
                               {KindWS13, 2}, {KindWS13, 6}, {KindWS5, 1}, {KindWS5, 3}, {KindWS5, 30}})
            FormFields[kind][n].type = 'I';
        FormFields[KindWS7][5].type = 'A';
        FormFields[KindWS7][5].width = 6;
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
};
