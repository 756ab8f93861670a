// What a form field takes: its type and width, the decimals of an amount, the answers of a code
// or yes/no box, dates and identifying numbers. Typing, loading and import all check here.
#pragma once

#include <string>

#include "screens/PageIndex.h"
#include "screens/Records.h"

// Why a field refuses a value: the message the form editor shows (MsgInvalidValue or
// MsgNotJoint) and the reason in words, naming the value ("the amount 100.123 has more than
// two decimals"). Empty (false) when the field takes the value.
struct FieldRefusal {
    int message = -1;
    std::string reason;
    explicit operator bool() const { return message >= 0; }
};

// A line whose value the computation gives: marked "C", or supported by an attached copy (the
// flags of the copy in memory).
bool calculatedLine(int kind, int field);

// What no field can hold however the value came, a saved file included: an amount that is not
// a finite number, or one too wide for the field even in whole dollars on a line the user
// enters. "" when the value is sound.
std::string unheldValue(int kind, int field, const FieldDef& f, const Value& value);

// Stores `value` in field `field` of kind `kind` (the copy in memory), as typing leaves it (the
// method codes of the depreciation worksheets in capitals), and checks it. A line the user
// enters: an amount finite, with at most two decimals (none for a whole number) and fitting
// the field's width with them; a count within its digits; a yes/no box Y, N or unanswered;
// then the rules of its line (filing status 1-5, whose form 1 or 2, months, days and dates of
// the calendar, social security numbers, the codes of Schedule C and the worksheets). A
// calculated line holds what the computation gives, so only an overridden one is checked, and
// only for a finite amount that shows in the field's width (F9 keeps the computed figure, cents
// and all). A refused value stays stored, as a refused typed value stays in its field.
FieldRefusal setFieldValue(int kind, int field, const Value& value);

// An amount as the reasons name it: the shortest text that reads back as the value.
std::string amountText(float value);
// The decimals of that text, in single or in double precision (as a JSON number is written).
int decimalsWritten(float value);
int decimalsWritten(double value);
// A field that holds a number (amount, percentage, whole number): the types but A, B, Y and I.
bool holdsNumber(const FieldDef& field);
