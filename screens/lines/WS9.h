// The rent and royalty worksheet of Schedule E (one copy per property): its lines by name,
// each with the index of its field in data/WS9.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws9 {

inline constexpr FormKind Kind = KindWS9;

inline constexpr Text Property{Kind, 0, "1"};                       // Kind and location of the property
inline constexpr YesNo PersonalUse{Kind, 1, "2"};                   // Used personally over 14 days or 10% of rental days?
inline constexpr Amount Rents{Kind, 2, "3a"};                       // Rents received
inline constexpr Amount Royalties{Kind, 3, "3b"};                   // Royalties received
inline constexpr Amount Advertising{Kind, 4, "4"};                  // Advertising
inline constexpr Amount AutoAndTravel{Kind, 5, "5"};                // Auto and travel
inline constexpr Amount Cleaning{Kind, 6, "6"};                     // Cleaning and maintenance
inline constexpr Amount Commissions{Kind, 7, "7"};                  // Commissions
inline constexpr Amount Insurance{Kind, 8, "8"};                    // Insurance
inline constexpr Amount MortgageInterest{Kind, 9, "9a"};            // Mortgage interest paid to financial institutions
inline constexpr Amount OtherInterest{Kind, 10, "9b"};              // Other interest
inline constexpr Amount ProfessionalFees{Kind, 11, "10"};           // Legal and other professional fees
inline constexpr Amount Repairs{Kind, 12, "11"};                    // Repairs
inline constexpr Amount Supplies{Kind, 13, "12"};                   // Supplies
inline constexpr Amount Taxes{Kind, 14, "13"};                      // Taxes (not windfall profit tax)
inline constexpr Amount Utilities{Kind, 15, "14"};                  // Utilities
inline constexpr Amount Wages{Kind, 16, "15"};                      // Wages and salaries
inline constexpr Amount OtherExpenses{Kind, 17, "16"};              // Other
inline constexpr Amount Expenses{Kind, 18, "17"};                   // Expenses other than depreciation and depletion
inline constexpr Amount OtherDepreciation{Kind, 19, "18a"};         // Depreciation (other depreciation worksheets)
inline constexpr Amount Depreciation{Kind, 20, "18b"};              // Depreciation and section 179 (Form 4562)
inline constexpr Amount Depletion{Kind, 21, "18c"};                 // Depletion
inline constexpr Amount DepreciationAndDepletion{Kind, 22, "18d"};  // Total depreciation and depletion
inline constexpr Amount TotalExpenses{Kind, 23, "19"};              // Total expenses (add lines 17 and 18d)
inline constexpr Amount IncomeOrLoss{Kind, 24, "20"};               // Income or (loss): lines 3a and 3b less line 19

}  // namespace ws9
