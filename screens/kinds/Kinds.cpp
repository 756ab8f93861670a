// The computations registered for the form kinds: the one part of a kind's description
// that calc, above the screens, fills in.
#include "screens/kinds/Kinds.h"

namespace {

Computation Computations[FormKinds] = {};

void computeNothing(int) {}

}  // namespace

void registerComputation(int kind, Computation compute) {
    if (kind >= 0 && kind < FormKinds) Computations[kind] = compute;
}

Computation computationOf(int kind) {
    if (kind < 0 || kind >= FormKinds || !Computations[kind]) return computeNothing;
    return Computations[kind];
}
