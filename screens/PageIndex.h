// Where a field stands in its screen set: the page that holds it, whether a page does, and
// the "C" its label row puts before a line the computation gives.
#pragma once

#include "screens/Records.h"

// Whether the field lies between the page's first and last field.
bool fieldOnPage(const ScreenIndex& index, int field, int page);
// The lowest page from 1 up that holds the field, at most the set's page count.
int pageOf(const ScreenIndex& index, int field);
// Whether the form shows a "C" before the field: a line the computation gives.
bool markedCalculated(int kind, int field);
