// Form 6251, alternative minimum tax: its lines by name,
// each with the index of its field in data/6251.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f6251 {

inline constexpr FormKind Kind = Kind6251;

inline constexpr Amount AdjustedGrossIncome{Kind, 0, "1"};             // Adjusted gross income (Form 1040 line 33)
inline constexpr Amount MedicalExpenses{Kind, 1, "2a"};                // Medical and dental expenses (Schedule A)
inline constexpr Amount MedicalFloor{Kind, 2, "2a(2)"};                // 5% of line 1
inline constexpr Amount MedicalAllowed{Kind, 3, "2a(3)"};              // Subtract (2) from (1)
inline constexpr Amount Contributions{Kind, 4, "2b"};                  // Contributions (Schedule A)
inline constexpr Amount CasualtyLosses{Kind, 5, "2c"};                 // Casualty and theft losses (Schedule A)
inline constexpr Amount HomeInterest{Kind, 6, "2d"};                   // Interest on your home (qualified housing interest)
inline constexpr Amount OtherInterest{Kind, 7, "2e"};                  // Other interest (Schedule A)
inline constexpr Amount NetInvestmentIncome{Kind, 8, "2e(2)"};         // Net investment income
inline constexpr Amount InterestAllowed{Kind, 9, "2e(3)"};             // Subtract (2) from (1), not below zero
inline constexpr Amount EstateTax{Kind, 10, "2f"};                     // Estate tax (section 691(c))
inline constexpr Amount OtherDeductions{Kind, 11, "2g"};               // Other allowable deductions
inline constexpr Amount NetOperatingLoss{Kind, 12, "2h"};              // Alternative tax net operating loss deduction
inline constexpr Amount TotalDeductions{Kind, 13, "2i"};               // Add lines 2a(3) through 2h
inline constexpr Amount IncomeLessDeductions{Kind, 14, "3"};           // Subtract line 2i from line 1
inline constexpr Amount DividendExclusion{Kind, 15, "4a"};             // Dividend exclusion (Form 1040 line 9b)
inline constexpr Amount CapitalGainDeduction{Kind, 16, "4b"};          // Capital gain deduction (Schedule D)
inline constexpr Amount RealPropertyDepreciation{Kind, 17, "4c"};      // Accelerated depreciation on real property
inline constexpr Amount LeasedPropertyDepreciation{Kind, 18, "4d"};    // Accelerated depreciation on leased property
inline constexpr Amount PollutionControlAmortization{Kind, 19, "4e"};  // Amortization of pollution control facilities
inline constexpr Amount MiningCosts{Kind, 20, "4f"};                   // Mining exploration and development costs
inline constexpr Amount ResearchCosts{Kind, 21, "4g"};                 // Circulation, research and experimental costs
inline constexpr Amount BadDebtReserves{Kind, 22, "4h"};               // Reserves for losses on bad debts
inline constexpr Amount Depletion{Kind, 23, "4i"};                     // Depletion
inline constexpr Amount IncentiveStockOptions{Kind, 24, "4j"};         // Incentive stock options
inline constexpr Amount IntangibleDrillingCosts{Kind, 25, "4k"};       // Intangible drilling costs
inline constexpr Amount TotalPreferences{Kind, 26, "4l"};              // Add lines 4a through 4k
inline constexpr Amount MinimumTaxableIncome{Kind, 27, "5"};           // Alternative minimum taxable income (3 plus 4l)
inline constexpr Amount Exemption{Kind, 28, "6"};                      // Exemption ($40,000, $30,000 or $20,000)
inline constexpr Amount IncomeLessExemption{Kind, 29, "7"};            // Subtract line 6 from line 5
inline constexpr Amount TentativeMinimumTax{Kind, 30, "8"};            // Multiply line 7 by 20%
inline constexpr Amount RegularTax{Kind, 31, "9"};                     // Regular tax less credits (Form 1040 line 50)
inline constexpr Amount TaxOverRegular{Kind, 32, "10"};                // Subtract line 9 from line 8
inline constexpr Amount ForeignTaxCredit{Kind, 33, "11"};              // Foreign tax credit (Form 1040 line 47)
inline constexpr Amount MinimumTax{Kind, 34, "12"};                    // Alternative minimum tax, to Form 1040 line 52

}  // namespace f6251
