// Code page 437 glyph tables: byte to Unicode, byte to closest ASCII, and the reverse lookup
// used for characters typed on a terminal.
#include "platform/Cp437.h"

namespace {

// Glyphs of bytes 0 to 31, indexed by the byte itself. Entry 0 is a plain space, so a reverse
// search has to leave it out.
constexpr uint16_t Low[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by byte minus 128; the reverse lookup adds the 128 back, so the order of entries is the
// mapping itself.
constexpr uint16_t High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Rows of sixteen, 0x80 to 0xFF.
constexpr char HighAscii[129] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><||/~o..vn2# ";

}  // namespace

uint32_t cp437ToUnicode(uint8_t ch) {
    if (ch < 32) return Low[ch];
    // Byte 127 has a glyph of its own, in neither table, and must be caught before the plain ASCII
    // range below.
    if (ch == 127) return 0x2302;
    if (ch < 128) return ch;
    return High[ch - 128];
}

char cp437ToAscii(uint8_t ch) {
    if (ch == 0) return ' ';
    if (ch < 32 || ch == 127) return '?';
    if (ch < 128) return static_cast<char>(ch);
    // Same index as High: byte 196 is entry 68, U+2500 there and '-' here. A change to one table
    // has to keep the other in step.
    return HighAscii[ch - 128];
}

// Covers printable ASCII and the upper half only. The glyphs of bytes 1 to 31 and 127 give -1
// here; byteOfGlyph adds them.
int cp437FromUnicode(uint32_t code) {
    if (code >= 32 && code < 127) return static_cast<int>(code);
    for (int i = 0; i < 128; ++i)
        if (High[i] == code) return 128 + i;
    return -1;
}

namespace {

// Three bytes are the longest form written, enough because every code in the tables is below
// 0x10000. U+00E9 becomes C3 A9, U+2500 becomes E2 94 80.
void putUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Inverse of what cp437ToUtf8 writes. Control characters as such are no glyphs: a newline, U+000A,
// gives -1 and so makes utf8ToCp437 fail.
int byteOfGlyph(uint32_t code) {
    if (code == 0) return 0;
    const int found = cp437FromUnicode(code);
    if (found >= 0) return found;
    // Starts at 1 because entry 0 is the space, which has already been answered as byte 32.
    for (int b = 1; b < 32; ++b)
        if (Low[b] == code) return b;
    return code == 0x2302 ? 127 : -1;
}

}  // namespace

std::string cp437ToUtf8(const char* bytes, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        // Byte 0 bypasses the table, which would turn it into a space and make it come back as 32.
        putUtf8(out, b == 0 ? 0 : cp437ToUnicode(b));
    }
    return out;
}

// On failure, bytes keeps what was converted before the bad character, so the caller must look at
// the result first.
bool utf8ToCp437(const std::string& text, std::string* bytes) {
    bytes->clear();
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = static_cast<uint8_t>(text[i]);
        // The lead byte's top bits give the number of bytes that follow: E2 has 1110 on top, so 2.
        // A continuation byte in lead position gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // The last byte of the sequence must lie inside the text, so a character cut off at the
        // end is refused before it is read.
        if (extra < 0 || i + extra >= text.size()) return false;
        // The mask strips the length bits: with 2 extra bytes it is 0x0F, so E2 leaves 2. Bytes 94
        // and 80 then make it 0x94 and 0x2500, which is byte 196.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const uint8_t c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            code = (code << 6) | (c & 0x3F);
        }
        i += extra + 1;
        const int b = byteOfGlyph(code);
        if (b < 0) return false;
        *bytes += static_cast<char>(b);
    }
    return true;
}
