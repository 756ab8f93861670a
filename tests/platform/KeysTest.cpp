// Decoding of terminal keys into BIOS pairs: ncurses key codes, characters, Alt-digits for the
// function keys and the escape sequences taught to ncurses.
#include <curses.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/BiosKeys.h"
#include "platform/TerminalKeys.h"
#include "platform/TerminfoKeys.h"

namespace {

// One terminal event and the pair it must give. The flag is needed because ncurses key codes and
// characters are both plain numbers, and only the flag says which kind this one is.
struct KeyCase {
    int code;
    bool isKeyCode;
    BiosKey key;
};

TEST(TerminalKeys, EveryKeyOfTheKeyMapDecodesToItsBiosPair) {
    // ncurses numbers Alt-F1 to Alt-F10 as function keys 49 to 58 here, giving scans 0x68 to 0x71.
    // Characters found on the keyboard carry its scan code; those that exist only as PC glyphs,
    // such as 0x2500 to 0xC4, have scan 0.
    const KeyCase cases[] = {
        {KEY_F(1), true, {0, 0x3B}},     {KEY_F(10), true, {0, 0x44}},
        {KEY_F(49), true, {0, 0x68}},    {KEY_F(58), true, {0, 0x71}},
        {KEY_UP, true, {0, 0x48}},       {KEY_DOWN, true, {0, 0x50}},
        {KEY_LEFT, true, {0, 0x4B}},     {KEY_RIGHT, true, {0, 0x4D}},
        {KEY_HOME, true, {0, 0x47}},     {KEY_END, true, {0, 0x4F}},
        {KEY_PPAGE, true, {0, 0x49}},    {KEY_NPAGE, true, {0, 0x51}},
        {KEY_IC, true, {0, 0x52}},       {KEY_DC, true, {0, 0x53}},
        {KEY_BTAB, true, {0, 0x0F}},     {KEY_ENTER, true, {13, 0x1C}},
        {KEY_BACKSPACE, true, {8, 0x0E}}, {'\r', false, {13, 0x1C}},
        {'\n', false, {13, 0x1C}},       {'\t', false, {9, 0x0F}},
        {127, false, {8, 0x0E}},         {8, false, {8, 0x0E}},
        {'a', false, {'a', 0x1E}},       {'Z', false, {'Z', 0x2C}},
        {'7', false, {'7', 0x08}},       {'$', false, {'$', 0x05}},
        {' ', false, {' ', 0x39}},       {'~', false, {'~', 0x29}},
        {0x2500, false, {0xC4, 0}},      {0x00E9, false, {0x82, 0}},
    };
    for (const KeyCase& c : cases) {
        // Starts with a pair that no case expects, so a decoder that returns true without storing
        // a key is caught.
        BiosKey got{99, 99};
        ASSERT_TRUE(decodeTerminalKey(c.code, c.isKeyCode, &got)) << c.code;
        EXPECT_EQ(got, c.key) << "code " << c.code;
    }
}

TEST(TerminalKeys, ResizeUnknownCodesAndForeignCharactersAreNoKeys) {
    BiosKey got;
    // A resize comes through the same channel as keys, and taking it for one would hand the
    // program input nobody typed.
    EXPECT_FALSE(decodeTerminalKey(KEY_RESIZE, true, &got));
    EXPECT_FALSE(decodeTerminalKey(KEY_MOUSE, true, &got));
    EXPECT_FALSE(decodeTerminalKey(0x4E2D, false, &got));  // a CJK character: no PC glyph
}

TEST(TerminalKeys, AltDigitsAndAltFunctionKeysAreTheOnlyAltKeys) {
    // Digits count up from F1, so '9' gives 0x3B + 8 = 0x43, and '0' stands for F10. A function
    // key after Esc gives its Alt form: F3 is 0x68 + 2 = 0x6A.
    const KeyCase cases[] = {
        {'1', false, {0, 0x3B}}, {'9', false, {0, 0x43}}, {'0', false, {0, 0x44}}, {KEY_F(3), true, {0, 0x6A}},
    };
    for (const KeyCase& c : cases) {
        BiosKey got;
        ASSERT_TRUE(decodeAltKey(c.code, c.isKeyCode, &got)) << c.code;
        EXPECT_EQ(got, c.key) << "code " << c.code;
    }
    // Anything else after Esc is Esc and then that key: "Esc y" typed fast answers a question.
    for (int code : {int('y'), int('Y'), int('n'), int('a'), int('X'), 27, int('['), int(' ')}) {
        BiosKey got;
        EXPECT_FALSE(decodeAltKey(code, false, &got)) << code;
    }
    BiosKey got;
    // Key codes other than function keys are refused as well, so Esc and an arrow stay two keys.
    EXPECT_FALSE(decodeAltKey(KEY_UP, true, &got));
}

TEST(TerminalKeys, SequencesThatNcursesLacksAreInTheTable) {
    // Finds a sequence by its exact bytes. The pair returned for a missing one equals none of the
    // expected keys, so a gap in the table fails the comparison.
    auto lookup = [](const char* bytes) {
        for (int i = 0; i < TerminalSequenceCount; ++i)
            if (std::strcmp(TerminalSequences[i].bytes, bytes) == 0) return TerminalSequences[i].key;
        return BiosKey{0xEE, 0xEE};
    };
    // In these sequences the number after the semicolon is the modifier: 5 for Ctrl, 3 for Alt.
    EXPECT_EQ(lookup("\033[1;5H"), BiosCtrlHome);
    EXPECT_EQ(lookup("\033[1;5F"), BiosCtrlEnd);
    EXPECT_EQ(lookup("\033[1;5C"), BiosCtrlRight);
    EXPECT_EQ(lookup("\033[1;5D"), BiosCtrlLeft);
    EXPECT_EQ(lookup("\033[1;3P"), biosAltF(1));
    EXPECT_EQ(lookup("\033[21;3~"), biosAltF(10));
    EXPECT_EQ(lookup("\033[Z"), BiosShiftTab);
    // Compares each pair of entries once. With a repeated sequence, a search from the front like
    // the one above would never reach the second entry.
    for (int i = 0; i < TerminalSequenceCount; ++i)
        for (int j = i + 1; j < TerminalSequenceCount; ++j)
            EXPECT_STRNE(TerminalSequences[i].bytes, TerminalSequences[j].bytes);
}

TEST(TerminalKeys, CodesLearntFromTheTerminalDecodeBeforeTheBuiltInNames) {
    // Learnt codes are kept outside the test, so they are cleared before it, to prove that the
    // code starts unknown, and again after it for the tests that follow.
    terminalForgetKeys();
    BiosKey got;
    EXPECT_FALSE(decodeTerminalKey(FirstOwnKeyCode + 3, true, &got));
    terminalMapCode(FirstOwnKeyCode + 3, BiosCtrlRight);
    ASSERT_TRUE(decodeTerminalKey(FirstOwnKeyCode + 3, true, &got));
    EXPECT_EQ(got, BiosCtrlRight);
    terminalForgetKeys();
}

// ---- The decoder over what ncurses hands on: key codes, characters and pauses ----

struct Event {
    int code;
    bool isKeyCode;
};
constexpr Event Pause{-1, true};  // nothing more came in the wait the decoder asked for

std::vector<Event> chars(const std::string& bytes) {
    std::vector<Event> events;
    for (unsigned char c : bytes) events.push_back({c, false});
    return events;
}

std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<BiosKey> decode(TerminalKeyDecoder& decoder, const std::vector<Event>& events) {
    std::deque<BiosKey> keys;
    for (const Event& e : events) {
        if (e.code == Pause.code && e.isKeyCode)
            decoder.pause(&keys);
        else
            decoder.feed(e.code, e.isKeyCode, &keys);
    }
    decoder.pause(&keys);
    EXPECT_EQ(decoder.waitMs(), -1) << "a pause ends whatever was begun";
    return {keys.begin(), keys.end()};
}

std::string shown(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) text += c == 27 ? std::string("\\e") : c < 32 || c > 126 ? "\\x" + std::to_string(c) : std::string(1, c);
    return text;
}

std::string shown(const std::vector<BiosKey>& keys) {
    std::string text;
    for (BiosKey k : keys) text += "{" + std::to_string(k.ch) + "," + std::to_string(k.scan) + "}";
    return text;
}

// The ncurses code of a standard terminfo key capability; 0 for an extended one (kLFT5 ...),
// whose code ncurses makes up when it reads the entry.
int standardCode(const std::string& cap) {
    if (cap.size() > 2 && cap.compare(0, 2, "kf") == 0 && std::isdigit(static_cast<unsigned char>(cap[2])))
        return KEY_F(std::stoi(cap.substr(2)));
    static const std::map<std::string, int> codes = {
        {"kcuu1", KEY_UP},   {"kcud1", KEY_DOWN},  {"kcub1", KEY_LEFT},   {"kcuf1", KEY_RIGHT},
        {"khome", KEY_HOME}, {"kend", KEY_END},    {"kich1", KEY_IC},     {"kdch1", KEY_DC},
        {"knp", KEY_NPAGE},  {"kpp", KEY_PPAGE},   {"kcbt", KEY_BTAB},    {"kent", KEY_ENTER},
        {"ka1", KEY_A1},     {"ka3", KEY_A3},      {"kb2", KEY_B2},       {"kc1", KEY_C1},
        {"kc3", KEY_C3},     {"kmous", KEY_MOUSE}, {"kbeg", KEY_BEG},     {"kel", KEY_EOL},
        {"kfnd", KEY_FIND},  {"kind", KEY_SF},     {"kri", KEY_SR},       {"kslt", KEY_SELECT},
        {"kDC", KEY_SDC},    {"kEND", KEY_SEND},   {"kHOM", KEY_SHOME},   {"kIC", KEY_SIC},
        {"kLFT", KEY_SLEFT}, {"kNXT", KEY_SNEXT},  {"kPRV", KEY_SPREVIOUS}, {"kRIT", KEY_SRIGHT},
    };
    const auto found = codes.find(cap);
    return found == codes.end() ? 0 : found->second;
}

// The program's key for a capability: the keys it uses; every other key of a terminal is none.
bool programKey(const std::string& cap, BiosKey* out) {
    static const std::map<std::string, BiosKey> used = {
        {"kcuu1", BiosUp},       {"kcud1", BiosDown},       {"kcub1", BiosLeft},    {"kcuf1", BiosRight},
        {"khome", BiosHome},     {"kend", BiosEnd},         {"kich1", BiosIns},     {"kdch1", BiosDel},
        {"kpp", BiosPgUp},       {"knp", BiosPgDn},         {"kcbt", BiosShiftTab}, {"kent", BiosEnter},
        {"ka1", BiosHome},       {"kc1", BiosEnd},          {"ka3", BiosPgUp},      {"kc3", BiosPgDn},
        {"kf11", {0, 0x85}},     {"kf12", {0, 0x86}},       {"kHOM5", BiosCtrlHome}, {"kEND5", BiosCtrlEnd},
        {"kLFT5", BiosCtrlLeft}, {"kRIT5", BiosCtrlRight},
    };
    const auto found = used.find(cap);
    if (found != used.end()) {
        *out = found->second;
        return true;
    }
    if (standardCode(cap) >= KEY_F(1) && standardCode(cap) <= KEY_F(63)) {
        const int n = std::stoi(cap.substr(2));
        if (n >= 1 && n <= 10) *out = biosF(n);
        if (n >= 49 && n <= 58) *out = biosAltF(n - 48);  // xterm's Alt-F1..F10
        return (n >= 1 && n <= 10) || (n >= 49 && n <= 58);
    }
    return false;
}

bool hasTerminal(const TerminfoKey& k, const std::string& terminal) {
    const std::string list = std::string(" ") + k.terminals + " ";
    return list.find(" " + terminal + " ") != std::string::npos;
}

// The sequences the running terminal knows, as the terminal backend looks them up: the
// terminal's own key first (by its ncurses code), then the program's table.
const char* CurrentTerminal = "";
bool terminalKnows(const char* sequence, BiosKey* out) {
    for (const TerminfoKey& k : TerminfoKeys) {
        if (!hasTerminal(k, CurrentTerminal) || std::strcmp(k.bytes, sequence) != 0) continue;
        const int code = standardCode(k.capability);
        return code ? decodeTerminalKey(code, true, out) : terminalSequenceKey(sequence, out);
    }
    return terminalSequenceKey(sequence, out);
}

TEST(TerminalKeyDecoder, EveryKeyOfFiveTerminalsIsItsKeyOrNothingAndSpoilsNoKeyAfterIt) {
    for (const char* terminal : {"xterm", "tmux", "screen", "linux", "rxvt"}) {
        CurrentTerminal = terminal;
        const char* mousePrefix = "\033[M";
        for (const TerminfoKey& k : TerminfoKeys)
            if (hasTerminal(k, terminal) && std::strcmp(k.capability, "kmous") == 0) mousePrefix = k.bytes;
        int keys = 0;
        for (const TerminfoKey& k : TerminfoKeys) {
            if (!hasTerminal(k, terminal)) continue;
            ++keys;
            const std::string cap = k.capability;
            std::vector<BiosKey> expected;
            BiosKey key;
            // An extended key (kUP6 ...) that the program's table names is that key.
            if (programKey(cap, &key) || (!standardCode(cap) && terminalSequenceKey(k.bytes, &key)))
                expected.push_back(key);
            expected.push_back(biosChar('x'));
            // A mouse report goes on after the bytes that name it.
            const std::string rest = cap != "kmous" ? "" : std::strcmp(k.bytes, "\033[<") == 0 ? "0;12;5M" : " !!";
            const std::vector<Event> after = chars(rest + "x");
            // As ncurses matches it, and as it arrives when ncurses gave up waiting for its end.
            TerminalKeyDecoder asCode(terminalKnows);
            asCode.setMousePrefix(mousePrefix);
            if (const int code = standardCode(cap)) {
                EXPECT_EQ(shown(decode(asCode, std::vector<Event>{{code, true}} + after)), shown(expected))
                    << terminal << " " << cap << " as its code";
            }
            // Only CSI and SS3 sequences are read to their end; ESC and one other byte (the
            // Linux console's Shift-Tab, ESC Tab) are Esc and that key unless ncurses matched them.
            if (std::strncmp(k.bytes, "\033[", 2) != 0 && std::strncmp(k.bytes, "\033O", 2) != 0) continue;
            TerminalKeyDecoder asBytes(terminalKnows);
            asBytes.setMousePrefix(mousePrefix);
            EXPECT_EQ(shown(decode(asBytes, chars(k.bytes) + after)), shown(expected))
                << terminal << " " << cap << " as the bytes " << shown(k.bytes);
        }
        EXPECT_GT(keys, 20) << terminal;
    }
    CurrentTerminal = "";
}

TEST(TerminalKeyDecoder, SequencesNoTerminalNamesAsAKeyAreDroppedWhole) {
    const std::string overlong = "\033[" + std::string(60, '1') + "~";
    const struct {
        std::string bytes;
        std::string keys;  // the characters that remain
    } cases[] = {
        {"\033[M !!", ""},               {"\033[M\x80\xff ", ""},        // X10 mouse reports
        {"\033[<0;10;5M", ""},           {"\033[<0;10;5m", ""},          // SGR press and release
        {"\033[<64;200;50M", ""},        {"\033[I", ""},                 // wheel, focus in
        {"\033[O", ""},                  {"\033[200~ab\033[201~", "ab"},  // focus out, a paste
        {"\033[E", ""},                  {"\033OE", ""},                 // keypad 5
        {"\033[G", ""},                  {"\033Ou", ""},
        {"\033[25~", ""},                {"\033[1;2P", ""},              // F13
        {"\033[24;2~", ""},              {"\033[34~", ""},               // F24, F20
        {"\033[29~", ""},                {"\033[23$", ""},               // Menu, rxvt Shift-F11
        {"\033[2$", ""},                 {"\033[97;5u", ""},             // rxvt Shift-Ins, Ctrl-a as CSI u
        {"\033O5P", ""},                 {overlong, ""},
        {"\033[1;3A", ""},               {"\033[?1;2c", ""},             // Alt-Up, an answer to a query
    };
    for (const auto& c : cases) {
        TerminalKeyDecoder decoder;
        std::vector<BiosKey> expected;
        for (char ch : c.keys + "x") expected.push_back(biosChar(static_cast<uint8_t>(ch)));
        EXPECT_EQ(shown(decode(decoder, chars(c.bytes + "x"))), shown(expected)) << shown(c.bytes);
    }
}

TEST(TerminalKeyDecoder, EscAloneAltDigitsAndBrokenSequences) {
    const struct {
        const char* what;
        std::vector<Event> events;
        std::vector<BiosKey> keys;
    } cases[] = {
        {"a lone Esc", chars("\033") + std::vector<Event>{Pause}, {BiosEsc}},
        {"two Esc", chars("\033\033") + std::vector<Event>{Pause}, {BiosEsc, BiosEsc}},
        {"Esc then y typed quickly", chars("\033y"), {BiosEsc, biosChar('y')}},
        {"Esc then Enter", chars("\033\r"), {BiosEsc, BiosEnter}},
        {"Alt-1 is F1", chars("\0331"), {biosF(1)}},
        {"Alt-0 is F10", chars("\0330"), {biosF(10)}},
        {"Alt-F3", chars("\033") + std::vector<Event>{{KEY_F(3), true}}, {biosAltF(3)}},
        {"Esc then Up", chars("\033") + std::vector<Event>{{KEY_UP, true}}, {BiosEsc, BiosUp}},
        {"Ctrl-Right whose end came late", chars("\033[1;5C"), {BiosCtrlRight}},
        {"a sequence cut short by a pause", chars("\033[1;5") + std::vector<Event>{Pause} + chars("x"), {biosChar('x')}},
        {"an SS3 cut short", chars("\033O") + std::vector<Event>{Pause} + chars("y"), {biosChar('y')}},
        {"a sequence broken off by a key", chars("\033[1") + std::vector<Event>{{KEY_UP, true}}, {BiosUp}},
        {"a sequence broken off by Enter", chars("\033[12\r"), {BiosEnter}},
        {"a sequence broken off by Esc", chars("\033[12\033") + std::vector<Event>{Pause}, {BiosEsc}},
        {"a mouse report broken off by a key", chars("\033[M ") + std::vector<Event>{{KEY_F(1), true}}, {biosF(1)}},
        {"KEY_MOUSE and its three bytes", std::vector<Event>{{KEY_MOUSE, true}} + chars("#!!z"), {biosChar('z')}},
    };
    for (const auto& c : cases) {
        TerminalKeyDecoder decoder;
        EXPECT_EQ(shown(decode(decoder, c.events)), shown(c.keys)) << c.what;
    }
}

TEST(TerminalKeyDecoder, WaitsOnlyForTheRestOfWhatWasBegun) {
    TerminalKeyDecoder decoder;
    std::deque<BiosKey> keys;
    EXPECT_EQ(decoder.waitMs(), -1);
    decoder.feed(27, false, &keys);
    EXPECT_EQ(decoder.waitMs(), 0) << "ncurses has waited for what follows an ESC";
    decoder.feed('[', false, &keys);
    EXPECT_GT(decoder.waitMs(), 0);
    decoder.feed('I', false, &keys);
    EXPECT_EQ(decoder.waitMs(), -1);
    EXPECT_TRUE(keys.empty());
    // A terminal whose mouse reports ncurses knows by "ESC [ <" reads on to the report's end.
    decoder.setMousePrefix("\033[<");
    decoder.feed(KEY_MOUSE, true, &keys);
    EXPECT_GT(decoder.waitMs(), 0);
    for (char c : std::string("0;5;5Mq")) decoder.feed(c, false, &keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.front(), biosChar('q'));
    // A prefix that is no CSI beginning is not taken: the X10 report of three bytes stays.
    decoder.setMousePrefix("x");
    keys.clear();
    decoder.feed(KEY_MOUSE, true, &keys);
    for (char c : std::string("abcq")) decoder.feed(c, false, &keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.front(), biosChar('q'));
}

}  // namespace
