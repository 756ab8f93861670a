// The start-up question about the recovery copy: what it holds and when it was written, the
// answers Y (edit it as an unsaved return), N (delete it after a second question) and Esc
// (keep it for the next start), and the work file held the whole time.
#include "shell/RecoveryQuestion.h"

#include <cstdio>

#include "files/RecoveryCopy.h"
#include "input/KeyMap.h"
#include "input/Question.h"
#include "model/BlankReturn.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Drawing.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"
#include "shell/MainMenu.h"

namespace {

constexpr const char* RecoverPrompt = "Recover the return that was not saved (Y/N)? ==>";
constexpr const char* DeletePrompt = "Delete the unsaved return (Y/N)? ==>";

bool blank(const char* text) { return trimmedLength(text, 99) == 0; }

void drawCopy(const RecoveryInfo& info) {
    setAttribute(WhiteOnBlack);
    clearScreen();
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
    char line[100];
    setAttribute(brightAttribute(Settings.labelColour));
    writeText(8, 6, "A return was being prepared when the program last ended, and not saved:");
    setAttribute(colourAttribute(Settings.fieldColour));
    if (blank(info.name) && blank(info.description))
        std::snprintf(line, sizeof line, "new return");
    else
        std::snprintf(line, sizeof line, "%s  %s", info.name, info.description);
    writeText(10, 10, line);
    std::snprintf(line, sizeof line, "kept on %s at %s", info.date, info.time);
    writeText(11, 10, line);
}

}  // namespace

void offerRecovery() {
    // Without a recovery copy there is nothing to offer, and the work file is not made for
    // the look (it would lie beside the main menu until the quit deleted it).
    const char* copy = recoveryCopyPath();
    if (!copy[0] || dosExists(copy) != 1) {
        blankReturn(openReturn());
        return;
    }
    // The work file is taken first: while another program holds it, the copy is that
    // program's, and nothing here reads, writes or deletes it.
    if (!createWorkFile()) return;
    RecoveryInfo info;
    const int found = findRecoveryCopy(&info);
    if (found < 0) readKey();  // the message stays in sight until a key
    if (found <= 0) {
        closeWorkFile();
        blankReturn(openReturn());
        return;
    }
    for (;;) {
        drawCopy(info);
        const int answer = askYesNoOrLeave(RecoverPrompt);
        if (answer == 1) {
            editOpenReturn(true);
            break;
        }
        if (answer < 0) break;  // kept for the next start
        drawCopy(info);
        if (askYesNo(DeletePrompt)) {
            deleteRecoveryCopy();
            break;
        }
    }
    closeWorkFile();
    blankReturn(openReturn());
}
