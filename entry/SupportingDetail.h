// The Supp key of the form editor: from a line to the copy that holds its detail, created
// when the line has none, and the page that lists the copies of a line supported by several.
#pragma once

// Carries out Supp on field `field` of the copy at `instance` (its kind's tables current):
// 1 when it went to another screen and back, 0 after a refusal message.
int showSupport(int instance, int field);

// The copy of `kind` to edit for field `field` of `parent`: one the user marks on the
// supporting-copies page or a new one (Ins); 0 when no copy could be created, -1 when the
// user left.
int chooseSupportingCopy(int kind, int parent, int field);
