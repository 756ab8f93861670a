// Form 1040, the individual income tax return: its lines by name,
// each with the index of its field in data/1040.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f1040 {

inline constexpr FormKind Kind = Kind1040;

inline constexpr Text FirstName{Kind, 0, ""};                         // Your first name
inline constexpr Text SpouseFirstName{Kind, 1, ""};                   // Spouse's first name
inline constexpr Text LastName{Kind, 2, ""};                          // Last name
inline constexpr Text SocialSecurityNumber{Kind, 3, ""};              // Social security no.
inline constexpr Text SpouseSocialSecurityNumber{Kind, 4, ""};        // Spouse's SSN
inline constexpr Text HomeAddress{Kind, 5, ""};                       // Home address
inline constexpr Text City{Kind, 6, ""};                              // City, town or P.O.
inline constexpr Text State{Kind, 7, ""};                             // State
inline constexpr Text Zip{Kind, 8, ""};                               // ZIP
inline constexpr Text Occupation{Kind, 9, ""};                        // Occupation: yours
inline constexpr Text SpouseOccupation{Kind, 10, ""};                 // spouse's
inline constexpr YesNo CampaignFundYou{Kind, 11, ""};                 // You
inline constexpr YesNo CampaignFundSpouse{Kind, 12, ""};              // Spouse
inline constexpr Code FilingStatus{Kind, 13, ""};                     // Filing status (1-5)
inline constexpr Text SpouseFullName{Kind, 14, "3"};                  // Spouse's name
inline constexpr Text QualifyingChildName{Kind, 15, "4"};             // Child's name
inline constexpr Count YearSpouseDied{Kind, 16, "5"};                 // 19
inline constexpr YesNo ExemptYourself{Kind, 17, "6a"};                // Yourself
inline constexpr YesNo YouOver65{Kind, 18, "6a"};                     // or over
inline constexpr YesNo YouBlind{Kind, 19, "6a"};                      // Blind
inline constexpr YesNo ExemptSpouse{Kind, 20, "6b"};                  // Spouse
inline constexpr YesNo SpouseOver65{Kind, 21, "6b"};                  // or over
inline constexpr YesNo SpouseBlind{Kind, 22, "6b"};                   // Blind
inline constexpr Count BoxesChecked{Kind, 23, "6b"};                  // Boxes checked
inline constexpr Count ChildrenLivingWithYou{Kind, 24, "6c"};         // Children who lived with you: number
inline constexpr Text ChildrenLivingWithYouNames{Kind, 25, "6c"};     // names
inline constexpr Count ChildrenNotLivingWithYou{Kind, 26, "6d"};      // Children not living with you: number
inline constexpr Text ChildrenNotLivingWithYouNames{Kind, 27, "6d"};  // names
inline constexpr Count OtherDependents{Kind, 28, "6e"};               // Other dependents (Supp: list them)
inline constexpr Count TotalExemptions{Kind, 29, "6f"};               // Total exemptions claimed
inline constexpr Amount WagesYou{Kind, 30, "7a"};                     // Wages, salaries, tips: yours
inline constexpr Amount WagesSpouse{Kind, 31, "7b"};                  // Wages, salaries, tips: spouse's
inline constexpr Amount ExcessReimbursements{Kind, 32, "7"};          // Excess reimbursements (Form 2106)
inline constexpr Amount TotalWages{Kind, 33, "7"};                    // Total wages
inline constexpr Amount InterestIncome{Kind, 34, "8"};                // Interest income (Schedule B)
inline constexpr Amount Dividends{Kind, 35, "9a"};                    // Dividends (Schedule B)
inline constexpr Amount DividendExclusion{Kind, 36, "9b"};            // Exclusion
inline constexpr Amount NetDividends{Kind, 37, "9c"};                 // Subtract line 9b from line 9a
inline constexpr Amount TaxableRefunds{Kind, 38, "10"};               // Taxable refunds of state and local taxes
inline constexpr Amount AlimonyReceived{Kind, 39, "11"};              // Alimony received
inline constexpr Amount BusinessIncome{Kind, 40, "12"};               // Business income or (loss) (Schedule C)
inline constexpr Amount CapitalGain{Kind, 41, "13"};                  // Capital gain or (loss) (Schedule D)
inline constexpr Amount CapitalGainDistributions{Kind, 42, "14"};     // 40% of capital gain distributions
inline constexpr Amount OtherGains{Kind, 43, "15"};                   // Other gains or (losses) (Form 4797)
inline constexpr Amount FullyTaxablePensions{Kind, 44, "16"};         // Fully taxable pensions and IRA payouts
inline constexpr Amount OtherPensionsTotal{Kind, 45, "17a"};          // Other pensions and annuities: total
inline constexpr Amount OtherPensionsTaxable{Kind, 46, "17b"};        // Taxable amount
inline constexpr Amount Rents{Kind, 47, "18"};                        // Rents, royalties, partnerships (Sch. E)
inline constexpr Amount FarmIncome{Kind, 48, "19"};                   // Farm income or (loss) (Schedule F)
inline constexpr Amount UnemploymentTotal{Kind, 49, "20a"};           // Unemployment compensation: total
inline constexpr Amount UnemploymentTaxable{Kind, 50, "20b"};         // Taxable amount
inline constexpr Amount SocialSecurityTotal{Kind, 51, "21a"};         // Social security benefits: total
inline constexpr Amount SocialSecurityTaxable{Kind, 52, "21b"};       // Taxable amount
inline constexpr Amount OtherIncome{Kind, 53, "22"};                  // Other income
inline constexpr Amount TotalIncome{Kind, 54, "23"};                  // Total income (lines 7 through 22)
inline constexpr Amount CompensationYou{Kind, 55, ""};                // Compensation: yours
inline constexpr Amount CompensationSpouse{Kind, 56, ""};             // Compensation: spouse's
inline constexpr Amount IncomeLessCompensation{Kind, 57, ""};         // Total income less compensation
inline constexpr Amount MovingExpense{Kind, 58, "24"};                // Moving expense (Form 3903)
inline constexpr Amount EmployeeBusinessExpenses{Kind, 59, "25"};     // Employee business expenses (Form 2106)
inline constexpr Amount IraYou{Kind, 60, "26"};                       // IRA deduction: yours
inline constexpr Amount IraSpouse{Kind, 61, "26"};                    // IRA deduction: spouse's
inline constexpr Amount IraTotal{Kind, 62, "26"};                     // Total IRA deduction
inline constexpr Amount KeoghYou{Kind, 63, "27"};                     // Keogh (H.R. 10) deduction: yours
inline constexpr Amount KeoghSpouse{Kind, 64, "27"};                  // Keogh (H.R. 10) deduction: spouse's
inline constexpr Amount KeoghTotal{Kind, 65, "27"};                   // Total Keogh deduction
inline constexpr Amount EarlyWithdrawalPenalty{Kind, 66, "28"};       // Penalty on early withdrawal of savings
inline constexpr Amount AlimonyPaid{Kind, 67, "29"};                  // Alimony paid
inline constexpr Text AlimonyRecipientSsn{Kind, 68, "29"};            // Recipient's social security number
inline constexpr Amount MarriedCoupleDeduction{Kind, 69, "30"};       // Married couple when both work (Sch. W)
inline constexpr Amount TotalAdjustments{Kind, 70, "31"};             // Total adjustments
inline constexpr Amount AdjustedGrossIncome{Kind, 71, "32"};          // Adjusted gross income (23 less 31)
inline constexpr Amount ItemizedDeductions{Kind, 72, "34a"};          // Itemized deductions (Schedule A)
inline constexpr Amount CashGifts{Kind, 73, "34b"};                   // If you do not itemize: cash gifts
inline constexpr Amount NonCashGifts{Kind, 74, "34b"};                // Gifts other than cash
inline constexpr Amount TotalContributions{Kind, 75, "34b"};          // Total contributions
inline constexpr Amount AllowableContributions{Kind, 76, "34b"};      // Allowable part (50% of the total)
inline constexpr Amount IncomeLessDeductions{Kind, 77, "35"};         // Line 32 less line 34a or 34b
inline constexpr Amount ExemptionDeduction{Kind, 78, "36"};              // $1,040 times the exemptions on line 6f
inline constexpr Amount TaxableIncome{Kind, 79, "37"};                // Taxable income
inline constexpr Amount TaxTableTax{Kind, 80, "38"};                  // Tax from the Tax Table
inline constexpr Amount ScheduleXYZTax{Kind, 81, "38"};               // Tax from Schedule X, Y or Z
inline constexpr Amount ScheduleGTax{Kind, 82, "38"};                 // Tax from Schedule G (income averaging)
inline constexpr Amount Tax{Kind, 83, "38"};                          // Tax
inline constexpr Amount Form4970Tax{Kind, 84, "39"};                  // Additional taxes: Form 4970
inline constexpr Amount Form4972Tax{Kind, 85, "39"};                  // Form 4972
inline constexpr Amount OtherAdditionalTax{Kind, 86, "39"};           // Other
inline constexpr Amount AdditionalTaxes{Kind, 87, "39"};              // Total additional taxes
inline constexpr Amount TaxAndAdditionalTaxes{Kind, 88, "40"};        // Add lines 38 and 39
inline constexpr Amount ChildCareCredit{Kind, 89, "41"};              // Child and dependent care (Form 2441)
inline constexpr Amount ElderlyCredit{Kind, 90, "42"};                // Credit for the elderly (Schedule R)
inline constexpr Amount EnergyCredit{Kind, 91, "43"};                 // Residential energy credit (Form 5695)
inline constexpr Amount PoliticalCredit{Kind, 92, "44"};              // Political contributions credit
inline constexpr Amount TotalCredits{Kind, 93, "45"};                 // Add lines 41 through 44
inline constexpr Amount TaxLessCredits{Kind, 94, "46"};               // Line 40 less line 45
inline constexpr Amount ForeignTaxCredit{Kind, 95, "47"};             // Foreign tax credit (Form 1116)
inline constexpr Amount Form3800Credit{Kind, 96, "48"};               // General business credit: Form 3800
inline constexpr Amount Form3468Credit{Kind, 97, "48"};               // Form 3468
inline constexpr Amount Form5884Credit{Kind, 98, "48"};               // Form 5884
inline constexpr Amount Form6478Credit{Kind, 99, "48"};               // Form 6478
inline constexpr Amount BusinessCredit{Kind, 100, "48"};              // Credit counted (first one entered)
inline constexpr Amount OtherCredits{Kind, 101, "49"};                // Add lines 47 and 48
inline constexpr Amount TaxLessAllCredits{Kind, 102, "50"};           // Line 46 less line 49
inline constexpr Amount SelfEmploymentTax{Kind, 103, "51"};           // Self-employment tax (Schedule SE)
inline constexpr Amount MinimumTax{Kind, 104, "52"};                  // Alternative minimum tax (Form 6251)
inline constexpr Amount InvestmentCreditRecapture{Kind, 105, "53"};   // Recapture of investment credit
inline constexpr Amount TipsSocialSecurityTax{Kind, 106, "54"};       // Social security tax on tips
inline constexpr Amount IraTax{Kind, 107, "55"};                      // Tax on an IRA (Form 5329)
inline constexpr Amount TotalTax{Kind, 108, "56"};                    // Total tax
inline constexpr Amount TaxWithheld{Kind, 109, "57"};                 // Federal income tax withheld
inline constexpr Amount EstimatedPayments{Kind, 110, "58"};           // 1985 estimated tax payments
inline constexpr Amount EarnedIncomeCredit{Kind, 111, "59"};          // Earned income credit
inline constexpr Amount Form4868Payment{Kind, 112, "60"};             // Amount paid with Form 4868
inline constexpr Amount ExcessFica{Kind, 113, "61"};                  // Excess social security tax withheld
inline constexpr Amount FuelsCredit{Kind, 114, "62"};                 // Credit for tax on fuels (Form 4136)
inline constexpr Amount RegulatedInvestmentCredit{Kind, 115, "63"};   // Regulated investment co. credit
inline constexpr Amount TotalPayments{Kind, 116, "64"};               // Total payments
inline constexpr Amount Overpaid{Kind, 117, "65"};                    // Amount overpaid
inline constexpr Amount Refund{Kind, 118, "66"};                      // Amount to be refunded to you
inline constexpr Amount AppliedToEstimatedTax{Kind, 119, "67"};       // Applied to your 1986 estimated tax
inline constexpr Amount AmountOwed{Kind, 120, "68"};                  // Amount you owe
inline constexpr YesNo Form2210Attached{Kind, 121, "68"};             // Form 2210 attached? (Y/N)

}  // namespace f1040
