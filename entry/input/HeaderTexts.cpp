// The one copy of the run's date and time texts.
#include "entry/input/HeaderTexts.h"

Value DateText;
Value TimeText;

void resetHeaderTexts() {
    DateText = Value{};
    TimeText = Value{};
}
