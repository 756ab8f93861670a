// The cursor movements between the fields of one page of a screen set: first and last field
// that can be entered, next field, next line, previous field, other pages, and a field's page.
// The form editor uses them on the current form's tables, the dialogs on the menu screens.
#pragma once

#include "screens/Records.h"

// Home: from the page's first field forward, the first field the cursor may stop on.
int firstEnterableField(const FieldDef* fields, const ScreenIndex& index, int page);
// End: from the page's last field backward, the first field the cursor may stop on.
int lastEnterableField(const FieldDef* fields, const ScreenIndex& index, int page);
// Tab and Down: the next enterable field, wrapping past the set's last field to field 0;
// the page's first enterable field when that is on another page.
int nextField(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// Enter: the next enterable field on another row; the page's first enterable field when the
// set's end is passed or the field found is on another page.
int nextLine(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// Up and Shift-Tab: the previous enterable field; the page's last enterable field when field 0
// is passed or the field found is on another page.
int prevField(const FieldDef* fields, const ScreenIndex& index, int current, int page);
// PgDn and PgUp: the first enterable field of the next or previous page, wrapping around.
int nextPage(const FieldDef* fields, const ScreenIndex& index, int page);
int prevPage(const FieldDef* fields, const ScreenIndex& index, int page);
// The lowest page from 1 up that holds the field, at most the set's page count.
int pageOf(const ScreenIndex& index, int field);
// Whether the field lies between the page's first and last field.
bool fieldOnPage(const ScreenIndex& index, int field, int page);
