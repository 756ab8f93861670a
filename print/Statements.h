// Supporting statements: statement numbers, the "(See Statement ...)" references that draw
// supporting copies into a print run, the statement keywords and the itemized list.
#pragma once

// "SSS-CC-LR" of a supported line: the kind's sequence number, the copy and the line reference.
void statementNumber(char* out, int kind, int copy, const char* lineRef);
// The field of its parent that supporting copy `index` prints as the statement of: the line it
// was attached to, or, for a copy tied to a pair of lines, the first of them, unless its figure
// goes to the second (a W-2 of the spouse, a sale at a gain, a partnership's income).
int statementField(int index);
// The "+" marker for field `field` of copy `index`: the reference text in `out` (and the
// supporting copies marked for printing), or 0 when no supporting copy gives the line a figure.
// The reference names the statement those copies print under (statementField).
int statementReference(int field, int index, char* out);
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
