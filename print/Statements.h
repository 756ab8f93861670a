// Supporting statements: statement numbers, the "(See Statement ...)" references that draw
// supporting copies into a print run, the statement keywords and the itemized list.
#pragma once

// The line supporting copy `index` prints as the statement of: the table index of the copy
// that carries it and its field (statementField); false for a copy with no parent.
bool statementLine(int index, int* carrier, int* field);
// The number of the statement supporting copy `index` prints in, in the run's numbering; 0
// when no printed line refers to it.
int statementOf(int index);
// The field of its parent that supporting copy `index` prints as the statement of: the line it
// was attached to, or, for a copy tied to a pair of lines, the first of them, unless its figure
// goes to the second (a W-2 of the spouse, a sale at a gain, a partnership's income).
int statementField(int index);
// The "+" marker for field `field` of copy `index`: "(See Statement n)" in `out` (and the
// supporting copies marked for printing), or 0 when no supporting copy gives the line a figure
// or the line prints no amount. n is the number of the statement those copies print under
// (statementField), in the run's numbering.
int statementReference(int field, int index, char* out);
// What statementReference marks for printing, without the text or a number; returns the
// field whose statement the line refers to, or -1 when it carries no reference.
int markReferencedCopies(int field, int index);
// Sets printMark on every copy of the linked copy's kind that supports a line of copy `index`.
void markSupportingCopies(int index, int link);
// Copy `index`'s place among the copies printed as the same statement, and their number.
void itemPosition(int index, int* position, int* count);
// Sends the lines of the itemized list of copy `index` (its fields selected) and puts the
// keyword text in out. The lines are formatted once per copy and print run.
void printItemizedList(int index, char* out);
// The text of a statement keyword for copy `index`: 1 when it is one (text in out), 0 when the
// keyword is not a statement keyword or its copy has no parent.
int statementKeyword(const char* keyword, int index, char* out);
