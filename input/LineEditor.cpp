// The line editor: the edit buffer taken from the screen, the key wait that keeps the clock
// and lock indicators fresh, the per-type acceptance of characters, the editing keys and the
// conversion of the buffer into the bound variable.
#include "input/LineEditor.h"

#include <cctype>
#include <cstring>

#include "input/HeaderTexts.h"
#include "input/KeyMap.h"
#include "platform/Platform.h"
#include "screens/Drawing.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"
#include "screens/Binding.h"

uint8_t insertMode = 0;

namespace {

constexpr int MaxWidth = 80;

unsigned long TypedKeys = 0;

struct EditState {
    char buffer[MaxWidth + 1] = {};
    int width = 0;
    int offset = 0;  // width itself only while a filled field is held: behind its last character
    bool touched = false;
};

// The field being edited and its state, while editField runs.
const FieldDef* OpenField = nullptr;
const EditState* OpenState = nullptr;

void drawBuffer(int row, int col, const EditState& s, uint8_t attribute) {
    setAttribute(attribute);
    writeCharAt(row, col - 1, ' ');
    writeTextN(row, col, s.buffer, s.width);
    writeCharAt(row, col + s.width, ' ');
}

int16_t waitForKey(int row, int col) {
    for (;;) {
        const int16_t key = pollKey();
        if (key != 0) return key;
        drawLockState(0);
        showClock(TimeText.text);
        setCursor(row, col);
        // The headless backend has no keys but its script: waiting would never end, so read,
        // which reports the end of the script.
        if (currentBackend() == BackendKind::Headless) return readKey();
        kbdIdleWait();
    }
}

// The character a field of this type takes for the key, or 0 when it refuses the key.
char acceptedChar(char type, int key, int keyClass) {
    const bool textType = type == 'A' || type == 'B';
    if (textType && (keyClass == KeyClassLetter || keyClass == KeyClassPrintable ||
                     keyClass == KeyClassBlank))
        return static_cast<char>(key);
    if (keyClass == KeyClassDigit && type != 'Y') return static_cast<char>(key);
    if (type == 'Y' && key < 128) {
        const int upper = std::toupper(key);
        if (upper == 'Y' || upper == 'N') return static_cast<char>(upper);
    }
    if (type == '$' && (key == '$' || key == '.' || key == '-')) return static_cast<char>(key);
    if (type == '%' && key == '.') return '.';
    return 0;
}

void toggleInsert() {
    insertMode ^= 1;
    if (insertMode) {
        setAttribute(brightAttribute(Settings.statusColour));
        writeText(23, 63, "INS");
    } else {
        setAttribute(WhiteOnBlack);
        writeText(23, 63, "   ");
    }
}

// An editing key (class 0); false when the key has no meaning here (the caller beeps).
bool editKey(EditState& s, int key) {
    char* b = s.buffer;
    if (key == KeyDel || key == KeyBackspace || key == KeyCtrlEnd) ++TypedKeys;
    switch (key) {
        case KeyDel:
            if (s.offset >= s.width) return true;  // nothing under the cursor behind the field
            std::memmove(b + s.offset, b + s.offset + 1, s.width - s.offset - 1);
            b[s.width - 1] = ' ';
            break;
        case KeyRight:
            if (s.offset < s.width - 1) ++s.offset;
            break;
        case KeyLeft:
            if (s.offset > 0) --s.offset;
            break;
        case KeyBackspace:
            if (s.offset > 0) --s.offset;
            b[s.offset] = ' ';
            break;
        case KeyIns: toggleInsert(); break;
        case KeyCtrlEnd: std::memset(b + s.offset, ' ', s.width - s.offset); break;
        default: return false;
    }
    s.touched = true;
    return true;
}

// Places an accepted character; true when it filled the last position. A held field then
// keeps the cursor behind that character.
bool typeChar(EditState& s, char c, bool hold) {
    s.touched = true;
    if (s.offset == 0) std::memset(s.buffer, ' ', s.width);
    if (insertMode) std::memmove(s.buffer + s.offset + 1, s.buffer + s.offset, s.width - s.offset - 1);
    s.buffer[s.offset] = c;
    if (s.offset == s.width - 1) {
        if (hold) s.offset = s.width;
        return true;
    }
    ++s.offset;
    return false;
}

bool amountType(char type) { return type != 'A' && type != 'B' && type != 'Y' && type != 'I'; }

// An amount typed so that its text and its value would disagree, or too wide for the field
// with its decimals, is refused: the text stays for the user to mend.
bool amountRefused(const FieldDef& f, const EditState& s) {
    if (!s.touched || !amountType(f.type)) return false;
    const int decimals = f.type == '$' || f.type == '%' ? 2 : 0;
    return !amountTextWellFormed(s.buffer) || !amountFits(parseAmount(s.buffer), s.width, decimals);
}

bool refusedAmount(const FieldDef& f, const EditState& s) {
    if (!amountRefused(f, s)) return false;
    showMessage(MsgInvalidValue);
    return true;
}

// The field shows the value as it is held (single precision), so what is seen is what is kept.
void showHeldAmount(EditState& s, float value, int decimals) {
    char text[NumberTextRoom(MaxWidth)];
    formatAmount(value, text, s.width, decimals);
    std::memcpy(s.buffer, text, static_cast<size_t>(s.width));
}

void storeValue(const FieldDef& f, EditState& s) {
    if (!valueOf(f)) return;
    Value& v = *valueOf(f);
    switch (f.type) {
        case '$':
        case '%':
            v.number = parseAmount(s.buffer);
            showHeldAmount(s, v.number, 2);
            break;
        case 'A':
            std::memcpy(v.text, s.buffer, s.width);
            v.text[s.width] = 0;
            break;
        case 'I':
            rightAlignText(s.buffer);
            v.integer = static_cast<int16_t>(leadingInteger(s.buffer, s.width));
            break;
        case 'B':
        case 'Y':
            v.text[0] = s.buffer[0];
            v.text[1] = 0;
            break;
        default:
            v.number = parseAmount(s.buffer);
            showHeldAmount(s, v.number, 0);
    }
}

}  // namespace

namespace {

// Stays until the message line is next cleared or redrawn, so it is read while typing goes on.
void showTypingNote(const char* note) {
    setAttribute(WhiteOnBlack);
    clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
    setAttribute(brightAttribute(Settings.messageColour));
    writeText(MessageRow, 3, note);
}

}  // namespace

int16_t editField(FieldDef* fields, int field, const char* typingNote, bool holdWhenFilled) {
    const FieldDef& f = fields[field];
    const int row = f.position / 100 - 1;
    const int col = f.position % 100 - 1;
    EditState s;
    s.width = f.width < 0 ? 0 : (f.width > MaxWidth ? MaxWidth : f.width);
    for (int i = 0; i < s.width; ++i) {
        const uint8_t ch = videoCharAt(row, col + i);
        s.buffer[i] = ch == 0 ? ' ' : static_cast<char>(ch);
    }
    s.buffer[s.width] = 0;

    int16_t result = 0;
    // Cleared however editing ends (a test's key script ends with an exception).
    struct OpenEdit {
        OpenEdit(const FieldDef* f, const EditState* s) {
            OpenField = f;
            OpenState = s;
        }
        ~OpenEdit() {
            OpenField = nullptr;
            OpenState = nullptr;
        }
    } open(&f, &s);
    for (bool editing = true; editing;) {
        if (s.width > 0) {
            hideCursor();
            drawBuffer(row, col, s, BlackOnWhite);
            showCursor();
            setCursor(row, col + s.offset);
        }
        const int16_t key = waitForKey(row, col + s.offset);
        if (MessageShown) {
            setAttribute(WhiteOnBlack);
            clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
            MessageShown = false;
        }
        const int keyClass = classifyKey(key);
        if (keyClass == KeyClassExit || keyClass == KeyClassMovement) {
            if (refusedAmount(f, s)) continue;
            result = static_cast<int16_t>(keyClass == KeyClassExit ? -key : key);
            break;
        }
        if (s.width == 0) continue;
        if (const char c = acceptedChar(f.type, key, keyClass)) {
            if (typingNote && !s.touched) showTypingNote(typingNote);
            ++TypedKeys;
            if (s.offset >= s.width) {
                beep();  // a held field is full
            } else if (typeChar(s, c, holdWhenFilled) && !holdWhenFilled && !refusedAmount(f, s)) {
                result = KeyTab;
                editing = false;
            }
            continue;
        }
        if (keyClass == KeyClassOther && editKey(s, key)) continue;
        // A character the field does not take says so, except on the message row itself,
        // where a question's answer field stands.
        if (keyClass != KeyClassOther && row != MessageRow)
            showMessage(MsgInvalidValue);
        else
            beep();
    }

    if (s.touched) storeValue(f, s);
    if (s.width > 0) drawBuffer(row, col, s, static_cast<uint8_t>(Settings.fieldColour));
    return result;
}

bool storeOpenEdit() {
    // An amount that leaving the field would refuse is not stored either.
    if (!openEditTouched() || amountRefused(*OpenField, *OpenState)) return false;
    EditState copy = *OpenState;  // the conversion tidies the text it converts
    storeValue(*OpenField, copy);
    return true;
}

bool openEditTouched() { return OpenField && OpenState && OpenState->touched; }
unsigned long typedKeyCount() { return TypedKeys; }

void resetLineEditor() { insertMode = 0; }
