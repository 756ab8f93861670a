// The date and time texts of the run, shown by the header page's fields 0 and 1: set at
// start-up, the time text also being the clock's last-shown value that the line editor
// refreshes while it waits for a key. The save and load dialogs stamp returns with them.
#pragma once

#include "screens/Records.h"

// DateText.text: "MM-DD-YY" (month with a leading zero); TimeText.text: "HH:MM".
extern Value DateText;
extern Value TimeText;

// Both texts empty.
void resetHeaderTexts();
