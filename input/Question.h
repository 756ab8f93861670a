// The yes/no question asked before destructive steps: a prompt and a one-character answer
// field on the message line, with F9 Yes and F10 No on the key bar.
#pragma once

// 1 for yes (answer "Y" with Enter or Tab, or F9), 0 for no (any other answer, F10 or Esc).
int askYesNo(const char* prompt);
