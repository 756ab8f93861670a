// The cursor movements between the fields of one page of a screen set: first and last field
// that can be entered, next field, next line, previous field, other pages, and a field's page.
// The form editor uses them on the current form's tables, the dialogs on the menu screens.
#pragma once

#include "screens/PageIndex.h"
#include "screens/Records.h"

// Moves within a page go in reading order of the screen: by row, then by column.
// Home: the page's first field, in reading order, that the cursor may stop on (a page with none
// gives the next such field of the set).
int firstEnterableField(const FieldDef* fields, const ScreenIndex& index, int page);
// End: the page's last field in reading order that the cursor may stop on.
int lastEnterableField(const FieldDef* fields, const ScreenIndex& index, int page);
// Tab and Down: the next enterable field of the page in reading order; after the last one,
// the page's first enterable field.
int nextField(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// Enter: the first enterable field of the page on a lower row; after the last row, the page's
// first enterable field.
int nextLine(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// Up and Shift-Tab: the previous enterable field of the page in reading order; before the
// first one, the page's last enterable field.
int prevField(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// PgDn and PgUp: the first enterable field of the next or previous page, wrapping around.
int nextPage(const FieldDef* fields, const ScreenIndex& index, int page);
int prevPage(const FieldDef* fields, const ScreenIndex& index, int page);
