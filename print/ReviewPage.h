// The review of the return in print: the page that ends a print of the entire return, headed
// REVIEW OF THE RETURN with the program's date and time, one paragraph per finding.
#pragma once

// Reviews the loaded return as it stands and prints the findings by group, starting a new printer page
// after every 58 lines and ending with a new page. Returns the last key polled (Esc: the
// user stopped printing).
int printReviewPage();
