// Form 2441, credit for child and dependent care expenses: its lines by name,
// each with the index of its field in data/2441.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f2441 {

inline constexpr FormKind Kind = Kind2441;

inline constexpr Count QualifyingPersons{Kind, 0, "1"};             // Number of qualifying persons cared for in 1985
inline constexpr YesNo PaidHouseholdEmployee{Kind, 1, "2a"};        // Paid $50+ in a quarter to someone in your home?
inline constexpr YesNo FiledEmploymentTax{Kind, 2, "2b"};           // If yes, did you file the employment tax returns?
inline constexpr Text EmployerIdentificationNumber{Kind, 3, "2b"};  // Employer identification number
inline constexpr Amount ExpensesPaid{Kind, 4, "3"};                 // Expenses paid in 1985 ($2,400; $4,800 if 2 or more)
inline constexpr Amount EarnedIncomeYou{Kind, 5, "4a"};             // Your earned income
inline constexpr Amount EarnedIncomeSpouse{Kind, 6, "4b"};          // Spouse's earned income
inline constexpr Amount SmallerEarnedIncome{Kind, 7, "4c"};         // Smaller of 4a and 4b (joint return)
inline constexpr Amount ExpensesAllowed{Kind, 8, "5"};              // Smaller of line 3 and line 4c (or 4a)
inline constexpr Percent CreditPercentage{Kind, 9, "6"};            // Percentage for your adjusted gross income
inline constexpr Amount Credit{Kind, 10, "7"};                      // Multiply line 5 by line 6
inline constexpr Amount PriorYearCredit{Kind, 11, "8"};             // Credit for 1984 expenses paid in 1985
inline constexpr Amount TotalCredit{Kind, 12, "9"};                 // Add lines 7 and 8, to Form 1040 line 41

}  // namespace f2441
