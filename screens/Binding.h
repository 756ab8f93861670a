// The return variables and the binding of every form field to one of them, with the
// variables that several lines share. Menu and dialog fields are bound by their screens.
#pragma once

#include "screens/Catalogue.h"

// Storage of every form's variables: the variable of field n of kind k lives at [k][n]
// unless the field shares the variable of another field (then it points there).
extern Value ReturnVariables[FormKinds][MaxFormFields];

// Binds every field of the forms of group 1 or group 2. Never fails and never reads files.
// While the forms' screen files are due, the group is bound when they are read.
void bindFields(int group);
// The groups asked for while the files were due, in their order (the screen loader's part).
void bindDueFields();

// All variables back to zero bytes and every form field unbound.
void resetVariables();

// The variable bound to field n of kind k (the kind's resident copy for multi-copy kinds).
inline Value& var(int kind, int n) { return *FormFields[kind][n].data; }
