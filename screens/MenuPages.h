// The page numbers of the menu screens, named once for every screen that binds, draws or
// checks one of them.
#pragma once

constexpr int HelpPage = 0;           // frame of the function-key help
constexpr int HeaderPage = 1;         // date and time above the menu, the editor and the dialogs
constexpr int MenuPage = 2;           // the main menu; its first field is the choice
constexpr int PrintTitlePage = 3;     // title of the saved returns listed for printing
constexpr int PrintChoicesPage = 4;   // the print choices
constexpr int SupportTitlePage = 5;   // title of the supporting-copies list
constexpr int FormsTitlePage = 6;     // title of the forms list
constexpr int LoadTitlePage = 7;      // title of the saved returns listed for loading
constexpr int SavePage = 8;           // the save dialog
constexpr int LoadingPage = 9;        // shown while the forms' screens load at start-up
constexpr int LocationsPage = 10;     // settings: drives and directories
constexpr int ColoursPage = 11;       // settings: the E setting and the colours
constexpr int ListBodyPage = 12;      // rows shared by the forms list and the supporting copies
constexpr int ReturnListPage = 13;    // rows of the saved returns
constexpr int PrinterPage = 14;       // printer preparation
constexpr int CalculatorPage = 15;    // the calculator
