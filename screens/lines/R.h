// Schedule R, credit for the elderly and the disabled: its lines by name,
// each with the index of its field in data/R.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_r {

inline constexpr FormKind Kind = KindR;

inline constexpr YesNo Single65{Kind, 0, "1"};                 // Single: 65 or over
inline constexpr YesNo SingleDisabled{Kind, 1, "2"};           // Single: under 65, retired on total disability
inline constexpr YesNo JointBoth65{Kind, 2, "3"};              // Joint: both spouses 65 or over
inline constexpr YesNo JointOneDisabled{Kind, 3, "4"};         // Joint: both under 65, one retired on disability
inline constexpr YesNo JointBothDisabled{Kind, 4, "5"};        // Joint: both under 65, both retired on disability
inline constexpr YesNo JointOne65OtherDisabled{Kind, 5, "6"};  // Joint: one 65 or over, the other under 65 and disabled
inline constexpr YesNo JointOne65OtherNot{Kind, 6, "7"};       // Joint: one 65 or over, the other under 65 and not disabled
inline constexpr YesNo Separate65{Kind, 7, "8"};               // Separate: 65 or over, lived apart from spouse all 1985
inline constexpr YesNo SeparateDisabled{Kind, 8, "9"};         // Separate: under 65, disabled, lived apart all 1985
inline constexpr Amount InitialAmount{Kind, 9, "10"};          // Initial amount for your box
inline constexpr Amount DisabilityIncome{Kind, 10, "11"};      // Taxable disability income
inline constexpr Amount AmountForCredit{Kind, 11, "12"};       // Smaller of line 10 or line 11 (line 10 if no 11)
inline constexpr Amount NontaxablePensions{Kind, 12, "13"};    // Nontaxable social security and other pensions
inline constexpr Amount AdjustedGrossIncome{Kind, 13, "14"};   // Adjusted gross income (Form 1040 line 33)
inline constexpr Amount IncomeLimit{Kind, 14, "15"};           // Income limit for your box
inline constexpr Amount IncomeOverLimit{Kind, 15, "16"};       // Subtract line 15 from line 14
inline constexpr Amount HalfOfExcess{Kind, 16, "17"};          // One-half of line 16
inline constexpr Amount Reductions{Kind, 17, "18"};            // Add lines 13 and 17
inline constexpr Amount AmountLessReductions{Kind, 18, "19"};  // Subtract line 18 from line 12
inline constexpr Amount Credit{Kind, 19, "20"};                // Credit: 15% of line 19, to Form 1040 line 42

// The boxes of lines 1 to 9, in order: one of them gives the initial amount and income limit.
inline constexpr int BoxCount = 9;
inline constexpr YesNo Boxes[BoxCount] = {
    Single65,         SingleDisabled,    JointBoth65,
    JointOneDisabled, JointBothDisabled, JointOne65OtherDisabled,
    JointOne65OtherNot, Separate65,      SeparateDisabled,
};

}  // namespace sch_r
