// The partnership and S corporation worksheet of Schedule E (one copy each): its lines by name,
// each with the index of its field in data/WS10.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws10 {

inline constexpr FormKind Kind = KindWS10;

inline constexpr Text Name{Kind, 0, "(a)"};                          // (a) Name
inline constexpr Code EntityKind{Kind, 1, "b"};                      // (b) P = partnership, S = S corporation
inline constexpr YesNo Foreign{Kind, 2, "(c)"};                      // (c) Foreign partnership?
inline constexpr Text EmployerIdentificationNumber{Kind, 3, "(d)"};  // (d) Employer identification number
inline constexpr Amount Loss{Kind, 4, "(e)"};                        // (e) Loss
inline constexpr Amount Income{Kind, 5, "(f)"};                      // (f) Income

}  // namespace ws10
