// The one copy of the run's date and time texts, set at start-up and shown by the header
// page; the time text is also what the clock compares with.
#include "input/HeaderTexts.h"

Value DateText;
Value TimeText;

void resetHeaderTexts() {
    DateText = Value{};
    TimeText = Value{};
}
