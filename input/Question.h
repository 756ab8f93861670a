// The yes/no question asked before destructive steps: a prompt and a one-character answer
// field on the message line, with F9 Yes and F10 No on the key bar.
#pragma once

#include "screens/Records.h"

// 1 for yes (answer "Y" with Enter or Tab, or F9), 0 for no (any other answer, F10 or Esc).
int askYesNo(const char* prompt);
// The same question where Esc leaves it unanswered: 1 yes, 0 no (F10 or an answer other
// than "Y"), -1 Esc.
int askYesNoOrLeave(const char* prompt);

// A line of text asked for on the row above the message line, the answer's text shown and
// edited in place (`width` characters). Enter, Tab or F2 offer it to `accept` (none: taken
// as it is), which shows why it refuses a text and returns 0, so the question stays; 1 once
// a text is taken, 0 for Esc or F10.
int askTextLine(const char* prompt, Value* answer, int width, int (*accept)(const char* text));
