// The totals line of the form editor (TAX and REFUND or BALANCE DUE on row 23) and the
// recalculation of the whole return with its "Calculating..." note, as the screens show them.
#pragma once

// The whole return computed until it settles, "Calculating..." in the status field meanwhile.
void recalcAll();
// TAX = and REFUND = or BALANCE DUE = with the amounts of the return in memory.
void drawTotalsLine();
