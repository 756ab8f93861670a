// The print engine: one form copy printed through its layout file, the markers and keywords
// of a layout line, and the printed text of a field.
#pragma once

#include "model/TaxReturn.h"

#include <cstddef>
#include <vector>

#include "platform/Status.h"

constexpr int PrintColumns = 80;
constexpr int PrintTextRoom = 160;  // bytes any field or keyword text needs with its terminator

// Prints copy `index` of the instance table through its kind's layout file. Returns the last
// key polled (Esc: the user stopped printing); 0 when the kind has no layout file. A read of
// the layout that fails part way ends the copy and marks the run failed (layoutReadFailed).
int printCopy(TaxReturn& r, int index);
// The fields the "+" markers of the kind's layout name, in the order printing meets them; none
// when the kind has no layout.
std::vector<int> layoutReferenceFields(int kind);
// True once a layout read has failed since clearLayoutFailure: the run is to end.
bool layoutReadFailed();
const char* failedLayout();  // the layout file ("C.P85") whose read failed, "" while none did
// The first layout file ("C.P85") that could not be opened since clearLayoutFailure, or null.
const char* missingLayout();
// Why the first layout since clearLayoutFailure could not be opened or read to its end (missing,
// unreadable, a read failed part way); done when every layout was read.
const Status& layoutFailure();
void clearLayoutFailure();  // both, for a new run
// Fills the markers of one layout line of copy `index` and sends it (underlined when marked).
void printLine(const char* layoutLine, int index, int marked);
// The printed text of field `field` of the selected form kind; returns its length.
int formatField(int field, char* out);
// The 12-column text of an amount: commas, parentheses for a negative value, blanks for 0.
int formatPrintAmount(float value, char* out);

// Writes `len` characters of `text` over the 80-column line from column `col`; what would
// fall past the last column is dropped.
void writeOverLine(char* line, int col, const char* text, int len);
// Sends an 80-column line and the line end.
void sendPrintLine(const char* columns);
