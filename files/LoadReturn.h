// Loading a saved return chosen from the listing of the returns location, and the list
// page on which returns are marked (also used to choose returns for printing).
#pragma once

#include "files/ReturnListing.h"

// 1 when a return was loaded into memory, 0 when the user left or the load failed.
int loadReturnMenu();
// F3 in the listing: asks for the drive and directory to list, the folder listed now filled in;
// a folder that does not exist is refused with message 2, one without a saved return with
// message 13. 1 when another folder is chosen, 0 when the user kept the folder (Esc).
int askReturnsFolder();

// Runs the list page over the first `count` entries of ReturnListing under the title page
// (7 loading, 3 printing); marks[i] is entry i's mark, all "_" at the start. 0 when the user
// confirmed the marks (F2 or "+"), otherwise the key that ended it: F3, F10 or Esc.
int chooseReturns(int count, int titlePage, char* marks);
