// Schedule B, interest and dividend income: its lines by name,
// each with the index of its field in data/B.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace sch_b {

inline constexpr FormKind Kind = KindB;

inline constexpr Amount SellerFinancedInterest{Kind, 0, "1"};    // Interest from seller-financed mortgages
inline constexpr Text PayerNameAndAddress{Kind, 1, "1"};         // Payer's name and address
inline constexpr Amount OtherInterest{Kind, 2, "2"};             // Other interest income (list payers)
inline constexpr Amount TotalInterest{Kind, 3, "3"};             // Add lines 1 and 2 (Form 1040 line 8)
inline constexpr Amount DividendIncome{Kind, 4, "4"};            // Dividend income (list payers)
inline constexpr Amount CapitalGainDistributions{Kind, 5, "5"};  // Capital gain distributions
inline constexpr Amount NontaxableDistributions{Kind, 6, "6"};   // Nontaxable distributions
inline constexpr Amount OtherNontaxable{Kind, 7, "7"};           // Other distributions not taxable
inline constexpr Amount NontaxableTotal{Kind, 8, "8"};           // Add lines 5 through 7
inline constexpr Amount TaxableDividends{Kind, 9, "9"};          // Line 4 less line 8 (Form 1040 line 9a)
inline constexpr YesNo ForeignAccount{Kind, 10, "10a"};          // Any interest in a foreign account in 1985? (Y/N)
inline constexpr Text ForeignAccountCountry{Kind, 11, "10b"};    // If yes, name of the country
inline constexpr YesNo ForeignTrust{Kind, 12, "11"};             // Grantor of or transferor to a foreign trust? (Y/N)

}  // namespace sch_b
