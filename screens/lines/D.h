// Schedule D, capital gains and losses: its lines by name,
// each with the index of its field in data/D.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_d {

inline constexpr FormKind Kind = KindD;

inline constexpr Amount ReportedSalesPrice{Kind, 0, ""};            // Sales price reported on Forms 1099-B
inline constexpr Amount ShortTermLoss{Kind, 1, "1f"};               // Short-term sales (Supp: worksheets)
inline constexpr Amount ShortTermGain{Kind, 2, "1g"};               // Short-term sales (Supp: worksheets)
inline constexpr Amount ShortTermResidenceGain{Kind, 3, "2"};       // Gain on sale of residence (Form 2119)
inline constexpr Amount ShortTermInstallmentGain{Kind, 4, "3"};     // Gain on installment sales (Form 6252)
inline constexpr Amount ShortTermPartnershipLoss{Kind, 5, "4"};     // Partnerships, S corporations, trusts
inline constexpr Amount ShortTermPartnershipGain{Kind, 6, "4"};     // Partnerships, S corporations, trusts
inline constexpr Amount ShortTermLosses{Kind, 7, "5"};              // Add lines 1 through 4
inline constexpr Amount ShortTermGains{Kind, 8, "5"};               // Add lines 1 through 4
inline constexpr Amount ShortTermNet{Kind, 9, "6"};                 // Combine columns (f) and (g)
inline constexpr Amount ShortTermCarryover{Kind, 10, "7"};          // Short-term capital loss carryover
inline constexpr Amount NetShortTerm{Kind, 11, "8"};                // Net short-term gain or (loss)
inline constexpr Amount LongTermLoss{Kind, 12, "9f"};               // Long-term sales (Supp: worksheets)
inline constexpr Amount LongTermGain{Kind, 13, "9g"};               // Long-term sales (Supp: worksheets)
inline constexpr Amount LongTermResidenceGain{Kind, 14, "10"};      // Gain on sale of residence (Form 2119)
inline constexpr Amount LongTermInstallmentGain{Kind, 15, "11"};    // Gain on installment sales (Form 6252)
inline constexpr Amount LongTermPartnershipLoss{Kind, 16, "12"};    // Partnerships, S corporations, trusts
inline constexpr Amount LongTermPartnershipGain{Kind, 17, "12"};    // Partnerships, S corporations, trusts
inline constexpr Amount LongTermLosses{Kind, 18, "13"};             // Add lines 9 through 12
inline constexpr Amount LongTermGains{Kind, 19, "13"};              // Add lines 9 through 12
inline constexpr Amount LongTermNet{Kind, 20, "14"};                // Combine columns (f) and (g)
inline constexpr Amount CapitalGainDistributions{Kind, 21, "15"};   // Capital gain distributions
inline constexpr Amount Form4797Gain{Kind, 22, "16"};               // Gain from Form 4797
inline constexpr Amount LongTermTotal{Kind, 23, "17"};              // Add lines 14 through 16
inline constexpr Amount LongTermCarryover{Kind, 24, "18"};          // Long-term capital loss carryover
inline constexpr Amount NetLongTerm{Kind, 25, "19"};                // Net long-term gain or (loss)
inline constexpr Amount NetGainOrLoss{Kind, 26, "20"};              // Combine lines 8 and 19
inline constexpr Amount GainForDeduction{Kind, 27, "21"};           // If a gain: smaller of line 19 or line 20
inline constexpr Amount CapitalGainDeduction{Kind, 28, "22"};       // Capital gain deduction: 60% of line 21
inline constexpr Amount TaxableGain{Kind, 29, "23"};                // Line 20 less line 22 (Form 1040 line 13)
inline constexpr Amount NetLossByRule{Kind, 30, "24"};              // If a loss: net loss by the 50% rule
inline constexpr Amount LossAllowed{Kind, 31, "25"};                // Loss allowed (Form 1040 line 13)
inline constexpr YesNo ElectOutOfInstallment{Kind, 32, "25"};       // Electing out of the installment method? (Y/N)
inline constexpr Amount ShortTermLossForCarryover{Kind, 33, "26"};  // Short-term loss from line 8
inline constexpr Amount LongTermGainForCarryover{Kind, 34, "27"};   // Long-term gain from line 19
inline constexpr Amount ShortTermCombined{Kind, 35, "28"};          // Combine lines 26 and 27
inline constexpr Amount ShortTermLossUsed{Kind, 36, "29"};          // Short-term loss used (line 25 or 28)
inline constexpr Amount ShortTermCarryoverToNext{Kind, 37, "30"};   // Short-term carryover (28 less 29)
inline constexpr Amount LossAllowedNotUsed{Kind, 38, "31"};         // Loss allowed not used (25 less 29)
inline constexpr Amount LongTermLossForCarryover{Kind, 39, "32"};   // Long-term loss from line 19
inline constexpr Amount ShortTermGainForCarryover{Kind, 40, "33"};  // Short-term gain from line 8
inline constexpr Amount LongTermCombined{Kind, 41, "34"};           // Combine lines 32 and 33
inline constexpr Amount TwiceLossNotUsed{Kind, 42, "35"};           // Twice line 31
inline constexpr Amount LongTermCarryoverToNext{Kind, 43, "36"};    // Long-term carryover (34 less 35)
inline constexpr YesNo ElectOutInstallmentMethod{Kind, 44, ""};     // Do you elect out of the installment method? (Y/N)
inline constexpr YesNo NoteBelowFaceValue{Kind, 45, ""};            // Note reported below its full face value? (Y/N)
inline constexpr Amount NoteFaceAmount{Kind, 46, ""};               // Face amount of the note
inline constexpr Amount NoteFairMarketValue{Kind, 47, ""};          // Fair market value of the note
inline constexpr Amount Form1099BSalesPrice{Kind, 48, "37"};        // Sales price reported on Forms 1099-B
inline constexpr Amount OtherForm1099BSales{Kind, 49, "38"};        // Other sales reported on Forms 1099-B
inline constexpr Amount Form1099BTotal{Kind, 50, "39"};             // Add lines 37 and 38
inline constexpr Amount SalesOnThisSchedule{Kind, 51, "40"};        // Amounts on lines 1 and 9 of this schedule
inline constexpr Amount Form1099BNotReported{Kind, 52, "41"};       // Line 39 less line 40
inline constexpr Amount Form2119Sales{Kind, 53, "42"};              // Reported on Form 2119
inline constexpr Amount Form4684Sales{Kind, 54, "43"};              // Reported on Form 4684
inline constexpr Amount Form4797Sales{Kind, 55, "44"};              // Reported on Form 4797
inline constexpr Amount Form6252Sales{Kind, 56, "45"};              // Reported on Form 6252
inline constexpr Amount Form6781Sales{Kind, 57, "46"};              // Reported on Form 6781
inline constexpr Amount OtherFormsSales{Kind, 58, "47"};            // Reported on other forms or schedules
inline constexpr Amount SalesOnOtherForms{Kind, 59, "48"};          // Add lines 42 through 47

}  // namespace sch_d
