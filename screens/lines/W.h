// Schedule W, deduction for a married couple when both work: its lines by name,
// each with the index of its field in data/W.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_w {

inline constexpr FormKind Kind = KindW;

inline constexpr Amount WagesYou{Kind, 0, "1"};               // Wages, salaries, tips
inline constexpr Amount WagesSpouse{Kind, 1, "1"};            // Wages, salaries, tips
inline constexpr Amount OtherEarnedYou{Kind, 2, "2"};         // Other earned income
inline constexpr Amount OtherEarnedSpouse{Kind, 3, "2"};      // Other earned income
inline constexpr Amount EarnedIncomeYou{Kind, 4, "3"};        // Earned income
inline constexpr Amount EarnedIncomeSpouse{Kind, 5, "3"};     // Earned income
inline constexpr Amount AdjustmentsYou{Kind, 6, "4"};         // Adjustments (lines 25-27 etc.)
inline constexpr Amount AdjustmentsSpouse{Kind, 7, "4"};      // Adjustments (lines 25-27 etc.)
inline constexpr Amount QualifiedEarnedYou{Kind, 8, "5"};     // Qualified earned income
inline constexpr Amount QualifiedEarnedSpouse{Kind, 9, "5"};  // Qualified earned income
inline constexpr Amount SmallerQualified{Kind, 10, "6"};      // Smaller of 5(a) or 5(b), not over $30,000
inline constexpr Amount Deduction{Kind, 11, "8"};             // Deduction (Form 1040 line 30)

}  // namespace sch_w
