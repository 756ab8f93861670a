// Schedule G, income averaging: its lines by name,
// each with the index of its field in data/G.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_g {

inline constexpr FormKind Kind = KindG;

inline constexpr Amount TaxableIncome1982{Kind, 0, "1"};           // Taxable income 1982
inline constexpr Amount TaxableIncome1983{Kind, 1, "1"};           // 1983
inline constexpr Amount TaxableIncome1984{Kind, 2, "1"};           // 1984
inline constexpr Amount ExcludedIncome{Kind, 3, "2"};              // Income excluded (secs. 911, 931), 3 years
inline constexpr Amount BaseIncomeTotal{Kind, 4, "4"};             // Add line 1 for the three years and line 2
inline constexpr Amount AverageBaseIncome{Kind, 5, "5"};           // Divide line 4 by 3
inline constexpr Amount BasePeriodIncome{Kind, 6, "6"};            // Multiply line 5 by 140%
inline constexpr Amount TaxableIncome{Kind, 7, "7"};               // Taxable income (Form 1040 line 37)
inline constexpr Amount PenaltyAmounts{Kind, 8, "8"};              // Amounts subject to the sec. 72(m)(5) penalty
inline constexpr Amount IncomeLessPenaltyAmounts{Kind, 9, "9"};    // Line 7 less line 8
inline constexpr Amount ExcessCommunityIncome{Kind, 10, "10"};     // Excess community income
inline constexpr Amount AdjustedTaxableIncome{Kind, 11, "11"};     // Adjusted taxable income (9 less 10)
inline constexpr Amount BasePeriodIncomeRepeated{Kind, 12, "12"};  // Amount from line 6
inline constexpr Amount AverageableIncome{Kind, 13, "13"};         // Averageable income; $3,000 or less: stop
inline constexpr Amount QuarterOfAverageable{Kind, 14, "14"};      // Multiply line 13 by 25%
inline constexpr Amount BasePeriodIncomeAgain{Kind, 15, "15"};     // Amount from line 6
inline constexpr Amount BaseAndQuarter{Kind, 16, "16"};            // Add lines 14 and 15
inline constexpr Amount CommunityIncomeRepeated{Kind, 17, "17"};   // Amount from line 10
inline constexpr Amount BaseQuarterAndCommunity{Kind, 18, "18"};   // Add lines 16 and 17
inline constexpr Amount TaxOnLine18{Kind, 19, "19"};               // Tax on line 18 (Tax Rate Schedules)
inline constexpr Amount TaxOnLine16{Kind, 20, "20"};               // Tax on line 16
inline constexpr Amount TaxOnLine15{Kind, 21, "21"};               // Tax on line 15
inline constexpr Amount TaxDifference{Kind, 22, "22"};             // Line 20 less line 21
inline constexpr Amount TaxDifferenceTimesThree{Kind, 23, "23"};   // Multiply line 22 by 3
inline constexpr Amount TaxOnLine7{Kind, 24, "24"};                // Tax on line 7
inline constexpr Amount TaxOnLine9{Kind, 25, "25"};                // Tax on line 9
inline constexpr Amount PenaltyAmountsTax{Kind, 26, "26"};         // Line 24 less line 25
inline constexpr Amount Tax{Kind, 27, "27"};                       // Add lines 19, 23 and 26 (Form 1040 line 38)
inline constexpr YesNo CitizenAllFourYears{Kind, 28, "27"};        // Citizen or resident and self-supporting all 4 years? (Y/N)

}  // namespace sch_g
