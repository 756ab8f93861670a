// The JSON form of a return: its header texts and every copy with its place in the tree and
// its fields, written from the return in memory and built back into it with the model's calls.
#include "files/ReturnJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "platform/Cp437.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"

using json = nlohmann::ordered_json;

namespace {

// The switch mirrors the one in setField, so a change to one type's form must be made in both. The
// bound value is read without a null test; copyJson skips fields that have none.
json fieldValue(const FieldDef& f) {
    const Value& v = *f.data;
    switch (f.type) {
        case 'A': return jsonText(v.text, static_cast<size_t>(fieldTextWidth(f)));
        case 'B':
        // One byte is converted untrimmed, so a blank stays a one-character text, the length
        // setField insists on when reading it back.
        case 'Y': return cp437ToUtf8(v.text, 1);
        case 'I': return v.integer;
        default: return jsonAmount(v.number);
    }
}

// Gives an empty text both for an index out of range and for a field without a line reference.
// Writer and checkLine both go through here, so the empty "line" written for such a field matches
// again on the way in.
const char* lineOf(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return "";
    const char* ref = FormFields[kind][field].lineRef;
    return ref ? ref : "";
}

// Makes the copy the current one of its kind as a side effect, so a caller can't count on the copy
// that was current before.
json copyJson(int index) {
    const FormInstance& r = InstanceTable.rec[index];
    json copy = {{"form", formFileCode(r.kind)}, {"copy", r.copy}, {"name", jsonText(r.name, 20)}};
    // Index 0 is the Form 1040, the root of the tree; build refuses an "attachedTo" on it.
    if (index > 0)
        copy["attachedTo"] = {{"form", formFileCode(r.parentKind)},
                              {"copy", r.parentCopy},
                              {"field", r.parentField},
                              {"line", lineOf(r.parentKind, r.parentField)}};
    // The copy has to be current before the loop below, because the field table is addressed by
    // kind alone and would otherwise show another copy's values.
    selectForm(r.kind);
    makeCurrent(r.kind, index);
    json fields = json::array();
    for (int n = 0; n <= FormIndex[r.kind].lastFieldIndex && n < MaxFormFields; ++n) {
        const FieldDef& f = FormFields[r.kind][n];
        // A field left out here comes back blank, since fillCopy resets all fields first. A field
        // with just an override or a supporting link is still written, with its blank value.
        if (!f.data || !fieldRecordDue(f)) continue;
        json field = {{"index", n}, {"line", lineOf(r.kind, n)}, {"value", fieldValue(f)}};
        // Written only when set; setFields takes a missing "override" as not overridden.
        if (f.overridden != 'N') field["override"] = true;
        fields.push_back(field);
    }
    copy["fields"] = fields;
    return copy;
}

// ---- Building a return from its JSON form ----

struct BuildError {
    std::string text;
};

// Abandons the build by throwing to returnFromJson, which hands the text to its caller. The place
// goes in front: "copies[2]" and "a copy must be an object" give "copies[2]: a copy must be an
// object". An empty place stands for the document itself.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw BuildError{where.empty() ? what : where + ": " + what};
}

// Stops a misspelt optional key, such as "overide", from being dropped unnoticed. Callers check
// first that they hold an object.
void onlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* k : keys) known = known || item.key() == k;
        if (!known) refuse(where, "unknown key \"" + item.key() + "\"");
    }
}

// The result refers into the parsed document, so it is good only as long as that document lives.
const json& member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) refuse(where, std::string("\"") + key + "\" is missing");
    return *it;
}

// An optional text member: "" when it is not there.
std::string textMember(const json& object, const char* key, const std::string& where, size_t most) {
    const auto it = object.find(key);
    if (it == object.end()) return "";
    const json& value = *it;
    // A null is refused here too; only a key that is absent counts as not given.
    if (!value.is_string()) refuse(where, std::string("\"") + key + "\" must be a text");
    std::string bytes;
    if (!utf8ToCp437(value.get<std::string>(), &bytes))
        refuse(where, std::string("\"") + key + "\" holds a character the PC cannot show");
    // The limit is compared after conversion, in code page bytes: an é is two bytes in UTF-8 but
    // counts as one. Callers rely on this limit when they copy into fixed buffers.
    if (bytes.size() > most)
        refuse(where, std::string("\"") + key + "\" is longer than " + std::to_string(most) + " characters");
    return bytes;
}

long integerMember(const json& object, const char* key, const std::string& where, long low, long high) {
    const json& value = member(object, key, where);
    // 3 passes, but 3.0 is parsed as a floating-point number and is refused.
    if (!value.is_number_integer()) refuse(where, std::string("\"") + key + "\" must be a whole number");
    const long n = value.get<long>();
    if (n < low || n > high)
        refuse(where, std::string("\"") + key + "\" must lie between " + std::to_string(low) + " and " +
                          std::to_string(high));
    return n;
}

// The kind of a form code, its screen file read.
int kindOfCode(const std::string& code, const std::string& where) {
    for (int k = 0; k < FormKinds; ++k) {
        if (code != formFileCode(k)) continue;
        // The screen file is read before the kind is handed out, because callers go straight on to
        // the kind's field count and line references.
        if (!ensureFormScreens(k)) refuse(where, "the screen file " + code + ".S85 cannot be read");
        return k;
    }
    refuse(where, "no form has the code \"" + code + "\"");
}

// The line is optional, but when given it must agree with the field index. This catches an index
// edited by hand that would put a value in the wrong field.
void checkLine(const json& object, int kind, int field, const std::string& where) {
    const auto it = object.find("line");
    if (it == object.end()) return;
    if (!it->is_string()) refuse(where, "\"line\" must be a text");
    const std::string want = lineOf(kind, field);
    if (it->get<std::string>() != want)
        refuse(where, "field " + std::to_string(field) + " of " + formFileCode(kind) + " is line \"" + want +
                          "\", not \"" + it->get<std::string>() + "\"");
}

// Each case checks the value before storing it, so a refused value leaves the field as it was. The
// caller makes sure that f.data is not null.
void setField(FieldDef& f, const json& value, const std::string& where) {
    Value& v = *f.data;
    switch (f.type) {
        case 'A': {
            if (!value.is_string()) refuse(where, "the value must be a text");
            std::string bytes;
            if (!utf8ToCp437(value.get<std::string>(), &bytes)) refuse(where, "the text holds a character the PC cannot show");
            const size_t width = static_cast<size_t>(fieldTextWidth(f));
            if (bytes.size() > width) refuse(where, "the text is longer than the field's " + std::to_string(width) + " characters");
            // Blank-fills to the full width and then terminates: "AB" in a field of width 5
            // becomes AB, three blanks and a zero at position 5. The length check above keeps the
            // copy inside the width.
            std::memset(v.text, ' ', width);
            std::memcpy(v.text, bytes.data(), bytes.size());
            v.text[width] = 0;
            break;
        }
        case 'B':
        case 'Y': {
            std::string bytes;
            // The order of the tests matters: the text is fetched only from a string, and its
            // length is looked at only after a successful conversion.
            if (!value.is_string() || !utf8ToCp437(value.get<std::string>(), &bytes) || bytes.size() != 1)
                refuse(where, "the value must be one character");
            v.text[0] = bytes[0];
            break;
        }
        case 'I':
            if (!value.is_number_integer() || value.get<long>() < -32768 || value.get<long>() > 32767)
                refuse(where, "the value must be a whole number from -32768 to 32767");
            v.integer = static_cast<int16_t>(value.get<long>());
            break;
        default: {
            if (!value.is_number()) refuse(where, "the value must be a number");
            const double d = value.get<double>();
            // The test is made on the narrowed value: 1e39 is finite as a double but lies beyond
            // the largest float, about 3.4e38.
            if (!std::isfinite(static_cast<float>(d))) refuse(where, "the number is too large");
            v.number = static_cast<float>(d);
        }
    }
}

void setFields(int kind, const json& fields, const std::string& where) {
    if (!fields.is_array()) refuse(where, "\"fields\" must be a list");
    // Field numbers met so far in this copy. Without it a repeated field would silently replace
    // the earlier value.
    std::set<long> seen;
    for (size_t i = 0; i < fields.size(); ++i) {
        const json& field = fields[i];
        std::string at = where + ", fields[" + std::to_string(i) + "]";
        if (!field.is_object()) refuse(at, "a field must be an object");
        onlyKeys(field, {"index", "line", "value", "override"}, at);
        // The last index is inclusive, and this range check is what makes the table access by n
        // below valid.
        const long n = integerMember(field, "index", at, 0, FormIndex[kind].lastFieldIndex);
        // From here messages name both places: the third entry, holding index 7, reads "fields[2]
        // (field 7)".
        at += " (field " + std::to_string(n) + ")";
        if (!seen.insert(n).second) refuse(at, "the field is given twice");
        checkLine(field, kind, static_cast<int>(n), at);
        FieldDef& f = FormFields[kind][n];
        if (!f.data) refuse(at, "the field holds no value");
        setField(f, member(field, "value", at), at);
        const auto override = field.find("override");
        if (override != field.end() && !override->is_boolean()) refuse(at, "\"override\" must be true or false");
        // The flag is set either way: a missing or false "override" gives 'N'.
        f.overridden = override != field.end() && override->get<bool>() ? 'Y' : 'N';
    }
}

// The copy's record and fields; the copy is the resident one of its kind, its fields blank.
void fillCopy(int index, const json& copy, const std::string& where) {
    const FormInstance& r = InstanceTable.rec[index];
    // The copy is made current before the reset, so that the blanks and the new values land in it
    // and not in the copy attachCopy left current.
    selectForm(r.kind);
    makeCurrent(r.kind, index);
    resetFields(FormFields[r.kind], &FormIndex[r.kind], 0);
    // A copy without a name keeps the one it was made with (blanks; zeros for the Form 1040).
    const std::string name = textMember(copy, "name", where, 20);
    if (!name.empty()) {
        char* slot = InstanceTable.rec[index].name;
        std::memset(slot, ' ', 20);
        std::memcpy(slot, name.data(), name.size());
        slot[20] = 0;
    }
    // Without "fields" the copy simply stays blank.
    const auto fields = copy.find("fields");
    if (fields != copy.end()) setFields(r.kind, *fields, where);
}

// A further copy attached to its line, made as the Supp key makes it; returns its index.
int attachCopy(int kind, long copyNumber, const json& copy, const std::string& where) {
    const json& to = member(copy, "attachedTo", where);
    const std::string at = where + ", attachedTo";
    if (!to.is_object()) refuse(at, "\"attachedTo\" must be an object");
    onlyKeys(to, {"form", "copy", "field", "line"}, at);
    const std::string code = textMember(to, "form", at, 8);
    if (code.empty()) refuse(at, "\"form\" is missing");
    const int parentKind = kindOfCode(code, at);
    const long parentCopy = integerMember(to, "copy", at, 1, MaxInstances);
    // copyCount covers the copies built so far, so a parent has to stand before its children in
    // the list. This also ensures that there is a copy for findCopy to find.
    if (parentCopy > FormCatalogue[parentKind].copyCount)
        refuse(at, "there is no copy " + std::to_string(parentCopy) + " of " + code + " before this one");
    const int parent = findCopy(parentKind, static_cast<int>(parentCopy));
    const long field = integerMember(to, "field", at, 0, FormIndex[parentKind].lastFieldIndex);
    checkLine(to, parentKind, static_cast<int>(field), at);
    // A line accepts copies of one supporting kind only, the one its field definition names.
    if (FormFields[parentKind][field].supportKind != kind)
        refuse(at, std::string("line \"") + lineOf(parentKind, static_cast<int>(field)) + "\" of " + code +
                       " is not supported by " + formFileCode(kind));
    // Numbers must run on without gaps: with two copies of a kind present, only copy 3 is
    // accepted. Later "attachedTo" entries find their parent by this number.
    if (copyNumber != FormCatalogue[kind].copyCount + 1)
        refuse(where, "copy " + std::to_string(copyNumber) + " of " + formFileCode(kind) + " comes where copy " +
                          std::to_string(FormCatalogue[kind].copyCount + 1) + " is due");
    selectForm(parentKind);
    makeCurrent(parentKind, parent);
    const int index = addInstance(kind, parent, static_cast<int>(field));
    // Index 0 belongs to the Form 1040, so a new copy's index is always above it.
    if (index <= 0) refuse(where, std::string("no more copies of ") + formFileCode(kind) + " fit in a return");
    return index;
}

// out needs room for n + 1 bytes, and bytes must be no longer than n; the limits given to
// textMember in build match the lengths passed here.
void copyHeaderText(char* out, const std::string& bytes, size_t n) {
    std::memset(out, ' ', n);
    std::memcpy(out, bytes.data(), bytes.size());
    out[n] = 0;
}

// Header texts and the shape of the list are checked before the return is touched, so a refusal
// there changes nothing. A refusal inside the loop leaves the copies built up to then in memory.
void build(const json& doc) {
    if (!doc.is_object()) refuse("", "the return must be a JSON object");
    onlyKeys(doc, {"description", "date", "time", "copies"}, "");
    const std::string description = textMember(doc, "description", "", 25);
    const std::string date = textMember(doc, "date", "", 8);
    const std::string time = textMember(doc, "time", "", 5);
    const json& copies = member(doc, "copies", "");
    if (!copies.is_array() || copies.empty()) refuse("", "\"copies\" must be a list that starts with the Form 1040");
    if (copies.size() > static_cast<size_t>(MaxInstances))
        refuse("", "a return holds at most " + std::to_string(MaxInstances) + " copies");

    blankReturn();
    startNewReturnTable();
    for (size_t i = 0; i < copies.size(); ++i) {
        const json& copy = copies[i];
        std::string where = "copies[" + std::to_string(i) + "]";
        if (!copy.is_object()) refuse(where, "a copy must be an object");
        const std::string code = textMember(copy, "form", where, 8);
        if (code.empty()) refuse(where, "\"form\" is missing");
        const int kind = kindOfCode(code, where);
        const long number = integerMember(copy, "copy", where, 1, MaxInstances);
        where += " (" + code + " copy " + std::to_string(number) + ")";
        onlyKeys(copy, {"form", "copy", "name", "attachedTo", "fields"}, where);
        int index = 0;
        if (i == 0) {
            if (kind != Kind1040 || number != 1) refuse(where, "the first copy must be copy 1 of the Form 1040");
            if (copy.contains("attachedTo")) refuse(where, "the Form 1040 is attached to nothing");
        } else {
            if (kind == Kind1040) refuse(where, "a return holds one Form 1040");
            index = attachCopy(kind, number, copy, where);
        }
        // Comes after attachCopy, since the copy needs its table entry before it can be made
        // current and filled.
        fillCopy(index, copy, where);
    }
    // A header member that was not given arrives as an empty text and turns into all blanks.
    copyHeaderText(DateText.text, date, 8);
    copyHeaderText(TimeText.text, time, 5);
    copyHeaderText(ReturnDescription, description, 25);
    // Runs once, with every copy, value and override in place.
    recalcAll();
}

}  // namespace

std::string jsonText(const char* text, size_t width) {
    // Stops at a zero byte or at the width, so a name of zeros gives an empty text, which fillCopy
    // in turn takes as no name given.
    size_t n = strnlen(text, width);
    while (n > 0 && text[n - 1] == ' ') --n;
    return cp437ToUtf8(text, n);
}

json jsonAmount(float value) {
    char text[32];
    // to_chars writes no terminator, and strtod needs one; the call above keeps the last byte free
    // for it.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = 0;
    const double brief = std::strtod(text, nullptr);
    // The brief form is used only if narrowing it gives the same float again; otherwise the value
    // is widened exactly, at the cost of more digits.
    return static_cast<float>(brief) == value ? json(brief) : json(static_cast<double>(value));
}

std::string returnToJson() {
    // Laid out for reading and editing: the header, then each copy with one field a line.
    const json header = {{"description", jsonText(ReturnDescription, 25)},
                         {"date", cp437ToUtf8(DateText.text, strnlen(DateText.text, 8))},
                         {"time", cp437ToUtf8(TimeText.text, strnlen(TimeText.text, 5))}};
    std::string text = "{\n";
    for (const auto& item : header.items())
        text += "  " + json(item.key()).dump() + ": " + item.value().dump() + ",\n";
    text += "  \"copies\": [\n";
    for (int i = 0; i <= InstanceTable.lastInstance; ++i) {
        json copy = copyJson(i);
        // A separate copy of the list, because the erase below destroys the original.
        const json fields = copy["fields"];
        copy.erase("fields");
        std::string head = copy.dump();
        head.pop_back();  // the closing brace: the fields follow
        text += "    " + head + ",\"fields\":[";
        for (size_t n = 0; n < fields.size(); ++n) text += (n ? ",\n      " : "\n      ") + fields[n].dump();
        // An empty list closes on the same line as "fields":[]}, without an empty line between the
        // brackets.
        text += fields.empty() ? "]}" : "\n    ]}";
        text += i < InstanceTable.lastInstance ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

bool returnFromJson(const std::string& text, std::string* error) {
    try {
        // The whole text is parsed before build starts, so a syntax error leaves the return in
        // memory untouched.
        build(json::parse(text));
        return true;
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its tag.
        const char* what = e.what();
        const char* tagEnd = std::strchr(what, ']');
        *error = tagEnd ? tagEnd + 2 : what;
    } catch (const BuildError& e) {
        *error = e.text;
    } catch (const json::exception& e) {
        *error = e.what();
    }
    return false;
}
