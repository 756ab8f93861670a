// The traced recalculation of the 100-copy return of the benchmarks, on every kind of form, under
// three filing statuses and filled from a fixed sequence: each input is what the run stored, sums
// and differences hold, every line a form marks "C" is given by a step (overridden or not), every
// step says its rule, and an overridden line says what the calculation gives now.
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
#include "screens/lines/WS7.h"
#include "support/DeliveredReturn.h"
#include "support/TraceChecks.h"

namespace {

class ExplainFullReturnTest : public DeliveredReturnTest {
protected:
    ExplainFullReturnTest() : DeliveredReturnTest("explainfull") {}
};

// The lines marked "C" that the computation gives only under a condition and otherwise leaves
// as typed: the farm profit of Schedule SE on the taxpayer's copy, its farm gross profits in the
// optional range, the listed property lines of Form 4562 with auto and listed property
// worksheets attached, the business use of an automobile, the recovery period of an ACRS
// worksheet outside the classes or at a longer period chosen with a method other than PRE.
bool givenOnlySometimes(int kind, int field) {
    return (kind == KindSE && (field == sch_se::FarmProfit.field || field == sch_se::FarmGrossProfits.field)) ||
           (kind == Kind4562 && (field == f4562::ListedSection179.field || field == f4562::ListedDepreciation.field)) ||
           (kind == KindWS12 && field == ws12::BusinessUse.field) ||
           (kind == KindWS7 && field == ws7::RecoveryPeriod.field);
}

// The checks of the last trace that hold on every return: no input differs from what the run
// stored, every sum and difference follows, every step says its rule.
void expectSoundTrace() {
    EXPECT_EQ(trace_checks::joined(trace_checks::faultsOfTrace()), "");
    EXPECT_EQ(trace_checks::joined(trace_checks::stepsWithoutRule()), "");
}

TEST_F(ExplainFullReturnTest, EveryStepOfEveryFormIsWhatTheRunComputed) {
    for (char status : {'1', '2', '3'}) {
        SCOPED_TRACE(std::string("filing status ") + status);
        ASSERT_EQ(buildFullReturn(status).fault, "");
        explainLine(openReturn(), 0, 0);
        ASSERT_GT(traceSteps().size(), 1000u);
        expectSoundTrace();
        EXPECT_EQ(trace_checks::joined(trace_checks::calculatedLinesWithoutStep(givenOnlySometimes)), "");
    }
}

// The same return with every entry field filled from a fixed sequence (amounts of both signs,
// large and small, boxes and codes, some lines overridden) takes the branches the plain one
// never does: gains and losses, limits reached or not, boxes checked, overridden inputs.
TEST_F(ExplainFullReturnTest, EveryStepOfAFilledReturnIsWhatTheRunComputed) {
    for (char status : {'1', '2', '3', '4', '5'})
        for (double divisor : {100.0, 10000.0}) {
            SCOPED_TRACE(std::string("filing status ") + status + ", amounts divided by " + std::to_string(divisor));
            ASSERT_EQ(buildFullReturn(status).fault, "");
            fillEveryField(status, divisor);
            explainLine(openReturn(), 0, 0);
            ASSERT_GT(traceSteps().size(), 1000u);
            expectSoundTrace();
            EXPECT_EQ(trace_checks::joined(trace_checks::calculatedLinesWithoutStep(givenOnlySometimes)), "");
        }
}

// Every line of every kind of form that the forms mark "C", typed over in turn, on the plain
// return and on the filled one.
TEST_F(ExplainFullReturnTest, AnOverriddenLineIsExplainedWithWhatTheCalculationGivesNow) {
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled" : "plain");
        ASSERT_EQ(buildFullReturn('2').fault, "");
        if (filled) fillEveryField('2', 100.0);
        int tried = 0;
        EXPECT_EQ(trace_checks::joined(trace_checks::overriddenLinesWithoutCalculation(&tried)), "");
        EXPECT_GE(tried, 50);
    }
}

}  // namespace
