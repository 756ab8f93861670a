// The Review key of the form editor: the findings of the review of the return as a list by
// group, from which Enter opens the copy of a finding at its line.
#pragma once

// Runs the list until the user returns. A finding on another copy is opened in a form editor
// of its own; one on `callerInstance`, the copy the calling editor shows, ends the list and
// its field is returned for that editor to go to. Otherwise -1.
int showReviewList(int callerInstance);
