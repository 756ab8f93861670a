// The form editor loop: shows and edits the pages of one form copy of the return, with its
// key bar, the heading of an itemized list and messages held over a redraw.
#pragma once

#include "model/TaxReturn.h"

// Edits the copy at this index of the instance table until the user leaves it; the cursor
// starts on `startField` (on its page's first field when it cannot stop there), or on the
// first field of the form.
void editForm(TaxReturn& r, int instance, int startField = -1);

// The editor's key bar, exit keys and paging, then the bar and the header page drawn.
void editorKeyBar();

// The heading of an itemized list copy: the title of the form it supports, " Line " and the
// supported line's reference, blank-filled to `width` characters (out holds width + 1).
void supportedLineTitle(int listInstance, char* out, int width);

// A message that a screen run from the editor wants seen once the editor has redrawn its
// page (drawing the key bar clears the message line).
void showAfterRedraw(int message);
