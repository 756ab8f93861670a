// The estate and trust worksheet of Schedule E (one copy each): its lines by name,
// each with the index of its field in data/WS11.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws11 {

inline constexpr FormKind Kind = KindWS11;

inline constexpr Text Name{Kind, 0, "(a)"};                          // (a) Name
inline constexpr Text EmployerIdentificationNumber{Kind, 1, "(b)"};  // (b) Employer identification number
inline constexpr Amount Loss{Kind, 2, "(c)"};                        // (c) Loss
inline constexpr Amount Income{Kind, 3, "(d)"};                      // (d) Income

}  // namespace ws11
