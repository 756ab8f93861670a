// Stand-ins for the form editor, loading and printing until those are built: each says plainly
// on the message line that the choice is not available, waits for a key and changes nothing.
#include "entry/FormEditor.h"
#include "entry/input/KeyMap.h"
#include "files/LoadReturn.h"
#include "print/PrintMenu.h"
#include "screens/Messages.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

void notAvailable(const char* what) {
    setAttribute(7);
    clearWindow(23, 0, 23, 79);
    setAttribute(static_cast<uint8_t>(Settings.messageColour | 8));
    writeText(23, 3, what);
    MessageShown = true;
    beep();
    readKey();
}

}  // namespace

