// Form 5695, residential energy credit: its lines by name,
// each with the index of its field in data/5695.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f5695 {

inline constexpr FormKind Kind = Kind5695;

inline constexpr YesNo BuiltBefore1977{Kind, 0, "1"};              // Was the home substantially built before 4/20/77?
inline constexpr Amount Insulation{Kind, 1, "2a"};                 // Insulation
inline constexpr Amount StormWindows{Kind, 2, "2b"};               // Storm (or thermal) windows or doors
inline constexpr Amount Caulking{Kind, 3, "2c"};                   // Caulking or weatherstripping
inline constexpr Amount ReplacementBurner{Kind, 4, "2d"};          // Replacement burner that uses less fuel
inline constexpr Amount FlueDevice{Kind, 5, "2e"};                 // Device that modifies flue openings
inline constexpr Amount FurnaceIgnition{Kind, 6, "2f"};            // Furnace ignition system replacing a gas pilot light
inline constexpr Amount SetbackThermostat{Kind, 7, "2g"};          // Automatic setback thermostat
inline constexpr Amount EnergyMeter{Kind, 8, "2h"};                // Meter that shows the cost of energy used
inline constexpr Amount ConservationCosts{Kind, 9, "3"};           // Add lines 2a through 2h
inline constexpr Amount ConservationGrants{Kind, 10, "4"};         // Part paid with nontaxable grants or subsidies
inline constexpr Amount ConservationNet{Kind, 11, "5"};            // Subtract line 4 from line 3
inline constexpr Amount EarlierConservationCosts{Kind, 12, "7"};   // Conservation costs on this home in earlier years
inline constexpr Amount ConservationRoom{Kind, 13, "8"};           // Subtract line 7 from line 6
inline constexpr Amount EarlierConservationGrants{Kind, 14, "9"};  // Nontaxable grants or subsidies of earlier years
inline constexpr Amount ConservationLimit{Kind, 15, "10"};         // Subtract line 9 from line 8
inline constexpr Amount ConservationAllowed{Kind, 16, "11"};       // Smaller of line 5 or line 10
inline constexpr Amount ConservationCredit{Kind, 17, "12"};        // 15% of line 11
inline constexpr Amount Solar{Kind, 18, "13a"};                    // Solar
inline constexpr Amount Geothermal{Kind, 19, "13b"};               // Geothermal
inline constexpr Amount Wind{Kind, 20, "13c"};                     // Wind
inline constexpr Amount RenewableCosts{Kind, 21, "13d"};           // Add lines 13a through 13c
inline constexpr Amount RenewableGrants{Kind, 22, "14"};           // Part paid with nontaxable grants or subsidies
inline constexpr Amount RenewableNet{Kind, 23, "15"};              // Subtract line 14 from line 13d
inline constexpr Amount EarlierRenewableCosts{Kind, 24, "17"};     // Renewable energy costs on this home in earlier years
inline constexpr Amount RenewableRoom{Kind, 25, "18"};             // Subtract line 17 from line 16
inline constexpr Amount EarlierRenewableGrants{Kind, 26, "19"};    // Nontaxable grants or subsidies of earlier years
inline constexpr Amount RenewableLimit{Kind, 27, "20"};            // Subtract line 19 from line 18
inline constexpr Amount RenewableAllowed{Kind, 28, "21"};          // Smaller of line 15 or line 20
inline constexpr Amount RenewableCredit{Kind, 29, "22"};           // 40% of line 21
inline constexpr Amount CurrentCredit{Kind, 30, "23"};             // Add lines 12 and 22 (zero if less than $10)
inline constexpr Amount Carryover1984{Kind, 31, "24"};             // Carryover from 1984 Form 5695
inline constexpr Amount TotalCredit{Kind, 32, "25"};               // Add lines 23 and 24
inline constexpr Amount Tax{Kind, 33, "26"};                       // Tax (Form 1040 line 40)
inline constexpr Amount OtherCredits{Kind, 34, "27"};              // Credits (Form 1040 lines 41, 42 and 44)
inline constexpr Amount TaxLessCredits{Kind, 35, "28"};            // Subtract line 27 from line 26
inline constexpr Amount EnergyCredit{Kind, 36, "29"};              // Energy credit (smaller of 25 or 28), to Form 1040 line 43
inline constexpr Amount CarryforwardFrom{Kind, 37, "a"};           // Amount from line 25
inline constexpr Amount CarryforwardUsed{Kind, 38, "b"};           // Amount from line 29
inline constexpr Amount Carryforward{Kind, 39, "c"};               // Carryforward (line a less line b)

}  // namespace f5695
