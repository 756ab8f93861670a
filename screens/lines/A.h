// Schedule A, itemized deductions: its lines by name,
// each with the index of its field in data/A.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_a {

inline constexpr FormKind Kind = KindA;

inline constexpr Amount Medicines{Kind, 0, "1"};                        // Medicines and drugs
inline constexpr Amount Doctors{Kind, 1, "2a"};                         // Doctors, dentists, hospitals, insurance
inline constexpr Amount Transportation{Kind, 2, "2b"};                  // Transportation
inline constexpr Amount OtherMedical{Kind, 3, "2c"};                    // Other (eyeglasses, hearing aids, etc.)
inline constexpr Amount TotalMedical{Kind, 4, "3"};                     // Add lines 1 through 2c
inline constexpr Amount MedicalFloor{Kind, 5, "4"};                     // Form 1040 line 33 times 5%
inline constexpr Amount MedicalDeduction{Kind, 6, "5"};                 // Line 3 less line 4 (not below zero)
inline constexpr Amount IncomeTaxes{Kind, 7, "6"};                      // State and local income taxes
inline constexpr Amount RealEstateTaxes{Kind, 8, "7"};                  // Real estate taxes
inline constexpr Amount SalesTax{Kind, 9, "8a"};                        // General sales tax (sales tax tables)
inline constexpr Amount MotorVehicleSalesTax{Kind, 10, "8b"};           // General sales tax on motor vehicles
inline constexpr Amount OtherTaxes{Kind, 11, "9"};                      // Other taxes
inline constexpr Amount TotalTaxes{Kind, 12, "10"};                     // Total taxes (add lines 6 through 9)
inline constexpr Amount MortgageInterestInstitutions{Kind, 13, "11a"};  // Home mortgage interest to institutions
inline constexpr Amount MortgageInterestIndividuals{Kind, 14, "11b"};   // Home mortgage interest to individuals
inline constexpr Amount CreditCardInterest{Kind, 15, "12"};             // Credit card and charge account interest
inline constexpr Amount OtherInterest{Kind, 16, "13"};                  // Other interest
inline constexpr Amount TotalInterest{Kind, 17, "14"};                  // Total interest (add lines 11a through 13)
inline constexpr Amount CashContributions{Kind, 18, "15a"};             // Cash contributions
inline constexpr Amount LargeCashContributions{Kind, 19, "15b"};        // Cash, $3,000 or more to one organization
inline constexpr Amount NonCashContributions{Kind, 20, "16"};           // Other than cash
inline constexpr Amount ContributionCarryover{Kind, 21, "17"};          // Carryover from prior year
inline constexpr Amount TotalContributions{Kind, 22, "18"};             // Total contributions (lines 15a to 17)
inline constexpr Amount CasualtyLoss{Kind, 23, "19"};                   // Casualty or theft loss(es) (Form 4684)
inline constexpr Amount UnionDues{Kind, 24, "20"};                      // Union and professional dues
inline constexpr Amount TaxPreparationFee{Kind, 25, "21"};              // Tax return preparation fee
inline constexpr Amount OtherMiscellaneous{Kind, 26, "22"};             // Other
inline constexpr Amount TotalMiscellaneous{Kind, 27, "23"};             // Total miscellaneous (lines 20 to 22)
inline constexpr Amount TotalDeductions{Kind, 28, "24"};                // Add lines 5, 10, 14, 18, 19 and 23
inline constexpr Amount ZeroBracketAmount{Kind, 29, "25"};              // Zero bracket amount
inline constexpr Amount ItemizedDeductions{Kind, 30, "26"};             // Line 24 less line 25 (Form 1040 line 34a)

}  // namespace sch_a
