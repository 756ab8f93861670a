// Schedule SE, self-employment tax (one copy per person): its lines by name,
// each with the index of its field in data/SE.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_se {

inline constexpr FormKind Kind = KindSE;

inline constexpr Code Owner{Kind, 0, ""};                       // Whose self-employment income: 1 = yours, 2 = spouse's
inline constexpr Amount FarmProfit{Kind, 1, "1a"};              // Net farm profit or (loss) (Schedule F)
inline constexpr Amount FarmPartnerships{Kind, 2, "1b"};        // Farm partnerships: your share
inline constexpr Amount FarmTotal{Kind, 3, "1c"};               // Add lines 1a and 1b
inline constexpr Amount NonfarmProfit{Kind, 4, "2a"};           // Net profit or (loss) from Schedule
inline constexpr Amount OtherNonfarm{Kind, 5, "2b"};            // Other nonfarm: partnerships, etc.
inline constexpr Amount NonfarmTotal{Kind, 6, "2c"};            // Add lines 2a and 2b
inline constexpr YesNo ExemptMinister{Kind, 7, "2c"};           // Exempt by an approved Form 4361 (minister)?
inline constexpr Amount FarmGrossProfits{Kind, 8, "3"};         // Farm: gross profits (not more than $1,600)
inline constexpr Amount FarmPartnershipsGross{Kind, 9, "4"};    // Farm partnerships: your share of gross income
inline constexpr Amount FarmOptional{Kind, 10, "5"};            // Farm optional amount (3 plus 4, up to $1,600)
inline constexpr Amount OptionalRoom{Kind, 11, "6"};            // Subtract line 5 from $1,600
inline constexpr Amount NonfarmGross{Kind, 12, "7a"};           // Nonfarm: gross income from Schedule
inline constexpr Amount OtherNonfarmGross{Kind, 13, "7b"};      // Other nonfarm gross income
inline constexpr Amount NonfarmOptional{Kind, 14, "8"};         // Nonfarm optional amount (7a plus 7b, up to $1,600)
inline constexpr Amount FarmEarnings{Kind, 15, "9a"};           // Farm earnings (line 5, or line 1c)
inline constexpr Amount NonfarmEarnings{Kind, 16, "9b"};        // Nonfarm earnings (line 8, or line 2c)
inline constexpr Amount NetEarnings{Kind, 17, "10"};            // Net earnings from self-employment
inline constexpr Amount SocialSecurityWages{Kind, 18, "12a"};   // Social security wages and tips (Forms W-2)
inline constexpr Amount UnreportedTips{Kind, 19, "12b"};        // Unreported tips (Form 4137)
inline constexpr Amount WagesAndTips{Kind, 20, "12c"};          // Add lines 12a and 12b
inline constexpr Amount EarningsBaseLeft{Kind, 21, "13"};       // Subtract line 12c from line 11
inline constexpr Amount RailroadRetirementPay{Kind, 22, "13"};  // Memo: railroad retirement tier 1 pay in 12a
inline constexpr Amount ChurchEmployeeIncome{Kind, 23, "13"};   // Memo: church employee income
inline constexpr Amount EarningsSubjectToTax{Kind, 24, "14"};   // Smaller of line 10 or 13 (none if 10 is under $400)
inline constexpr Amount SelfEmploymentTax{Kind, 25, "16"};      // Self-employment tax, to Form 1040 line 51

}  // namespace sch_se
