// askYesNo: builds its own one-page screen on row 23 and edits the answer with the line editor
// until an answer key ends the question.
#include "input/Question.h"

#include <cstring>

#include "input/KeyMap.h"
#include "input/LineEditor.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

int ask(const char* prompt, int escAnswer) {
    constexpr int QuestionRow = 24;  // row 23 of the screen, counted from 1
    const int length = static_cast<int>(std::strlen(prompt));
    const int answerColumn = 5 + (length > 70 ? 70 : length);  // screen column of the answer

    Value answer;
    answer.text[0] = ' ';
    LabelDef labels[1];
    labels[0].position = static_cast<int16_t>(QuestionRow * 100 + 4);
    labels[0].bright = 1;
    labels[0].text = prompt;
    FieldDef fields[1];
    fields[0].position = static_cast<int16_t>(QuestionRow * 100 + answerColumn + 1);
    fields[0].bright = 1;
    fields[0].type = 'Y';
    fields[0].protectFlag = 'N';
    fields[0].width = 1;
    fields[0].data = &answer;
    ScreenIndex index;
    index.pageCount = 1;

    clearKeyBar();
    KeyBar[8] = LabelYes;
    KeyBar[9] = LabelNo;
    ExitKeys[0] = KeyEnter;
    ExitKeys[1] = KeyEsc;
    editorPaging = false;
    drawKeyBar();
    drawPage(fields, labels, &index, 1, 1);
    beep();

    for (;;) {
        int key = editField(fields, 0);
        if (key < 0) key = -key;
        setAttribute(static_cast<uint8_t>(Settings.messageColour));
        clearWindow(23, 0, 23, 53);
        if (key == KeyEnter || key == KeyTab) return answer.text[0] == 'Y' ? 1 : 0;
        if (key == keyF(9)) return 1;
        if (key == KeyEsc) return escAnswer;
        if (key == keyF(10)) return 0;
        beep();
    }
}

}  // namespace

int askYesNo(const char* prompt) { return ask(prompt, 0); }
int askYesNoOrLeave(const char* prompt) { return ask(prompt, -1); }
