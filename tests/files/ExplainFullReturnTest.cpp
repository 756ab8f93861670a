// The traced recalculation of the 100-copy return of the benchmarks, on every kind of form and
// under three filing statuses: each input is what the run stored, sums and differences hold,
// every line a form marks "C" is given by a step, and the steps of the forms with rules say them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Explain.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/WorkFile.h"
#include "screens/lines/4562.h"
#include "screens/lines/SE.h"
#include "screens/lines/WS12.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"
#include "support/TraceChecks.h"

namespace {

class ExplainFullReturnTest : public ::testing::Test {
protected:
    CaseFolder folder{"explainfull"};
    void SetUp() override {
        TestFolder::mapDataDrive();
        resetReturnTables();
        ASSERT_EQ(loadDeliveredScreens(), "");
        ASSERT_EQ(startBlankReturn(false), 1);
    }
    void TearDown() override { closeWorkFile(); }
};

// The lines marked "C" that the computation gives only under a condition and otherwise leaves
// as typed: the farm profit of Schedule SE on the taxpayer's copy, its farm gross profits in the
// optional range, the listed property lines of Form 4562 with auto and listed property
// worksheets attached, the business use of an automobile.
bool givenOnlySometimes(int kind, int field) {
    return (kind == KindSE && (field == sch_se::FarmProfit.field || field == sch_se::FarmGrossProfits.field)) ||
           (kind == Kind4562 && (field == f4562::ListedSection179.field || field == f4562::ListedDepreciation.field)) ||
           (kind == KindWS12 && field == ws12::BusinessUse.field);
}

TEST_F(ExplainFullReturnTest, EveryStepOfEveryFormIsWhatTheRunComputed) {
    for (char status : {'1', '2', '3'}) {
        SCOPED_TRACE(std::string("filing status ") + status);
        ASSERT_EQ(buildFullReturn(status).fault, "");
        explainLine(0, 0);
        ASSERT_GT(traceSteps().size(), 1000u);
        EXPECT_EQ(trace_checks::joined(trace_checks::faultsOfTrace()), "");
        EXPECT_EQ(trace_checks::joined(trace_checks::calculatedLinesWithoutStep(givenOnlySometimes)), "");
        // The forms whose steps say their rule in words.
        for (const TraceStep& step : traceSteps()) {
            const int kind = step.target.kind;
            if (step.target.what == PlaceKind::Line &&
                (kind == Kind1040 || kind == KindA || kind == KindB || kind == KindC || kind == KindSE))
                EXPECT_NE(step.rule, nullptr) << trace_checks::describe(step);
        }
    }
}

}  // namespace
