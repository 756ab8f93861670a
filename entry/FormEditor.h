// The form editor loop: shows and edits the pages of one form copy of the return.
#pragma once

// Edits the copy at this index of the instance table until the user leaves it.
int editForm(int instance);
