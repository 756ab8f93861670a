// The yes/no question asked before destructive steps: a prompt and a one-character answer
// field on the message line, with F9 Yes and F10 No on the key bar.
#pragma once

// 1 for yes (answer "Y" with Enter or Tab, or F9), 0 for no (any other answer, F10 or Esc).
int askYesNo(const char* prompt);
// The same question where Esc leaves it unanswered: 1 yes, 0 no (F10 or an answer other
// than "Y"), -1 Esc.
int askYesNoOrLeave(const char* prompt);
