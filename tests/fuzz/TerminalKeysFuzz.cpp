// Fuzz target of the terminal key decoder. The input's first part is fed as it stands (bytes,
// key codes, pauses): every key that comes out must be one the input sent. Its second part
// picks pieces a terminal sends (keys of the table, characters, unknown sequences, mouse
// reports, Esc alone and with a key, pastes), and the decoder must give exactly their keys.
#include <curses.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/BiosKeys.h"
#include "platform/TerminalKeys.h"

namespace {

struct Event {
    int code;
    bool isKeyCode;
};
constexpr Event Pause{-1, true};

// Key codes ncurses may hand on, the program's own codes for the table included.
const int Codes[] = {KEY_UP,    KEY_DOWN,  KEY_LEFT,   KEY_RIGHT, KEY_HOME,   KEY_END,    KEY_IC,
                     KEY_DC,    KEY_NPAGE, KEY_PPAGE,  KEY_BTAB,  KEY_ENTER,  KEY_BACKSPACE, KEY_A1,
                     KEY_C3,    KEY_B2,    KEY_MOUSE,  KEY_RESIZE, KEY_F(1),  KEY_F(10),  KEY_F(11),
                     KEY_F(13), KEY_F(24), KEY_F(49),  KEY_F(58), KEY_F(63),  KEY_MAX + 7, FirstOwnKeyCode};

bool same(BiosKey a, BiosKey b) { return a.ch == b.ch && a.scan == b.scan; }

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void feedAll(TerminalKeyDecoder& decoder, const std::vector<Event>& events, std::deque<BiosKey>* keys) {
    for (const Event& e : events) {
        if (e.code == Pause.code && e.isKeyCode)
            decoder.pause(keys);
        else
            decoder.feed(e.code, e.isKeyCode, keys);
    }
    decoder.pause(keys);
    if (decoder.waitMs() != -1) fuzzFault("a pause left a sequence begun");
}

// Whether the events hold `key` as something sent: one event's own key, Esc after an ESC, an
// Alt key after one, or a sequence of the table whose bytes came in a row.
bool wasSent(BiosKey key, const std::vector<Event>& events, const std::string& bytes) {
    for (const Event& e : events) {
        if (e.code == Pause.code && e.isKeyCode) continue;
        BiosKey k;
        if (decodeTerminalKey(e.code, e.isKeyCode, &k) && same(k, key)) return true;
        if (decodeAltKey(e.code, e.isKeyCode, &k) && same(k, key) && bytes.find('\033') != std::string::npos) return true;
        if (!e.isKeyCode && e.code == 27 && same(key, BiosEsc)) return true;
    }
    for (int i = 0; i < TerminalSequenceCount; ++i)
        if (same(TerminalSequences[i].key, key) && bytes.find(TerminalSequences[i].bytes) != std::string::npos) return true;
    return false;
}

void rawPart(Reader& in, TerminalKeyDecoder& decoder) {
    std::vector<Event> events;
    std::string bytes;
    for (int n = in.next() % 64; n > 0 && in.more(); --n) {
        const uint8_t b = in.next();
        if (b == 0xFF) {
            events.push_back({Codes[in.next() % (sizeof Codes / sizeof Codes[0])], true});
        } else if (b == 0xFE) {
            events.push_back(Pause);
        } else {
            events.push_back({b, false});
            bytes += static_cast<char>(b);
        }
    }
    std::deque<BiosKey> keys;
    feedAll(decoder, events, &keys);
    for (BiosKey k : keys)
        if (!wasSent(k, events, bytes)) fuzzFault("a key came out that the input did not send");
}

// Appends the bytes as characters.
void addChars(std::vector<Event>* events, const std::string& bytes) {
    for (unsigned char c : bytes) events->push_back({c, false});
}

void expectSequence(const std::string& bytes, std::vector<BiosKey>* expected) {
    BiosKey key;
    if (terminalSequenceKey(bytes.c_str(), &key)) expected->push_back(key);
}

std::string digits(Reader& in, int most) {
    std::string text;
    for (int n = in.next() % (most + 1); n > 0; --n) text += static_cast<char>('0' + in.next() % 10);
    return text;
}

// One piece a terminal sends, as events, and the keys it stands for.
void piece(Reader& in, const char* mousePrefix, std::vector<Event>* events, std::vector<BiosKey>* expected) {
    const uint8_t kind = in.next();
    const uint8_t b = in.next();
    switch (kind % 12) {
        case 0: {  // a key of the table: as its code (ncurses knew it) or as its bytes
            const TerminalSequence& s = TerminalSequences[b % TerminalSequenceCount];
            if (in.next() & 1)
                events->push_back({FirstOwnKeyCode + b % TerminalSequenceCount, true});
            else
                addChars(events, s.bytes);
            expected->push_back(s.key);
            return;
        }
        case 1: {  // a character, or one the PC's code page has
            const int c = b & 0x80 ? 0xE9 : 0x20 + b % 95;
            events->push_back({c, false});
            BiosKey key;
            if (decodeTerminalKey(c, false, &key)) expected->push_back(key);
            return;
        }
        case 2: {  // a CSI sequence: parameters, perhaps an intermediate byte, a final byte
            std::string s = "\033[";
            for (int n = b % 12; n > 0; --n) s += static_cast<char>(0x30 + in.next() % 16);
            if (in.next() & 1) s += static_cast<char>(0x20 + in.next() % 4);  // blank ! " #
            char last = static_cast<char>(0x40 + in.next() % 63);
            if (s.size() == 2 && (last == 'M' || last == '[')) last = '~';  // a mouse report, a Linux key
            s += last;
            addChars(events, s);
            expectSequence(s, expected);
            return;
        }
        case 3: {  // an SS3 sequence
            std::string s = "\033O";
            if (b & 1) s += static_cast<char>('0' + in.next() % 10);
            s += static_cast<char>(0x40 + in.next() % 63);
            addChars(events, s);
            expectSequence(s, expected);
            return;
        }
        case 4: {  // an X10 mouse report, three bytes of any value after ESC [ M
            if ((b & 1) && std::strcmp(mousePrefix, "\033[M") == 0)
                events->push_back({KEY_MOUSE, true});
            else
                addChars(events, "\033[M");
            for (int i = 0; i < 3; ++i) events->push_back({0x20 + in.next() % 224, false});
            return;
        }
        case 5: {  // an SGR mouse report
            const std::string rest = digits(in, 3) + ";" + digits(in, 3) + ";" + digits(in, 3) + (b & 2 ? "M" : "m");
            if ((b & 1) && std::strcmp(mousePrefix, "\033[<") == 0)
                events->push_back({KEY_MOUSE, true});
            else
                addChars(events, "\033[<");
            addChars(events, rest);
            return;
        }
        case 6:  // Esc alone
            events->push_back({27, false});
            events->push_back(Pause);
            expected->push_back(BiosEsc);
            return;
        case 7: {  // Alt with a digit or a function key
            events->push_back({27, false});
            Event e = b & 1 ? Event{KEY_F(1 + in.next() % 10), true} : Event{'0' + in.next() % 10, false};
            events->push_back(e);
            BiosKey key;
            if (!decodeAltKey(e.code, e.isKeyCode, &key)) fuzzFault("an Alt key without its key");
            expected->push_back(key);
            return;
        }
        case 8: {  // Esc and a letter typed quickly: the two keys
            const char c = static_cast<char>('a' + b % 26);
            addChars(events, std::string("\033") + c);
            expected->push_back(BiosEsc);
            expected->push_back(biosChar(static_cast<uint8_t>(c)));
            return;
        }
        case 9: {  // a key code ncurses matched
            const int code = Codes[b % (sizeof Codes / sizeof Codes[0])];
            if (code == KEY_MOUSE) return;  // a report follows it: pieces 4 and 5
            events->push_back({code, true});
            BiosKey key;
            if (decodeTerminalKey(code, true, &key)) expected->push_back(key);
            return;
        }
        case 10: {  // a sequence broken off by a key code or by Enter: that key alone
            addChars(events, "\033[" + digits(in, 6));
            const Event e = b & 1 ? Event{KEY_UP, true} : Event{'\r', false};
            events->push_back(e);
            BiosKey key;
            decodeTerminalKey(e.code, e.isKeyCode, &key);
            expected->push_back(key);
            return;
        }
        default: {  // a paste in its brackets, and a sequence longer than any kept
            addChars(events, "\033[200~");
            for (int n = b % 8; n > 0; --n) {
                const char c = static_cast<char>('A' + in.next() % 26);
                events->push_back({c, false});
                expected->push_back(biosChar(static_cast<uint8_t>(c)));
            }
            addChars(events, "\033[201~\033[" + std::string(TerminalKeyDecoder::MaxSequence + b % 40, '1') + "~");
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        // The codes ncurses gives for the table's sequences once they are taught to it.
        for (int i = 0; i < TerminalSequenceCount; ++i) terminalMapCode(FirstOwnKeyCode + i, TerminalSequences[i].key);
        ready = true;
    }
    Reader in(data, size);
    const char* mousePrefix = in.next() & 1 ? "\033[<" : "\033[M";
    TerminalKeyDecoder decoder;
    decoder.setMousePrefix(mousePrefix);
    rawPart(in, decoder);

    std::vector<Event> events;
    std::vector<BiosKey> expected;
    for (int pieces = 0; in.more() && pieces < 64; ++pieces) piece(in, mousePrefix, &events, &expected);
    std::deque<BiosKey> keys;
    feedAll(decoder, events, &keys);
    if (keys.size() != expected.size()) fuzzFault("the pieces gave more or fewer keys than they were");
    for (size_t i = 0; i < keys.size(); ++i)
        if (!same(keys[i], expected[i])) fuzzFault("a piece gave another key than it was");
    return 0;
}
