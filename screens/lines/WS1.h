// The W-2 worksheet (one copy per Form W-2): its lines by name,
// each with the index of its field in data/WS1.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws1 {

inline constexpr FormKind Kind = KindWS1;

inline constexpr Code Owner{Kind, 0, ""};                 // Whose W-2 (1 yours, 2 spouse's)
inline constexpr Text EmployerName{Kind, 1, ""};          // Employer's name
inline constexpr Amount Wages{Kind, 2, ""};               // Wages, salaries, tips, etc.
inline constexpr Amount OtherCompensation{Kind, 3, ""};   // Other compensation
inline constexpr Amount FederalTaxWithheld{Kind, 4, ""};  // Federal income tax withheld
inline constexpr Amount FicaWithheld{Kind, 5, ""};        // Social security tax withheld
inline constexpr Amount StateTaxWithheld{Kind, 6, ""};    // State income tax withheld
inline constexpr Amount LocalTaxWithheld{Kind, 7, ""};    // Local income tax withheld
inline constexpr Amount OtherTaxWithheld{Kind, 8, ""};    // Other state or local tax withheld

}  // namespace ws1
