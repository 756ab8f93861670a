// The line editor: edits one field in place on the screen, with overtype and insert mode,
// accepts the characters the field's type allows, and stores the converted value in the
// field's bound variable when a key ends editing. Every screen that reads typed values uses it.
#pragma once

#include <cstdint>

#include "screens/Records.h"

// Program-wide: 0 overtype (at start), 1 insert; toggled by Ins, never reset while running.
extern uint8_t insertMode;

// Edits fields[field]. Returns a movement key's code, 9 when a character filled the last
// position, or an exit key's code negated (-210 for F1, -27 for Esc). A `typingNote` is shown
// on the message line, without a beep, as the first character is typed into the field. With
// `holdWhenFilled` a filled field keeps editing instead: the cursor waits behind the last
// character, further characters are refused with a beep, and only a movement or exit key
// ends editing.
int16_t editField(FieldDef* fields, int field, const char* typingNote = nullptr, bool holdWhenFilled = false);

// The note for a calculated line: what is typed there lasts only until the next recalculation.
constexpr const char* CalculatedLineNote = "Calculated line: F9 overrides it";

// While a field is being edited: stores what was typed so far into its bound variable, as
// leaving the field would, and editing goes on (a recovery copy then holds it). False when no
// field is being edited or nothing was typed into it.
bool storeOpenEdit();
bool openEditTouched();
// Grows with every key that changes the text of a field being edited.
unsigned long typedKeyCount();

// Overtype mode again (for tests and a fresh start).
void resetLineEditor();
