// The main menu: its key settings, the choice field of page 2 and what each choice starts.
// Every pass blanks the return in memory; the work file is closed when a choice ends.
#include "shell/MainMenu.h"

#include <string>

#include "entry/FormEditor.h"
#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "files/LoadReturn.h"
#include "files/RecoveryCopy.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "print/PrintMenu.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Video.h"
#include "shell/SettingsScreen.h"

namespace {

Value Choice;

constexpr ScreenKeys MenuKeys{.labels = {LabelHelp, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn}, .exits = {KeyEnter, KeyEsc}};

void menuKeys() { useScreenKeys(MenuKeys); }

void drawMenu() {
    MenuFields[MenuIndex.firstField[MenuPage]].dialogValue = &Choice;
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, MenuPage, 1);
}

// Shows the message and keeps the menu as it is, so the message stays in sight: a redraw
// would clear the message line at once.
void refuseText(const std::string& text, bool& redraw) {
    redraw = false;
    showMessageText(text.c_str());
}
void refuse(int message, bool& redraw) { refuseText(MessageTable[message], redraw); }

}  // namespace

void resetMainMenu() {
    Choice = Value{};
    Choice.text[0] = ' ';
}

void editOpenReturn(bool adopted) {
    recoveryBegin(adopted);
    editForm(openReturn(), 0);
    recoveryEnd();
}

void newReturn() {
    startNewReturnTable();
    editOpenReturn();
}

void mainMenu() {
    resetMainMenu();
    bool redraw = true;
    for (;;) {
        menuKeys();
        blankReturn(openReturn());
        if (redraw) drawMenu();
        const int key = fieldInputLoop(MenuPage, MenuKeys);
        redraw = true;
        if (key == keyF(1)) {
            showHelp();
        } else if (key == KeyEsc || key == keyF(10)) {
            return;
        } else if (key == KeyEnter) {
            // Each of the four choices may need the forms' screens (and the settings screen
            // may move the program files): they are read before any of them, and the return
            // this pass blanked without their field types is blanked again with them.
            if (Choice.text[0] >= '1' && Choice.text[0] <= '4' && readDueFormScreens()) blankReturn(openReturn());
            switch (Choice.text[0]) {
                case '1':
                    if (!createWorkFile())
                        refuse(MsgWorkFile, redraw);
                    else if (!ensureFormScreens(Kind1040))
                        refuseText(statusMessage(formScreensStatus(Kind1040)), redraw);
                    else
                        newReturn();
                    break;
                case '2':
                    if (!createWorkFile())
                        refuse(MsgWorkFile, redraw);
                    else if (loadReturnMenu())
                        editOpenReturn();
                    else if (MessageShown)
                        readKey();  // nothing to list: the menu's redraw would clear the message
                    break;
                case '3':
                    // Printing loads each return through the work file as well.
                    if (!createWorkFile())
                        refuse(MsgWorkFile, redraw);
                    else
                        printMenu();
                    break;
                case '4': settingsScreen(); break;
                case 'q':
                case 'Q': closeWorkFile(); return;
                default:
                    refuse(MsgInvalidValue, redraw);
                    Choice.text[0] = ' ';
            }
        }
        if (workFileOpen()) closeWorkFile();
    }
}
