// The Status key of the form editor: every copy of the return as an indented tree, from
// which copies are opened with R and deleted, with all that supports them, with D.
#pragma once

// Runs the forms list until the user returns; may edit other copies and delete copies.
void showFormsList();
