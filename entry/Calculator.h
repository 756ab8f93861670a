// The four-function calculator with one memory that the form editor opens on its F5 key, on
// page 15 of the menu screens, with Num Lock on while it runs.
#pragma once

// Runs the calculator; `cell` receives the result after every operator key. 1 when the user
// left with Save R (the caller transfers *cell), 0 with NoSave or Esc.
int runCalculator(float* cell);
