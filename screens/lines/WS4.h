// The long-term sale worksheet of Schedule D (one copy per sale): its lines by name,
// each with the index of its field in data/WS4.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws4 {

inline constexpr FormKind Kind = KindWS4;

inline constexpr Text Description{Kind, 0, "(a)"};     // (a) Description of property
inline constexpr Count AcquiredMonth{Kind, 1, "(b)"};  // (b) Date acquired (month day year)
inline constexpr Count AcquiredDay{Kind, 2, "(b)"};    // (b) Date acquired (month day year)
inline constexpr Count AcquiredYear{Kind, 3, "(b)"};   // (b) Date acquired (month day year)
inline constexpr Count SoldMonth{Kind, 4, "(c)"};      // (c) Date sold (month day year)
inline constexpr Count SoldDay{Kind, 5, "(c)"};        // (c) Date sold (month day year)
inline constexpr Count SoldYear{Kind, 6, "(c)"};       // (c) Date sold (month day year)
inline constexpr Amount SalesPrice{Kind, 7, "(d)"};    // (d) Sales price
inline constexpr Amount Basis{Kind, 8, "(e)"};         // (e) Cost or other basis
inline constexpr Amount Loss{Kind, 9, "(f)"};          // (f) Loss
inline constexpr Amount Gain{Kind, 10, "(g)"};         // (g) Gain

}  // namespace ws4
