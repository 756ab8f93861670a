// Drawing the pages of the screen tables (labels with the repeat escape, field values and the
// support and override markers), the function-key help screen, the clock and CAPS/NUM.
#pragma once

#include <cstdint>

#include "screens/Records.h"

// The keyboard flags CAPS and NUM were last drawn for.
extern uint8_t LastKeyboardFlags;

// Labels of the page when withLabels is 1, then every field's value and marker.
void drawPage(FieldDef* fields, LabelDef* labels, ScreenIndex* index, int page, int withLabels);
void drawLabels(LabelDef* labels, ScreenIndex* index, int page);
// The characters the labels of a page put on one row (0-based), as drawLabels would, without
// drawing: ScreenCols characters and a NUL into `out`.
void labelRowText(const LabelDef* labels, const ScreenIndex* index, int page, int row, char* out);
// One field's value in the field colour, and its "*" / "O" marker three columns left of it.
void drawField(const FieldDef& field);
// The text a field shows for its bound value (as drawPage writes it); empty when unbound.
constexpr int FieldTextRoom = 128;  // bytes `out` needs for any field
void fieldValueText(const FieldDef& field, char* out);

// The function-key help screen over the body; waits for a key and consumes it.
void showHelp();
// Shows hours and minutes at row 0, column 73 when they differ from `last` (6 bytes), and
// stores them there.
void showClock(char* last);
// Redraws CAPS and NUM on row 23 when the keyboard flags changed, or always when force is 1.
void drawLockState(int force);

void resetDrawing();
