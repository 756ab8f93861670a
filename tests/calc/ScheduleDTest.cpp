// Schedule D: the transaction worksheets, netting of short-term and long-term results, the
// 60% deduction, the capital loss limit and the loss carryovers.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/B.h"
#include "screens/lines/D.h"
#include "LineChecks.h"

namespace {

// Amounts are typed into the form's fields, the calculation runs, and the lines it wrote are read
// back. A transaction worksheet leaves its loss and gain as numbered results of its copy;
// computeScheduleD adds those into the loss and gain lines, nets the two holding periods and
// carries the outcome to Form 1040. Fields keep their values between calls, which several tests
// use to seed stale amounts that the calculation has to replace.
class ScheduleD : public ComputeFixture {};

// Fields 9 and 10 start at 111 and 222 so that a result left unwritten shows up, above all where 0
// is expected. A price of 3000 with a basis of 5000 gives a loss of -2000 and a gain of 0.
TEST_F(ScheduleD, WorksheetSplitsATransactionIntoGainOrLoss) {
    struct Case {
        double price, basis, loss, gain;
    } cases[] = {{5000, 3000, 0, 2000}, {3000, 5000, -2000, 0}, {4000, 4000, 0, 0}, {0, 0, 0, 0}};
    for (int kind : {KindWS3, KindWS4}) {
        for (const Case& c : cases) {
            set(kind, 9, 111);
            set(kind, 10, 222);
            set(kind, 7, c.price);
            set(kind, 8, c.basis);
            if (kind == KindWS3) computeShortTermWorksheet(4);
            else computeLongTermWorksheet(4);
            EXPECT_FLOAT_EQ(get(kind, 9), static_cast<float>(c.loss)) << c.price << " " << c.basis;
            EXPECT_FLOAT_EQ(get(kind, 10), static_cast<float>(c.gain)) << c.price << " " << c.basis;
            // The pair must also reach results 0 and 1 of copy 4, the number passed to the
            // calculation, because computeScheduleD totals such results.
            EXPECT_FLOAT_EQ(copyResult(kind, 0, 4), static_cast<float>(c.loss));
            EXPECT_FLOAT_EQ(copyResult(kind, 1, 4), static_cast<float>(c.gain));
        }
    }
}

// Worked row, a long-term loss of 10000: half of it counts, -5000, held to the limit of -3000
// (-1500 for status 3). D:38 is then -3000, twice that is -6000, and -10000 less -6000 leaves
// -4000 to carry over. With losses of -2000 and -4000 the short-term loss uses 2000 of the 3000
// allowed, so D:38 is -1000 and the carryover -2000.
TEST_F(ScheduleD, NettingDeductionLimitAndCarryovers) {
    struct Case {
        const char* what;
        char status;
        double shortLoss, shortGain, longLoss, longGain;  // D:1, D:2, D:12, D:13 as typed
        double d26, d27, d28, d30, d31, line41;
        double d37, d38, d39, d42, d43;
    } cases[] = {
        {"long-term and short-term gains", '1', 0, 2000, 0, 10000,
         12000, 10000, 6000, 0, 0, 6000, 0, 0, 0, 0, 0},
        {"long-term gain smaller than the net gain", '1', 0, 5000, 1000, 3000,
         7000, 2000, 1200, 0, 0, 5800, 0, 0, 0, 0, 0},
        {"short-term loss typed positive, long-term gain", '1', 1000, 0, 0, 400,
         -600, 0, 0, -600, -600, -600, 0, 0, 0, 0, 0},
        {"long-term loss only", '1', 0, 0, 10000, 0,
         -10000, 0, 0, -5000, -3000, -3000, 0, -3000, -10000, -6000, -4000},
        {"long-term loss only, married filing separately", '3', 0, 0, 10000, 0,
         -10000, 0, 0, -5000, -1500, -1500, 0, -1500, -10000, -3000, -7000},
        {"short-term loss beyond the limit", '1', -5000, 0, 0, 0,
         -5000, 0, 0, -5000, -3000, -3000, -2000, 0, 0, 0, 0},
        {"both losses", '1', -2000, 0, -4000, 0,
         -6000, 0, 0, -4000, -3000, -3000, 0, -1000, -4000, -2000, -2000},
        {"long-term loss within the limit", '2', 0, 0, 4000, 0,
         -4000, 0, 0, -2000, -2000, -2000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // GoogleTest runs SetUp() once per test, so the loop calls it to start a row as a new test
        // would.
        SetUp();
        setChr(f1040::FilingStatus, c.status);
        // Rows that expect 0 pass only if the calculation writes the 0 itself. D:32 is skipped
        // because it holds a code.
        for (int n = 27; n <= 43; ++n)
            if (n != 32) set(KindD, n, 999);  // left from an earlier pass
        set(sch_d::ShortTermLoss, c.shortLoss);
        set(sch_d::ShortTermGain, c.shortGain);
        set(sch_d::LongTermLoss, c.longLoss);
        set(sch_d::LongTermGain, c.longGain);
        computeScheduleD();
        EXPECT_AMT(sch_d::NetGainOrLoss, static_cast<float>(c.d26)) << c.what;
        // The base for the 60% is the smaller of the net long-term gain and the net gain: 3000 -
        // 1000 = 2000 against 7000 gives 1200, and 5800 goes to Form 1040.
        EXPECT_AMT(sch_d::GainForDeduction, static_cast<float>(c.d27)) << c.what;
        EXPECT_AMT(sch_d::CapitalGainDeduction, static_cast<float>(c.d28)) << c.what;
        EXPECT_AMT(sch_d::NetLossByRule, static_cast<float>(c.d30)) << c.what;
        EXPECT_AMT(sch_d::LossAllowed, static_cast<float>(c.d31)) << c.what;
        EXPECT_AMT(f1040::CapitalGain, static_cast<float>(c.line41)) << c.what;
        EXPECT_AMT(sch_d::ShortTermCarryoverToNext, static_cast<float>(c.d37)) << c.what;
        EXPECT_AMT(sch_d::LossAllowedNotUsed, static_cast<float>(c.d38)) << c.what;
        EXPECT_AMT(sch_d::LongTermLossForCarryover, static_cast<float>(c.d39)) << c.what;
        EXPECT_AMT(sch_d::TwiceLossNotUsed, static_cast<float>(c.d42)) << c.what;
        EXPECT_AMT(sch_d::LongTermCarryoverToNext, static_cast<float>(c.d43)) << c.what;
    }
}

// Lines 7 and 18 say "enter as a loss": a carryover typed as a positive amount is the loss it
// names, held and shown as a negative amount, and never adds a gain.
TEST_F(ScheduleD, ACarryoverTypedPositiveIsTheLossItNames) {
    struct Case {
        const char* what;
        int line;       // D:10 short-term (line 7), D:24 long-term (line 18)
        double typed;
        double held, net, line41;  // the carryover line, line 8 or 19, Form 1040 line 13
    } cases[] = {
        {"long-term 1000 typed positive", 24, 1000, -1000, 1000, 400},
        {"long-term -1000 typed as a loss", 24, -1000, -1000, 1000, 400},
        {"short-term 1000 typed positive", 10, 1000, -1000, -1000, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        set(sch_d::LongTermGain, 2000);  // a long-term gain of 2000
        set(KindD, c.line, c.typed);
        computeScheduleD();
        EXPECT_FLOAT_EQ(get(KindD, c.line), c.held);
        // Form 1040 gets 400 either way: the carryover brings the long-term net to 1000, or a
        // short-term -1000 brings the overall net to 1000, and 40% of that is taxed.
        EXPECT_FLOAT_EQ(get(KindD, c.line == 24 ? 25 : 11), c.net);
        EXPECT_AMT(f1040::CapitalGain, c.line41);
    }
}

// Short-term: gains of 700, less 300 and the carryover of 50, make 350. Long-term: gains of 6000
// plus 700 and 800, less 500, make 7000, and the carryover of 900 leaves 6100.
TEST_F(ScheduleD, OtherLinesEnterTheirTotals) {
    set(sch_d::ShortTermResidenceGain, 100);
    set(sch_d::ShortTermInstallmentGain, 200);
    set(sch_d::ShortTermPartnershipLoss, 300);   // short-term partnership loss typed positive
    set(sch_d::ShortTermPartnershipGain, 400);
    set(sch_d::ShortTermCarryover, 50);   // short-term carryover typed positive
    set(sch_d::LongTermResidenceGain, 1000);
    set(sch_d::LongTermInstallmentGain, 2000);
    set(sch_d::LongTermPartnershipLoss, 500);  // long-term partnership loss typed positive
    set(sch_d::LongTermPartnershipGain, 3000);
    set(sch_b::CapitalGainDistributions, 700);   // capital gain distributions (D:21)
    set(sch_d::Form4797Gain, 800);
    set(sch_d::LongTermCarryover, 900);  // long-term carryover typed positive
    computeScheduleD();
    EXPECT_AMT(sch_d::ShortTermPartnershipLoss, -300);
    EXPECT_AMT(sch_d::ShortTermLosses, -300);
    EXPECT_AMT(sch_d::ShortTermGains, 700);
    EXPECT_AMT(sch_d::NetShortTerm, 350);
    EXPECT_AMT(sch_d::LongTermPartnershipLoss, -500);
    EXPECT_AMT(sch_d::LongTermGains, 6000);
    EXPECT_AMT(sch_d::LongTermTotal, 7000);
    EXPECT_AMT(sch_d::NetLongTerm, 6100);
}

TEST_F(ScheduleD, WorksheetsReplaceTheTypedTransactionLines) {
    // Results are written straight into the copies, so no worksheet has to run: -1500 and 400 make
    // -1100 short-term, and 6000 long-term brings the net to 4900.
    copiesOf(KindWS3).copyCount = 2;
    copyResult(KindWS3, WS3_Loss, 1) = -1500;
    copyResult(KindWS3, WS3_Gain, 2) = 400;
    copiesOf(KindWS4).copyCount = 1;
    copyResult(KindWS4, WS4_Gain, 1) = 6000;
    set(sch_d::ShortTermLoss, 9999);
    set(sch_d::LongTermLoss, 9999);
    computeScheduleD();
    EXPECT_AMT(sch_d::ShortTermLoss, -1500);
    EXPECT_AMT(sch_d::ShortTermGain, 400);
    EXPECT_AMT(sch_d::LongTermLoss, 0);
    EXPECT_AMT(sch_d::LongTermGain, 6000);
    EXPECT_AMT(sch_d::NetGainOrLoss, 4900);
    EXPECT_AMT(sch_d::GainForDeduction, 4900);  // the long-term gain counts only up to the net gain
    EXPECT_AMT(f1040::CapitalGain, 1960);
}

// There is no SetUp() between the passes, so the second one finds the first one's loss and
// carryover lines in place and has to zero them.
TEST_F(ScheduleD, ChangingTheLossToAGainClearsTheCarryovers) {
    set(sch_d::LongTermLoss, -10000);
    computeScheduleD();
    ASSERT_AMT(sch_d::LongTermCarryoverToNext, -4000);
    set(sch_d::LongTermLoss, 0);
    set(sch_d::LongTermGain, 500);
    computeScheduleD();
    for (int n = 30; n <= 43; ++n) {
        if (n == 32) continue;  // a code, not an amount
        EXPECT_FLOAT_EQ(get(KindD, n), 0) << "D:" << n;
    }
    EXPECT_AMT(f1040::CapitalGain, 200);
}

}  // namespace
