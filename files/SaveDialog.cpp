// The Save dialog of the form editor: the return's name and description, the overwrite
// question and the write. The caller restores its own key bar and screen afterwards.
#include "files/SaveDialog.h"

#include <string>

#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "input/Question.h"
#include "files/RecoveryCopy.h"
#include "files/ReturnFile.h"
#include "model/BlankReturn.h"
#include "model/ReturnChanges.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"

namespace {

Value NameValue;
Value DescriptionValue;

void toValue(Value& v, const char* text, int width) {
    v = Value{};
    padText(v.text, text, width);
}

constexpr ScreenKeys SaveKeys{.labels = {LabelHelp, LabelEnter, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn}, .exits = {KeyEsc, '+'}, .wrap = '+'};

void saveKeys() { useScreenKeys(SaveKeys); }

void bindAndDraw(const std::string& pendingMessage) {
    toValue(NameValue, openReturn().name, 8);
    toValue(DescriptionValue, openReturn().description, 25);
    const int first = MenuIndex.firstField[SavePage];
    if (first + 1 <= MenuIndex.lastField[SavePage] && first + 1 < MenuFieldCapacity) {
        MenuFields[first].dialogValue = &NameValue;
        MenuFields[first + 1].dialogValue = &DescriptionValue;
    }
    saveKeys();
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, SavePage, 1);
    // Drawing the key bar clears the message line, so a message of the last attempt is
    // shown again over the fresh page.
    if (!pendingMessage.empty()) showMessageText(pendingMessage.c_str());
}

}  // namespace

int saveDialog() {
    std::string pending;
    for (;;) {
        bindAndDraw(pending);
        pending.clear();
        const int key = fieldInputLoop(SavePage, SaveKeys);
        padText(openReturn().name, NameValue.text, 8);
        padText(openReturn().description, DescriptionValue.text, 25);
        if (key == keyF(1)) {
            showHelp();
            continue;
        }
        if (key == KeyEsc || key == keyF(10)) {
            discardTypedAhead();
            return 0;
        }
        if (key != keyF(2) && key != '+') {
            beep();
            continue;
        }
        // The name becomes a file name in the returns folder and must be nothing more.
        char path[ReturnPathCapacity];
        if (!validReturnName(openReturn().name) || !returnPathOf(path, openReturn().name)) {
            pending = MessageTable[MsgInvalidValue];
            continue;
        }
        const FileHandle existing = dosOpen(path, OpenMode::Read);
        if (existing != NoFile) {
            dosClose(existing);
            if (!askYesNo("OK to write over existing file (Y/N)? ==>")) continue;
        }
        if (writeReturn(openReturn(), path)) {
            markReturnUnchanged();
            recoverySaved();
            discardTypedAhead();
            return 1;
        }
        pending = statusMessage(lastFileStatus());
    }
}
