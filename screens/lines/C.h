// Schedule C, profit or (loss) from business or profession (one copy per business): its lines by name,
// each with the index of its field in data/C.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_c {

inline constexpr FormKind Kind = KindC;

inline constexpr Code Owner{Kind, 0, ""};                           // Whose business: 1 = yours, 2 = your spouse's
inline constexpr Text PrincipalBusiness{Kind, 1, "A"};              // Principal business or profession
inline constexpr Text BusinessCode{Kind, 2, "B"};                   // Principal business code (Part IV)
inline constexpr Text BusinessName{Kind, 3, "C"};                   // Business name
inline constexpr Text BusinessAddress{Kind, 4, "C"};                // Business address
inline constexpr Text EmployerIdentificationNumber{Kind, 5, "D"};   // Employer identification number
inline constexpr Code InventoryMethod{Kind, 6, "F"};                // Inventory: 1 cost, 2 lower of cost or market, 3 other
inline constexpr Code AccountingMethod{Kind, 7, "G"};               // Accounting method: 1 cash, 2 accrual, 3 other
inline constexpr YesNo InventoryValuationChange{Kind, 8, "H"};      // Any change in valuing opening and closing inventory?
inline constexpr YesNo HomeOffice{Kind, 9, "I"};                    // Are you deducting expenses for an office in your home?
inline constexpr Amount GrossReceipts{Kind, 10, "1a"};              // Gross receipts or sales
inline constexpr Amount Returns{Kind, 11, "1b"};                    // Less: returns and allowances
inline constexpr Amount NetReceipts{Kind, 12, "1c"};                // Subtract line 1b from line 1a
inline constexpr Amount OpeningInventory{Kind, 13, "1"};            // Inventory at beginning of year
inline constexpr Amount Purchases{Kind, 14, "2"};                   // Purchases less cost of items for personal use
inline constexpr Amount CostOfLabor{Kind, 15, "3"};                 // Cost of labor (not your own salary)
inline constexpr Amount Materials{Kind, 16, "4"};                   // Materials and supplies
inline constexpr Amount OtherCosts{Kind, 17, "5"};                  // Other costs
inline constexpr Amount GoodsAvailable{Kind, 18, "6"};              // Add lines 1 through 5
inline constexpr Amount ClosingInventory{Kind, 19, "7"};            // Less: inventory at end of year
inline constexpr Amount CostOfGoodsSold{Kind, 20, "8"};             // Cost of goods sold (6 less 7), Part I line 2
inline constexpr Amount GrossProfit{Kind, 21, "3"};                 // Gross profit (line 1c less line 2)
inline constexpr Amount OtherIncome{Kind, 22, "4a"};                // Other income
inline constexpr Amount WindfallProfitCredit{Kind, 23, "4b"};       // Windfall profit tax credit or refund received
inline constexpr Amount GrossIncome{Kind, 24, "5"};                 // Gross income (add lines 3, 4a and 4b)
inline constexpr Amount Advertising{Kind, 25, "6"};                 // Advertising
inline constexpr Amount BadDebts{Kind, 26, "7"};                    // Bad debts from sales or services
inline constexpr Amount BankCharges{Kind, 27, "8"};                 // Bank service charges
inline constexpr Amount CarAndTruck{Kind, 28, "9"};                 // Car and truck expenses
inline constexpr Amount Commissions{Kind, 29, "10"};                // Commissions
inline constexpr Amount Depletion{Kind, 30, "11"};                  // Depletion
inline constexpr Amount Depreciation{Kind, 31, "12"};               // Depreciation and section 179 deduction (Form 4562)
inline constexpr Amount DuesAndPublications{Kind, 32, "13"};        // Dues and publications
inline constexpr Amount EmployeeBenefits{Kind, 33, "14"};           // Employee benefit programs
inline constexpr Amount Freight{Kind, 34, "15"};                    // Freight (not included in Part III)
inline constexpr Amount Insurance{Kind, 35, "16"};                  // Insurance
inline constexpr Amount MortgageInterest{Kind, 36, "17a"};          // Interest: mortgage paid to financial institutions
inline constexpr Amount OtherInterest{Kind, 37, "17b"};             // Interest: other
inline constexpr Amount Laundry{Kind, 38, "18"};                    // Laundry and cleaning
inline constexpr Amount LegalAndProfessional{Kind, 39, "19"};       // Legal and professional services
inline constexpr Amount OfficeSupplies{Kind, 40, "20"};             // Office supplies and postage
inline constexpr Amount PensionPlans{Kind, 41, "21"};               // Pension and profit-sharing plans
inline constexpr Amount Rent{Kind, 42, "22"};                       // Rent on business property
inline constexpr Amount Repairs{Kind, 43, "23"};                    // Repairs
inline constexpr Amount Supplies{Kind, 44, "24"};                   // Supplies (not included in Part III)
inline constexpr Amount Taxes{Kind, 45, "25"};                      // Taxes (not windfall profit tax)
inline constexpr Amount TravelAndEntertainment{Kind, 46, "26"};     // Travel and entertainment
inline constexpr Amount Utilities{Kind, 47, "27"};                  // Utilities and telephone
inline constexpr Amount Wages{Kind, 48, "28a"};                     // Wages
inline constexpr Amount JobsCredit{Kind, 49, "28b"};                // Less: jobs credit
inline constexpr Amount WagesLessJobsCredit{Kind, 50, "28c"};       // Subtract line 28b from line 28a
inline constexpr Amount WindfallProfitTaxWithheld{Kind, 51, "29"};  // Windfall profit tax withheld in 1985
inline constexpr Amount OtherExpenses{Kind, 52, "30"};              // Other expenses
inline constexpr Amount TotalDeductions{Kind, 53, "31"};            // Total deductions (add lines 6 through 30)
inline constexpr Amount NetProfit{Kind, 54, "32"};                  // Net profit or (loss), to Form 1040 line 12
inline constexpr Text AmountsNotAtRisk{Kind, 55, "33"};             // If a loss: amounts not at risk? (YES or NO)

}  // namespace sch_c
