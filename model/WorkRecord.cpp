// The bytes of one copy's record in the work file: per field its type letter, override
// flag, supporting link and value, all numbers little-endian.
#include "model/WorkRecord.h"
#include "screens/Binding.h"
#include "screens/FormLayout.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// One byte less than the text array, so a text value copied at full width never touches the
// array's last byte.
constexpr int MaxTextBytes = static_cast<int>(sizeof(Value::text)) - 1;

// Little-endian bytes of 16 and 32 bits: stored as they lie on a little-endian machine.
inline void putLittle16(unsigned char* out, uint16_t u) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &u, 2);
    } else {
        out[0] = u & 0xff;
        out[1] = u >> 8;
    }
}
inline void putLittle32(unsigned char* out, uint32_t u) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &u, 4);
    } else {
        for (int i = 0; i < 4; ++i) out[i] = (u >> (8 * i)) & 0xff;
    }
}
inline uint16_t little16(const unsigned char* in) {
    if constexpr (std::endian::native == std::endian::little) {
        uint16_t u;
        std::memcpy(&u, in, 2);
        return u;
    }
    return static_cast<uint16_t>(in[0] | (in[1] << 8));
}
inline uint32_t little32(const unsigned char* in) {
    if constexpr (std::endian::native == std::endian::little) {
        uint32_t u;
        std::memcpy(&u, in, 4);
        return u;
    }
    return in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<uint32_t>(in[3]) << 24);
}

// Capped so that no loop indexes past the field table; a last index of -1 makes the loops run zero
// times and the record empty.
int lastField(int kind) {
    const int last = FormIndex[kind].lastFieldIndex;
    return last < MaxFormFields ? last : MaxFormFields - 1;
}

}  // namespace

size_t fieldValueSize(char type, int width) {
    switch (type) {
        // A width of zero or less gives no value bytes, so the cast never sees a negative number.
        case 'A': return width > 0 ? static_cast<size_t>(width < MaxTextBytes ? width : MaxTextBytes) : 0;
        case 'B':
        case 'Y': return 1;
        case 'I': return 2;
        default: return 4;
    }
}

size_t workRecordSize(int kind) {
    size_t size = 0;
    for (int n = 0; n <= lastField(kind); ++n) {
        const FieldDef& f = FormFields[kind][n];
        // The 4 is the type letter, the override flag and the two link bytes: a text of width 10
        // takes 14 bytes, an 'I' field 6.
        size += 4 + fieldValueSize(f.type, f.width);
    }
    return size;
}

namespace {

// The record bytes of a value of this type, `n` of them (a text's width).
inline void putValue(const Value& v, char type, size_t n, unsigned char* out) {
    switch (type) {
        case 'A': std::memcpy(out, v.text, n); break;
        case 'B':
        case 'Y': out[0] = static_cast<unsigned char>(v.text[0]); break;
        case 'I': putLittle16(out, static_cast<uint16_t>(v.integer)); break;
        default: {
            uint32_t u;
            std::memcpy(&u, &v.number, 4);
            putLittle32(out, u);
        }
    }
}

// A value of this type from `n` record bytes; a short number, count or code is left as it was.
inline void takeValue(Value& v, char type, const unsigned char* in, size_t n) {
    switch (type) {
        case 'A': std::memcpy(v.text, in, n); break;
        case 'B':
        case 'Y':
            if (n >= 1) v.text[0] = static_cast<char>(in[0]);
            break;
        case 'I':
            if (n >= 2) v.integer = static_cast<int16_t>(little16(in));
            break;
        default:
            if (n >= 4) {
                const uint32_t u = little32(in);
                std::memcpy(&v.number, &u, 4);
            }
    }
}

// The value's bytes as encodeFieldValue writes them; their number.
inline size_t encodeValue(const Value* held, const FieldDef& field, unsigned char* out) {
    const size_t n = fieldValueSize(field.type, field.width);
    if (!held)
        std::memset(out, field.type == 'A' ? ' ' : 0, n);
    else
        putValue(*held, field.type, n, out);
    return n;
}

}  // namespace

void encodeFieldValue(const FieldDef& field, unsigned char* out) { encodeValue(valueOf(field), field, out); }

namespace {

void decodeValue(Value* held, const FieldDef& field, const unsigned char* in, size_t n) {
    if (!held) return;
    const size_t full = fieldValueSize(field.type, field.width);
    takeValue(*held, field.type, in, n < full ? n : full);
}

}  // namespace

void decodeFieldValue(const FieldDef& field, const unsigned char* in, size_t n) {
    decodeValue(valueOf(field), field, in, n);
}

namespace {

// Whether the layout holds every field of the kind bound at its own place, in the record's order.
bool recordByLayout(const FormLayout& layout, int kind) {
    return layout.atOwnPlaces && layout.allBound && layout.count == lastField(kind) + 1;
}

// The bytes of a bound value in its record (a text's width as the layout holds it).
inline size_t slotValueSize(const FieldSlot& s) { return fieldValueSize(s.type, s.width); }

}  // namespace

size_t encodeWorkRecord(int kind, unsigned char* out) {
    size_t at = 0;
    const int last = lastField(kind);
    ReturnValues& values = boundValues();
    if (const FormLayout& layout = formLayout(kind); recordByLayout(layout, kind)) {
        // Every field bound at its own place: its flag and link by the place, its value by the layout.
        const int base = kind * MaxFormFields;
        for (int n = 0; n <= last; ++n) {
            const FieldSlot s = layout.field[n];
            out[at] = static_cast<unsigned char>(s.type);
            out[at + 1] = static_cast<unsigned char>(values.overridden[base + n]);
            putLittle16(out + at + 2, static_cast<uint16_t>(values.supportLink[base + n]));
            at += 4;
            const size_t bytes = slotValueSize(s);
            putValue(values.variable[s.variable], s.type, bytes, out + at);
            at += bytes;
        }
        return at;
    }
    const FieldDef* fields = FormFields[kind];
    for (int n = 0; n <= last; ++n) {
        const FieldDef& f = fields[n];
        out[at] = static_cast<unsigned char>(f.type);
        out[at + 1] = static_cast<unsigned char>(overrideOf(values, f));
        putLittle16(out + at + 2, static_cast<uint16_t>(linkOf(values, f)));
        at += 4 + encodeValue(valueOf(values, f), f, out + at + 4);
    }
    return at;
}

namespace {

// The bytes of a variable every type's record bytes come from: the number, the count and a
// code's character lie in them (a text's first characters too).
constexpr size_t HeadBytes = 8;
static_assert(offsetof(Value, number) + sizeof(Value::number) <= HeadBytes);
static_assert(offsetof(Value, integer) + sizeof(Value::integer) <= HeadBytes);
static_assert(offsetof(Value, text) < HeadBytes);

}  // namespace

size_t recordSourceRoom(int kind) {
    return static_cast<size_t>(lastField(kind) + 1) * (1 + 2 + HeadBytes + sizeof(Value::text));
}

// A bound field's flag and link are at its own place and its value is its variable's; an unbound
// one's are its dialog members, which only a switch of copies writes, so they are left out. A
// number is its own bytes; any other value its first bytes, and a text all its characters.
size_t takeRecordSource(int kind, unsigned char* out) {
    const int last = lastField(kind);
    if (last < 0) return 0;
    const FormLayout& layout = formLayout(kind);
    const ReturnValues& values = boundValues();
    const size_t count = static_cast<size_t>(last) + 1;
    const int base = kind * MaxFormFields;
    unsigned char* at = out;
    std::memcpy(at, values.overridden + base, count);
    at += count;
    std::memcpy(at, values.supportLink + base, count * sizeof values.supportLink[0]);
    at += count * sizeof values.supportLink[0];
    const auto takeHead = [&at](const Value& held, char type) {
        std::memcpy(at, &held, HeadBytes);
        at += HeadBytes;
        if (type == 'A') {
            std::memcpy(at, held.text, sizeof held.text);
            at += sizeof held.text;
        }
    };
    if (!layout.atOwnPlaces || static_cast<size_t>(layout.count) != count) {
        const FieldDef* fields = FormFields[kind];
        for (size_t n = 0; n < count; ++n)
            if (fields[n].variable >= 0) takeHead(values.variable[fields[n].variable], fields[n].type);
        return static_cast<size_t>(at - out);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.variable);
    const int numbers = layout.numbers, others = layout.others;
    for (int i = 0; i < numbers; ++i) {
        std::memcpy(at, bytes + layout.numberAt[i], sizeof(float));
        at += sizeof(float);
    }
    for (int i = 0; i < others; ++i) takeHead(values.variable[layout.other[i].variable], layout.other[i].type);
    return static_cast<size_t>(at - out);
}

namespace {

// The record read by the layout when it is whole and every type letter matches; false (nothing
// written) otherwise.
bool decodeWholeRecord(const FormLayout& layout, int kind, const unsigned char* in, size_t size) {
    const int last = lastField(kind);
    size_t at = 0;
    for (int n = 0; n <= last; ++n) {
        const FieldSlot s = layout.field[n];
        if (at + 4 + slotValueSize(s) > size || in[at] != static_cast<unsigned char>(s.type)) return false;
        at += 4 + slotValueSize(s);
    }
    ReturnValues& values = boundValues();
    const int base = kind * MaxFormFields;
    at = 0;
    for (int n = 0; n <= last; ++n) {
        const FieldSlot s = layout.field[n];
        values.overridden[base + n] = static_cast<char>(in[at + 1]);
        values.supportLink[base + n] = static_cast<int16_t>(little16(in + at + 2));
        at += 4;
        const size_t bytes = slotValueSize(s);
        takeValue(values.variable[s.variable], s.type, in + at, bytes);
        at += bytes;
    }
    return true;
}

}  // namespace

bool decodeWorkRecord(int kind, const unsigned char* in, size_t size) {
    if (const FormLayout& layout = formLayout(kind); recordByLayout(layout, kind) && decodeWholeRecord(layout, kind, in, size))
        return true;
    bool ok = true;
    size_t at = 0;
    ReturnValues& values = boundValues();
    for (int n = 0; n <= lastField(kind); ++n) {
        FieldDef& f = FormFields[kind][n];
        if (at >= size || in[at] != static_cast<unsigned char>(f.type)) {
            // Only the type byte is taken: the next byte is read as the next field's type.
            ok = false;
            if (at < size) ++at;
            continue;
        }
        ++at;
        if (at < size) overrideOf(values, f) = static_cast<char>(in[at++]);
        else ok = false;
        if (at + 2 <= size) {
            linkOf(values, f) = static_cast<int16_t>(little16(in + at));
            at += 2;
        } else {
            ok = false;
            at = size;
        }
        const size_t want = fieldValueSize(f.type, f.width);
        const size_t have = at + want <= size ? want : size - at;
        if (have < want) ok = false;
        decodeValue(valueOf(values, f), f, in + at, have);
        at += have;
    }
    return ok;
}
