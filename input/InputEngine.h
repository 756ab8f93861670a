// The input loop of the menu and dialog pages: runs the fields of one page of the menu screens
// with the line editor and the movement keys, applies each page's field checks, and returns
// the key that ended input.
#pragma once

#include "screens/KeyBar.h"

// Runs the fields of the page (already drawn by the caller). Returns an exit key or active
// function key as a positive code, or WrapKey when Enter, Tab or Down wraps to the page's
// first field.
int fieldInputLoop(int page);
// The same with the page's keys handed over: the loop runs with them whatever screen ran in
// between (the key bar shows them once drawKeyBar has drawn it).
int fieldInputLoop(int page, const ScreenKeys& keys);
// The checks of the menu pages applied when a field is left: 1 accept, 0 reject (message 2).
int checkMenuField(int field, int page);
