// Loading a saved return chosen from the listing of the returns location.
#pragma once

// 1 when a return was loaded into memory, 0 when the user left or the load failed.
int loadReturnMenu();
