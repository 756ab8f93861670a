// The numbers of the statements of a print run: 1, 2, 3 in the order the statements print,
// each the number of one supported line (the copy that carries it and the line's field).
#pragma once

// Forgets the numbers of the run before.
void resetStatementNumbers();
// The number of the statement for field `field` of the copy at table index `carrier`; a line
// not numbered yet in this run gets the next number.
int statementNumberOf(int carrier, int field);
// The same without numbering: 0 for a line not numbered in this run.
int findStatementNumber(int carrier, int field);
