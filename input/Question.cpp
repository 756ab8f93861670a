// askYesNo, askYesNoOrLeave and askTextLine: each builds its own one-field page on a row below the body and
// edits the answer with the line editor until an answer key ends the question.
#include "input/Question.h"

#include <cstring>

#include "input/KeyMap.h"
#include "input/LineEditor.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

// A prompt from column 3 of a screen row (counted from 0) and the answer field after it.
struct QuestionLine {
    LabelDef labels[1];
    FieldDef fields[1];
    ScreenIndex index;

    QuestionLine(int row, const char* prompt, Value* answer, char type, int width) {
        const int length = static_cast<int>(std::strlen(prompt));
        const int answerColumn = 5 + (length > 70 ? 70 : length);  // screen column of the answer, from 1
        labels[0].position = static_cast<int16_t>((row + 1) * 100 + 4);
        labels[0].bright = 1;
        labels[0].text = prompt;
        fields[0].position = static_cast<int16_t>((row + 1) * 100 + answerColumn + 1);
        fields[0].bright = 1;
        fields[0].type = type;
        fields[0].protectFlag = 'N';
        fields[0].width = static_cast<int16_t>(width);
        fields[0].dialogValue = answer;
        index.pageCount = 1;
    }
    void draw() { drawPage(fields, labels, &index, 1, 1); }
    int edit(bool holdWhenFilled) {
        const int key = editField(fields, 0, nullptr, holdWhenFilled);
        return key < 0 ? -key : key;
    }
};

// The key bar of a question: `acceptSlot` (0 for F1) names the key that answers.
void answerKeys(int acceptSlot, int acceptLabel, int refuseLabel) {
    ScreenKeys keys{.exits = {KeyEnter, KeyEsc}, .wrap = KeepWrap};
    keys.labels[acceptSlot] = static_cast<int16_t>(acceptLabel);
    keys.labels[9] = static_cast<int16_t>(refuseLabel);
    useScreenKeys(keys);
    drawKeyBar();
}

// The yes/no question; Esc gives `escAnswer`.
int ask(const char* prompt, int escAnswer) {
    constexpr int QuestionRow = 23;
    Value answer;
    answer.text[0] = ' ';
    QuestionLine question(QuestionRow, prompt, &answer, 'Y', 1);
    answerKeys(8, LabelYes, LabelNo);
    question.draw();
    beep();

    for (;;) {
        const int key = question.edit(false);  // typing the answer answers
        setAttribute(colourAttribute(Settings.messageColour));
        clearWindow(QuestionRow, 0, QuestionRow, 53);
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

int askTextLine(const char* prompt, Value* answer, int width, int (*accept)(const char* text)) {
    constexpr int QuestionRow = 22;  // the row between the body and the message line
    QuestionLine question(QuestionRow, prompt, answer, 'A', width);
    answerKeys(1, LabelEnter, LabelReturn);
    question.draw();

    for (;;) {
        const int key = question.edit(true);  // a line filled by typing is not an answer yet
        if (key == KeyEnter || key == KeyTab || key == keyF(2)) {
            if (!accept || accept(answer->text)) break;
            question.draw();
            continue;
        }
        if (key == keyF(10) || key == KeyEsc) {
            setAttribute(WhiteOnBlack);
            clearWindow(QuestionRow, 0, QuestionRow, 79);
            return 0;
        }
        beep();
    }
    setAttribute(WhiteOnBlack);
    clearWindow(QuestionRow, 0, QuestionRow, 79);
    return 1;
}
