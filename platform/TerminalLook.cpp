// The terminal's looks: the colour pairs of the PC attributes, worked out as first shown, the
// bytes that take the terminal from one look to another, and the glyphs of the PC's characters.
#include <term.h>

#include <unordered_map>

#include "platform/Cp437.h"
#include "platform/TerminalShared.h"

namespace backend_terminal {

// PC colour number (0..7) to curses colour.
constexpr short PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The colour pairs a PC attribute uses, defined when the attribute is first shown: defining
// all 256 at start-up costs more than all the rest of the terminal's start.
bool PairDefined[257] = {};

void setUpColours() {
    ColourMode = 0;
    for (bool& defined : PairDefined) defined = false;
    if (!has_colors() || start_color() != OK) return;
    if (COLORS >= 16 && COLOR_PAIRS > 256)
        ColourMode = 16;
    else if (COLORS >= 8 && COLOR_PAIRS > 64)
        ColourMode = 8;
}

// Defines the pair of cursesLook, foreground and background taken back from its number.
void definePair(short pair) {
    if (pair <= 0 || pair > 256 || PairDefined[pair]) return;
    PairDefined[pair] = true;
    const int fg = ColourMode == 16 ? (pair - 1) % 16 : (pair - 1) % 8;
    const int bg = ColourMode == 16 ? (pair - 1) / 16 : (pair - 1) / 8;
    init_pair(pair, static_cast<short>(PcToCurses[fg & 7] + (fg & 8)),
              static_cast<short>(PcToCurses[bg & 7] + (bg & 8)));
}

// Curses attributes and colour pair of a PC attribute byte (low nibble foreground, high
// nibble background; the high bit of the background shows as a bright background).
void cursesLook(uint8_t attr, attr_t* attrs, short* pair) {
    int fg = attr & 15, bg = attr >> 4;
    *attrs = A_NORMAL;
    *pair = 0;
    if (ColourMode == 16) {
        *pair = static_cast<short>(1 + fg + 16 * bg);
    } else if (ColourMode == 8) {
        *pair = static_cast<short>(1 + (fg & 7) + 8 * (bg & 7));
        if (fg & 8) *attrs |= A_BOLD;
    } else {
        if (fg & 8) *attrs |= A_BOLD;
        if ((bg & 7) != 0 && (fg & 7) == 0) *attrs |= A_REVERSE;
    }
}

int addOut(int c) {
    Out.push_back(static_cast<char>(c));
    return c;
}

void sendCap(const char* cap) {
    if (cap && cap != reinterpret_cast<const char*>(-1)) tputs(cap, 1, addOut);
}

void appendUtf8(uint32_t code) {
    if (code < 0x80) {
        Out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        Out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

#if !defined(Q85_WIDE_CURSES)
// Without wide characters the box lines and shades come from the terminal's line drawing set.
chtype lineDrawing(uint8_t ch) {
    switch (ch) {
        case 0xB3: case 0xBA: return ACS_VLINE;
        case 0xC4: case 0xCD: return ACS_HLINE;
        case 0xDA: case 0xC9: case 0xD5: case 0xD6: return ACS_ULCORNER;
        case 0xBF: case 0xBB: case 0xB8: case 0xB7: return ACS_URCORNER;
        case 0xC0: case 0xC8: case 0xD4: case 0xD3: return ACS_LLCORNER;
        case 0xD9: case 0xBC: case 0xBE: case 0xBD: return ACS_LRCORNER;
        case 0xC3: case 0xCC: case 0xC6: case 0xC7: return ACS_LTEE;
        case 0xB4: case 0xB9: case 0xB5: case 0xB6: return ACS_RTEE;
        case 0xC2: case 0xCB: case 0xD1: case 0xD2: return ACS_TTEE;
        case 0xC1: case 0xCA: case 0xCF: case 0xD0: return ACS_BTEE;
        case 0xC5: case 0xCE: case 0xD8: case 0xD7: return ACS_PLUS;
        case 0xB0: return ACS_BOARD;
        case 0xB1: case 0xB2: return ACS_CKBOARD;
        case 0xDB: return ACS_BLOCK;
        case 0xF8: return ACS_DEGREE;
        case 0xF1: return ACS_PLMINUS;
        case 0xF3: return ACS_LEQUAL;
        case 0xF2: return ACS_GEQUAL;
        case 0xE3: return ACS_PI;
        case 0x9C: return ACS_STERLING;
        case 0xF9: case 0xFA: case 0xFE: return ACS_BULLET;
        default: return static_cast<chtype>(static_cast<unsigned char>(cp437ToAscii(ch)));
    }
}
#endif

// The curses attributes of a look (a PC attribute, 0x100 for the line-drawing set). The pair
// goes in the attributes too, as ncurses keeps it, so a change of colours alone sends the
// colours alone.
void lookAttrs(int look, attr_t* attrs, short* pair) {
    cursesLook(static_cast<uint8_t>(look & 0xFF), attrs, pair);
    definePair(*pair);
    if (look & 0x100) *attrs |= A_ALTCHARSET;
    if (*pair < 256) *attrs |= COLOR_PAIR(*pair);
}

int discardOut(int c) { return c; }

// The bytes that take the terminal from one look to another, as ncurses sends them, kept once
// worked out: working them out is most of the cost of a refresh.
std::unordered_map<int, std::string> LookChanges;
// Whether ncurses' own idea of the terminal's attributes is SentLook (changes taken from
// LookChanges leave it behind).
bool CursesKnowsLook = true;

// Brings ncurses' idea of the attributes up to what the terminal is in, without sending
// anything: before ncurses itself writes to the terminal.
void syncCursesLook() {
    if (CursesKnowsLook || SentLook < 0) return;
    attr_t attrs;
    short pair;
    lookAttrs(SentLook, &attrs, &pair);
    vid_puts(attrs, pair, nullptr, discardOut);
    CursesKnowsLook = true;
}

// Puts the terminal in the attributes of the cell, unless it is in them already.
void setLook(uint8_t ch, uint8_t attr) {
#if !defined(Q85_WIDE_CURSES)
    const int look = attr | ((lineDrawing(ch) & A_ALTCHARSET) ? 0x100 : 0);
#else
    (void)ch;
    const int look = attr;
#endif
    if (look == SentLook) return;
    const int key = SentLook < 0 ? -1 : (SentLook << 9) | look;
    if (key >= 0) {
        const auto known = LookChanges.find(key);
        if (known != LookChanges.end()) {
            Out += known->second;
            SentLook = look;
            CursesKnowsLook = false;
            return;
        }
    }
    syncCursesLook();
    attr_t attrs;
    short pair;
    lookAttrs(look, &attrs, &pair);
    const size_t before = Out.size();
    vid_puts(attrs, pair, nullptr, addOut);
    if (key >= 0) LookChanges.emplace(key, Out.substr(before));
    SentLook = look;
    CursesKnowsLook = true;
}

void appendGlyph(uint8_t ch) {
#if defined(Q85_WIDE_CURSES)
    if (Utf8)
        appendUtf8(cp437ToUnicode(ch));
    else
        Out.push_back(cp437ToAscii(ch));
#else
    Out.push_back(static_cast<char>(lineDrawing(ch) & A_CHARTEXT));
#endif
}

bool hasCap(const char* cap) { return cap && cap != reinterpret_cast<const char*>(-1); }

}  // namespace backend_terminal
