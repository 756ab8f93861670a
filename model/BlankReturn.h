// The blank return: every field of every form at its blank value, the copy counters at 0,
// the per-copy results cleared, and the return's name and description blank.
#pragma once

// The return's name (the base name of its file) and its description, blank-filled and
// terminated; the save and load dialogs edit them.
extern char ReturnName[9];
extern char ReturnDescription[26];
// The file the return was listed from as it is spelt on the disk ("smith.r85"), empty for a
// return that was not: the file its name stands for, where another differs only in case.
extern char ReturnFileName[13];

// Also marks the return unchanged: a blank return holds nothing unsaved.
void blankReturn();
// The defaults of a new return: filing status "1", the box "Yourself" of line 6a "Y", and the
// inventory and accounting methods of Schedule C (lines F and G) "1".
void setReturnDefaults();
// Whether field `field` of kind `kind` is one of those defaults (held by copy 1 of its kind).
bool startsWithDefault(int kind, int field);
// Name and description back to blanks, the listed file forgotten.
void blankReturnName();
