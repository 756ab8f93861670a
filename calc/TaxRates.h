// The 1985 tax rate schedules, the zero bracket amounts and the $50 tax-table rule, held as
// data tables, and the tax on taxable income that the Form 1040 and Schedule G compute with.
#pragma once

#include "calc/Forms.h"
#include "model/TaxReturn.h"

// One row of a rate schedule: the row applies to amounts above `threshold`.
struct RateRow {
    float threshold;
    float baseTax;
    float rate;
};

constexpr int RateRowsSingle = 16;
constexpr int RateRowsOther = 15;

// Each schedule ends with the terminator row {-1, 99999, 9999}, which is never applied.
extern const RateRow RateScheduleSingle[RateRowsSingle + 1];
extern const RateRow RateScheduleJoint[RateRowsOther + 1];
extern const RateRow RateScheduleSeparate[RateRowsOther + 1];
extern const RateRow RateScheduleHead[RateRowsOther + 1];

constexpr double TaxTableLimit = 50000;
constexpr int TaxTableBracket = 50;
constexpr int TaxTableMidpoint = 25;

// The schedule a filing status selects ('1'..'5'; any other code: head of household).
const RateRow* rateScheduleFor(char filingStatus);
// The last row whose threshold is below the amount (row 0 for amounts of 0 or less).
const RateRow* findRateRow(const RateRow* schedule, double amount);
// The tax rounded to whole dollars; scheduleOnly false applies the tax-table rule up to 50000.
double taxOnIncome(double amount, char filingStatus, bool scheduleOnly);

// The zero bracket amount of the return (openReturn().computed): set by each Form 1040
// computation whose filing status is '1' to '5', kept otherwise; 0 at start-up and not reset
// for a new return.
void resetZeroBracketAmount();
