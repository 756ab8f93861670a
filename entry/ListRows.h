// The list body that the forms list and the supporting-copies page share (menu page 12): its
// rows of mark, form, parent code, line and name, the title page's note, key bar and drawing.
#pragma once

#include "screens/MenuPages.h"

constexpr int ListRowsShown = 14;
constexpr int ListRowFields = 5;

struct ListRow {
    bool used = false;      // false: a blank, protected mark and empty texts
    char mark = '_';
    int depth = 0;          // indentation of the title, two columns per level
    const char* title = "";
    const char* code = "";
    const char* line = "";
    const char* name = "";
};

// Binds row `row` (0..13) of the list body to these values.
void bindListRow(int row, const ListRow& values);
// The mark typed on a row, upper-cased.
char listMark(int row);
// Binds the first field of the title page (5 or 6) to the text.
void bindListNote(int titlePage, const char* text);
// Every row's title field back at its usual column.
void restoreListTitleColumns();
// F1 Help, F2 Enter, F10 Return; '+' and Esc end input and '+' is the wrap key; `extraKeys`
// (ending with 0) end input as well.
void listKeyBar(const int* extraKeys);
// The key bar, the header page, the title page and the list body.
void drawListScreen(int titlePage);
