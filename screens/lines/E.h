// Schedule E, supplemental income: its lines by name,
// each with the index of its field in data/E.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_e {

inline constexpr FormKind Kind = KindE;

inline constexpr YesNo VacationHome{Kind, 0, "2"};                  // Expenses for a vacation home rented to others?
inline constexpr Amount Rents{Kind, 1, "3a"};                       // Rents received
inline constexpr Amount Royalties{Kind, 2, "3b"};                   // Royalties received
inline constexpr Amount Expenses{Kind, 3, "17"};                    // Expenses other than depreciation and depletion
inline constexpr Amount DepreciationAndDepletion{Kind, 4, "18"};    // Depreciation and depletion
inline constexpr Amount TotalExpenses{Kind, 5, "19"};               // Total expenses (add lines 17 and 18)
inline constexpr Amount PropertyProfits{Kind, 6, "21"};             // Total of the properties with profits
inline constexpr Amount PropertyLosses{Kind, 7, "22"};              // Total of the properties with losses
inline constexpr Amount NetRentalIncome{Kind, 8, "23"};             // Net rental and royalty income or (loss)
inline constexpr Amount FarmRentalProfit{Kind, 9, "24"};            // Net farm rental profit or (loss) (Form 4835)
inline constexpr Amount TotalRentalIncome{Kind, 10, "25"};          // Total rental and royalty income or (loss)
inline constexpr Amount PartnershipLosses{Kind, 11, "27a"};         // Totals: (a) losses
inline constexpr Amount PartnershipIncome{Kind, 12, "27b"};         // (b) income
inline constexpr Amount PartnershipNet{Kind, 13, "28"};             // Add lines 27a and 27b
inline constexpr Amount Section179Deduction{Kind, 14, "29"};        // Section 179 expense deduction (enter as a loss)
inline constexpr Amount PartnershipTotal{Kind, 15, "30"};           // Total partnership and S corporation income or (loss)
inline constexpr Amount EstateLosses{Kind, 16, "31a"};              // Totals: (a) losses
inline constexpr Amount EstateIncome{Kind, 17, "31b"};              // (b) income
inline constexpr Amount EstateTotal{Kind, 18, "32"};                // Total estate and trust income or (loss)
inline constexpr Amount WindfallProfitCredit{Kind, 19, "33"};       // Windfall profit tax credit or refund received in 1985
inline constexpr Amount WindfallProfitTaxWithheld{Kind, 20, "34"};  // Windfall profit tax withheld in 1985 (as a loss)
inline constexpr Amount WindfallProfitNet{Kind, 21, "35"};          // Combine lines 33 and 34
inline constexpr Amount TotalIncome{Kind, 22, "36"};                // TOTAL (lines 25, 30, 32, 35), to Form 1040 line 18
inline constexpr Amount FarmingAndFishingIncome{Kind, 23, "37"};    // Your share of gross farming and fishing income

}  // namespace sch_e
