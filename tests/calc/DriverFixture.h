// A return built copy by copy through the model's own calls, with field tables made by hand
// (every bound field an amount unless the computations read it as a code, count or text),
// the work file in a fresh temporary folder and the headless screen.
#pragma once

#include <initializer_list>

#include "ComputeFixture.h"
#include "DriverFormShapes.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/Copies.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/ResidentCopies.h"

class DriverFixture : public ComputeFixture {
protected:
    CaseFolder folder{"calc"};

    void SetUp() override {
        ComputeFixture::SetUp();
        resetZeroBracketAmount();
        setWorkFileName("C:\\TEMP!.S85");
        ASSERT_EQ(createWorkFile(), 1);
        shapeFormTables();
        setChr(f1040::FilingStatus, '1');
    }

    void TearDown() override { closeWorkFile(); }

    // Makes an instance resident the way the editor does.
    static void open(int instance) { openCopy(instance); }
    // A new copy supporting `field` of `parent`, left resident so its fields can be typed.
    static int add(int kind, int parent, int field) {
        const int i = addCopy(kind, parent, field);
        EXPECT_GT(i, 0);
        return i;
    }
    // The same under a line by its name, which must be on the parent's form.
    template <char T>
    static int add(int kind, int parent, FormLine<T> line) {
        EXPECT_EQ(openReturn().table.rec[parent].kind, line.kind) << "line " << line.line << " is not on the parent's form";
        return add(kind, parent, line.field);
    }
};
