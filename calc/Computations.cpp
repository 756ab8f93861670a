// Registers each form kind's computation with the kind's descriptor, before the first
// recalculation asks for one.
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "screens/kinds/Kinds.h"

// Pairs each form, schedule and worksheet kind that has something to compute with the function
// that does it. Every registered computation is called with one integer; functions that take no
// argument are wrapped in a lambda that drops it, while the others are registered directly and
// receive it.
void registerComputations() {
    registerComputation(Kind1040, [](int) { computeForm1040(); });
    registerComputation(Kind2106, computeForm2106);
    registerComputation(Kind2441, [](int) { computeForm2441(); });
    registerComputation(Kind4562, computeForm4562);
    registerComputation(Kind5695, [](int) { computeForm5695(); });
    registerComputation(KindA, [](int) { computeScheduleA(); });
    registerComputation(KindB, [](int) { computeScheduleB(); });
    registerComputation(KindC, computeScheduleC);
    registerComputation(KindD, [](int) { computeScheduleD(); });
    registerComputation(KindE, [](int) { computeScheduleE(); });
    registerComputation(KindG, [](int) { computeScheduleG(); });
    registerComputation(KindR, [](int) { computeScheduleR(); });
    registerComputation(KindSE, computeScheduleSE);
    registerComputation(KindW, [](int) { computeScheduleW(); });
    registerComputation(KindLIST, computeItemizedList);
    registerComputation(KindWS1, computeW2Worksheet);
    // The other dependents (WS2) have nothing to compute.
    registerComputation(KindWS3, computeShortTermWorksheet);
    // All these functions fit the same parameter, so the compiler would accept a kind paired with
    // the wrong one; check both names when adding or moving a line.
    registerComputation(KindWS4, computeLongTermWorksheet);
    registerComputation(KindWS9, computeRentWorksheet);
    registerComputation(KindWS10, computePartnershipWorksheet);
    registerComputation(KindWS11, computeEstateWorksheet);
    registerComputation(KindWS12, computeAutoListedWorksheet);
    registerComputation(KindWS13, computeOtherDepreciationWorksheet);
    registerComputation(KindWS5, computeVehicleWorksheet);
    registerComputation(KindWS6, computeSection179Worksheet);
    registerComputation(KindWS7, computeAcrsWorksheet);
    registerComputation(KindWS8, computeAmortizationWorksheet);
    registerComputation(Kind6251, [](int) { computeForm6251(); });
}
