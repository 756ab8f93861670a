// The rates and limits of the law as the computations hold them: written as the law writes
// them, each held at the double the 1985 figures have always been computed with.
#pragma once

#include <bit>
#include <cstdint>

// `figure` as the law writes it (0.118, 2791.80), held `unitsBelow` units in the last place
// below the double nearest to it. Amounts are single precision and every store rounds to it,
// so a product or difference with one of these figures can round one way or the other on its
// last places; holding the figures where they have always been keeps every stored result.
constexpr double lawFigure(double figure, int unitsBelow) {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(figure) - static_cast<uint64_t>(unitsBelow));
}
