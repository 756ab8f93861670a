// The "why this number" window of the form editor: a calculated line's inputs and rule over
// the page, followed down through the inputs that are calculated themselves.
#pragma once

// Explains field `field` of the copy at `instance` in a window over rows 2 to 21 until the
// user closes it (F10, or Esc at the first level). The caller redraws its page afterwards.
void showWhyWindow(int instance, int field);
