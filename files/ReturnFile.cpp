// The saved-return file: its name, its header, form and field records, the writer that
// replaces a saved return only when the new one is whole, and the loader.
#include "files/ReturnFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/Recalc.h"
#include "input/FieldRules.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/ReturnChanges.h"
#include "model/TableCheck.h"
#include "model/WorkFile.h"
#include "model/WorkRecord.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "screens/Binding.h"

namespace {

void put16(unsigned char* out, int value) {
    const uint16_t u = static_cast<uint16_t>(value);
    out[0] = u & 0xff;
    out[1] = u >> 8;
}

int16_t get16(const unsigned char* in) { return static_cast<int16_t>(in[0] | (in[1] << 8)); }

// Where each member stands in its record, counted from the record's first byte: two bytes of
// length, the record's type letter, then its members. The writer and the reader both go by these.
constexpr int TypeAt = 2;
namespace header {
constexpr int Date = 3, Time = 11, Description = 16;
}
namespace form {
constexpr int Kind = 3, Copy = 5, ParentKind = 7, ParentCopy = 9, ParentField = 11, LineField = 13,
              NextCopy = 15, Depth = 17, Name = 19, FirstChild = 39, PrevSibling = 41, NextSibling = 43;
}
namespace field {
constexpr int Index = 3, Type = 5, Link = 6, Override = 8, Value = 9;
}
constexpr int NameAt = 3;  // the name record's name

// Copies text into exactly n bytes, blank-filled after its end.
void putText(unsigned char* out, const char* text, size_t n) {
    size_t i = 0;
    for (; i < n && text && text[i]; ++i) out[i] = static_cast<unsigned char>(text[i]);
    for (; i < n; ++i) out[i] = ' ';
}

bool isDosNameChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::strchr("$%'-_@~!(){}^#&", c) != nullptr;
}

// The temporary name a return is written under before it replaces the saved one: the same
// folder and base name with the extension ".$$$", which no listing shows.
void temporaryPath(char* out, size_t capacity, const char* path) {
    std::strncpy(out, path, capacity - 5);
    out[capacity - 5] = 0;
    char* dot = std::strrchr(out, '.');
    char* slash = std::strrchr(out, '\\');
    if (dot && (!slash || dot > slash)) *dot = 0;
    std::strcat(out, ".$$$");
}

Status LastFileStatus;
ReturnHeaderTexts LastHeader;

int fail(const Status& status) {
    LastFileStatus = status;
    showStatus(status);
    return 0;
}

void showSaving() {
    clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
    setAttribute(brightAttribute(Settings.messageColour));
    writeText(23, 3, "Saving tax return...");
}

// Reads a file through a buffer, so a return of thousands of small records takes a few
// reads of the disk.
struct Reader {
    explicit Reader(FileHandle h) : handle(h) {}
    FileHandle handle;
    unsigned char buffer[8192];
    size_t have = 0, at = 0;
    bool error = false;
    bool ended = false;  // a read gave less than asked: the file has no more bytes
    int hostError = 0;   // errno of the read that failed

    // Up to n bytes; the number read.
    size_t read(unsigned char* out, size_t n) {
        if (n <= have - at) {  // nearly always: the whole file is in the buffer
            std::memcpy(out, buffer + at, n);
            at += n;
            return n;
        }
        size_t done = 0;
        while (done < n) {
            if (at == have) {
                if (ended) break;
                const long got = dosRead(handle, buffer, sizeof buffer);
                if (got < 0 && !error) {
                    error = true;
                    hostError = errno;
                }
                ended = got < static_cast<long>(sizeof buffer);
                if (got <= 0) break;
                have = static_cast<size_t>(got);
                at = 0;
            }
            const size_t take = (have - at) < (n - done) ? have - at : n - done;
            std::memcpy(out + done, buffer + at, take);
            at += take;
            done += take;
        }
        return done;
    }
};

}  // namespace

bool fieldValueIsBlank(const FieldDef& f) {
    if (!valueOf(f)) return true;
    const Value& v = *valueOf(f);
    switch (f.type) {
        case 'A':
            for (int i = 0; i < f.width; ++i)
                if (v.text[i] != ' ') return false;
            return true;
        case 'B': return v.text[0] == ' ';
        case 'Y': return v.text[0] == '_';
        case 'I': return v.integer == 0;
        default: return v.number == 0.0f;
    }
}

bool fieldRecordDue(const FieldDef& f) {
    return !fieldValueIsBlank(f) || overrideOf(f) != 'N' || linkOf(f) != 0;
}

namespace {

// The returns folder chosen in a listing, and the returns location of the settings it was
// chosen over: it holds while the settings name that location.
char ChosenFolder[sizeof Location{}.combined] = {};
char ChosenOver[sizeof Location{}.combined] = {};

}  // namespace

const char* returnsFolder() {
    if (ChosenFolder[0] && std::strcmp(ChosenOver, Settings.returnDir.combined) == 0) return ChosenFolder;
    return Settings.returnDir.combined;
}

void chooseReturnsFolder(const char* combined) {
    std::snprintf(ChosenFolder, sizeof ChosenFolder, "%s", combined);
    std::snprintf(ChosenOver, sizeof ChosenOver, "%s", Settings.returnDir.combined);
}

void resetReturnsFolder() {
    ChosenFolder[0] = 0;
    ChosenOver[0] = 0;
}

int returnPath(char* out, const char* name, const char* extension) {
    return buildPath(out, ReturnPathCapacity, returnsFolder(), name, extension);
}

int returnPathOf(char* out, const char* name) {
    char base[sizeof openReturn().fileName];
    size_t n = 0;
    for (const char* p = openReturn().fileName; *p && *p != '.' && n + 1 < sizeof base; ++p) base[n++] = *p;
    base[n] = 0;
    char trimmed[sizeof openReturn().name];
    n = 0;
    for (const char* p = name; *p && n + 1 < sizeof trimmed; ++p)
        if (*p != ' ') trimmed[n++] = *p;
    trimmed[n] = 0;
    if (openReturn().fileName[0] && std::strcmp(base, trimmed) == 0) return returnPath(out, openReturn().fileName, "");
    return returnPath(out, name, ".R85");
}

bool validReturnName(const char* name) {
    int length = 0;
    for (const char* p = name; *p; ++p) {
        if (*p == ' ') continue;
        if (!isDosNameChar(*p)) return false;
        ++length;
    }
    return length >= 1 && length <= 8;
}

size_t encodeHeaderRecord(unsigned char* out, const char* date, const char* time,
                          const char* description) {
    put16(out, HeaderRecordLength);
    out[TypeAt] = 'H';
    putText(out + header::Date, date, 8);
    putText(out + header::Time, time, 5);
    putText(out + header::Description, description, 25);
    return HeaderRecordLength;
}

size_t encodeFormRecord(unsigned char* out, const FormInstance& r) {
    put16(out, FormRecordLength);
    out[TypeAt] = 'F';
    put16(out + form::Kind, r.kind);
    put16(out + form::Copy, r.copy);
    put16(out + form::ParentKind, r.parentKind);
    put16(out + form::ParentCopy, r.parentCopy);
    put16(out + form::ParentField, r.parentField);
    put16(out + form::LineField, r.lineField);
    put16(out + form::NextCopy, r.nextCopy);
    put16(out + form::Depth, r.depth);
    std::memcpy(out + form::Name, r.name, 20);
    put16(out + form::FirstChild, r.firstChild);
    put16(out + form::PrevSibling, r.prevSibling);
    put16(out + form::NextSibling, r.nextSibling);
    return FormRecordLength;
}

size_t storedValueSize(const FieldDef& f) {
    return f.type == 'A' ? fieldValueSize('A', f.width) + 1 : fieldValueSize(f.type, f.width);
}

size_t encodeFieldRecord(unsigned char* out, int index, const FieldDef& f) {
    if (!fieldRecordDue(f)) return 0;
    const bool blank = fieldValueIsBlank(f);
    out[TypeAt] = 'D';
    put16(out + field::Index, index);
    out[field::Type] = static_cast<unsigned char>(f.type);
    put16(out + field::Link, linkOf(f));
    out[field::Override] = static_cast<unsigned char>(overrideOf(f));
    size_t length = field::Value;
    if (!blank) {
        encodeFieldValue(f, out + field::Value);
        length += storedValueSize(f);
        if (f.type == 'A') out[length - 1] = 0;
    }
    put16(out, static_cast<int>(length));
    return length;
}

size_t encodeNameRecord(unsigned char* out, const char* name) {
    put16(out, NameRecordLength);
    out[TypeAt] = 'N';
    putText(out + NameAt, name, 8);
    return NameRecordLength;
}

namespace {

// Writes the header (with a name record when `name` is given) and every copy with its field
// records to the open file in one write; what failed when the write failed or a copy could not
// be brought in. What each kind showed is put back after.
Status writeReturnRecords(FileHandle h, const char* date, const char* time, const char* description,
                          const char* name) {
    int16_t resident[FormKinds];
    for (int k = 0; k < FormKinds; ++k) resident[k] = copiesOf(k).residentCopy;
    const int shownKind = CurrentKind;
    Status result;
    {
        const WorkFileWatch watch;
        // The whole file is built here and written in one call.
        static std::string file;
        file.clear();
        unsigned char record[MaxRecordLength];
        auto write = [&](size_t length) { file.append(reinterpret_cast<const char*>(record), length); };
        write(encodeHeaderRecord(record, date, time, description));
        if (name) write(encodeNameRecord(record, name));
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
            const FormInstance& r = openReturn().table.rec[i];
            write(encodeFormRecord(record, r));
            selectForm(r.kind);
            makeCurrent(r.kind, i);
            const int last = FormIndex[r.kind].lastFieldIndex;
            for (int n = 0; n <= last && n < MaxFormFields; ++n) {
                const size_t length = encodeFieldRecord(record, n, FormFields[r.kind][n]);
                if (length) write(length);
            }
        }
        errno = 0;
        if (dosWrite(h, file.data(), file.size()) != static_cast<long>(file.size()))
            result = hostFailed(FileRole::Return, FileStep::Write);
        // A copy that could not be brought in from the work file would be saved with another's
        // values, so it fails the save as a failed write does.
        if (result.ok() && !watch.status().ok()) {
            result.step = FileStep::Write;
            result.problem = describe(watch.status());
        }
    }

    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].maxCopies <= 1 || resident[k] == 0) continue;
        selectForm(k);
        makeCurrent(k, resident[k]);
    }
    selectForm(shownKind);
    return result;
}

// Flushes and closes the written file; the first failure of the write, the flush or the close.
Status finishWrite(FileHandle h, Status written) {
    if (!dosFlush(h) && written.ok()) written = hostFailed(FileRole::Return, FileStep::Write);
    if (!dosClose(h) && written.ok()) written = hostFailed(FileRole::Return, FileStep::Write);
    return written;
}

}  // namespace

int writeReturn(TaxReturn& r, const char* path) {
    const ReturnInUse use(r);
    showSaving();
    char temporary[ReturnPathCapacity + 8];
    temporaryPath(temporary, sizeof temporary, path);
    const Status written = writeReturnFile(r, path, temporary, DateText.text, TimeText.text, r.description, nullptr);
    if (!written.ok()) return fail(written);
    LastFileStatus = Status{};
    return 1;
}

Status writeReturnFile(TaxReturn& r, const char* path, const char* temporary, const char* date, const char* time,
                       const char* description, const char* name) {
    const ReturnInUse use(r);
    const FileHandle h = dosCreateNew(temporary);
    if (h == NoFile) return hostFailed(FileRole::Return, FileStep::Create);
    Status s = finishWrite(h, writeReturnRecords(h, date, time, description, name));
    if (s.ok() && !dosRename(temporary, path)) s = hostFailed(FileRole::Return, FileStep::Rename);
    if (!s.ok()) dosDelete(temporary);
    return s;
}

int writeReturnToHost(TaxReturn& r, const char* path, bool replace) {
    const ReturnInUse use(r);
    std::string temporary;
    const FileHandle h = hostCreateBeside(path, &temporary);
    if (h == NoFile) return fail(hostFailed(FileRole::Return, FileStep::Create));
    Status s = finishWrite(h, writeReturnRecords(h, DateText.text, TimeText.text, r.description, nullptr));
    const int published = s.ok() ? hostPublish(temporary.c_str(), path, replace) : 0;
    if (s.ok() && published == 0) s = hostFailed(FileRole::Return, FileStep::Rename);
    if (published != 1) {
        hostDelete(temporary.c_str());
        if (published < 0) return -1;
        return fail(s);
    }
    LastFileStatus = Status{};
    return 1;
}

const Status& lastFileStatus() { return LastFileStatus; }

void takeHeaderText(char* out, const unsigned char* body, int bodyLength, int from, int n) {
    for (int i = 0; i < n; ++i) {
        const int at = from + i;
        out[i] = at < bodyLength ? static_cast<char>(body[at]) : ' ';
        if (out[i] == 0) out[i] = ' ';
    }
    out[n] = 0;
}

const ReturnHeaderTexts& lastReadHeader() { return LastHeader; }

namespace {

void takeHeader(ReturnHeaderTexts& header, const unsigned char* body, int bodyLength) {
    takeHeaderText(header.date, body, bodyLength, 1, 8);
    takeHeaderText(header.time, body, bodyLength, 9, 5);
    takeHeaderText(header.description, body, bodyLength, 14, 25);
    takeHeaderText(header.name, body, 0, 0, 8);
}

// A form kind as a person names it: "Form 1040", "Schedule C", "WS5".
std::string formName(int kind) {
    const char* code = formFileCode(kind);
    if (code[0] >= '0' && code[0] <= '9') return std::string("Form ") + code;
    if (std::strlen(code) <= 2) return std::string("Schedule ") + code;
    return code;
}

std::string copyPlace(int kind, int copy) { return formName(kind) + " copy " + std::to_string(copy); }

std::string fieldPlace(int kind, int copy, int field) {
    return copyPlace(kind, copy) + ", field " + std::to_string(field);
}

std::string number(long n) { return std::to_string(n); }

Status bad(long record, const std::string& place, const std::string& problem) {
    return damaged(FileRole::Return, record, place, problem);
}

}  // namespace

Status readReturnRecords(TaxReturn& r, int handle) {
    const ReturnInUse use(r);
    resetInstanceTable();  // the copy counters too
    Reader in(handle);
    auto readFailed = [&in] {
        errno = in.hostError;
        return hostFailed(FileRole::Return, FileStep::Read);
    };
    int copies = 0;
    int current = -1;  // the copy the field records belong to
    int currentKind = 0, currentCopy = 0;
    int highestLink = 0;
    long highestLinkRecord = 0;
    int highestLinkKind = 0, highestLinkCopy = 0, highestLinkField = 0;
    long recordNumber = 0;
    unsigned char record[MaxRecordLength];  // offsets as in the record layout
    bool headerSeen = false;
    takeHeader(LastHeader, record, 0);
    for (;;) {
        const size_t lengthBytes = in.read(record, 2);
        if (in.error) return readFailed();
        if (lengthBytes < 2) break;
        ++recordNumber;
        const int length = static_cast<uint16_t>(record[0] | (record[1] << 8));
        const int bodyLength = length - 2;
        if (bodyLength < 1) return bad(recordNumber, "", "length " + number(length) + ", below 3");
        if (bodyLength > 256) return bad(recordNumber, "", "length " + number(length) + ", above 258");
        const size_t got = in.read(record + 2, bodyLength);
        if (in.error) return readFailed();
        if (got != static_cast<size_t>(bodyLength))
            return bad(
                recordNumber, "",
                "the file ends " + number(static_cast<long>(got) + 2) + " bytes into a record of " + number(length));
        const char type = static_cast<char>(record[TypeAt]);
        if (type == 'H') {
            // Only the first header describes the return; the body starts at the type byte.
            if (!headerSeen) takeHeader(LastHeader, record + 2, bodyLength);
            headerSeen = true;
            continue;
        }
        if (type == 'N') {
            if (length != NameRecordLength)
                return bad(recordNumber, "", "a name record of length " + number(length) + ", not 11");
            takeHeaderText(LastHeader.name, record + 2, bodyLength, 1, 8);
            continue;
        }
        if (type == 'F') {
            if (length != FormRecordLength)
                return bad(recordNumber, "", "a form record of length " + number(length) + ", not 45");
            if (copies >= MaxInstances)
                return bad(recordNumber, "",
                           "a form record past the " + number(MaxInstances) + " copies a return holds");
            const int kind = get16(record + form::Kind);
            if (kind < 0 || kind >= FormKinds)
                return bad(recordNumber, "", "form kind " + number(kind) + ", not one of 0-" + number(FormKinds - 1));
            const int copy = get16(record + form::Copy);
            // The Form 1040 copy comes first and only once: everything else hangs on it.
            if (copies == 0 && kind != Kind1040)
                return bad(recordNumber, copyPlace(kind, copy), "the first form is not the Form 1040");
            if (copies > 0 && kind == Kind1040) return bad(recordNumber, "", "a second Form 1040");
            if (copy < 1 || copy > MaxCopyNumber)
                return bad(recordNumber, formName(kind),
                           "copy number " + number(copy) + ", not one of 1-" + number(MaxCopyNumber));
            const int n = copies++;
            FormInstance& r = openReturn().table.rec[n];
            r = FormInstance{};
            r.kind = static_cast<int16_t>(kind);
            r.copy = static_cast<int16_t>(copy);
            r.parentKind = get16(record + form::ParentKind);
            r.parentCopy = get16(record + form::ParentCopy);
            r.parentField = get16(record + form::ParentField);
            r.lineField = get16(record + form::LineField);
            r.nextCopy = get16(record + form::NextCopy);
            r.depth = get16(record + form::Depth);
            std::memcpy(r.name, record + form::Name, 20);
            r.name[20] = 0;
            r.firstChild = get16(record + form::FirstChild);
            r.prevSibling = get16(record + form::PrevSibling);
            r.nextSibling = get16(record + form::NextSibling);
            r.printMark = 0;
            r.workPos = -1;
            openReturn().table.lastInstance = static_cast<int16_t>(n);
            KindCopies& defCopies = copiesOf(kind);
            ++defCopies.copyCount;
            if (defCopies.firstCopy == 0) {
                defCopies.firstCopy = static_cast<int16_t>(n);
            } else {
                // A copy lost on its way to the work file would come back with another's values.
                const Status stored = storeCopy(defCopies.lastCopy);
                if (!stored.ok()) return stored;
            }
            if (!selectFormFields(kind)) return formScreensStatus(kind);
            blankFormFields(kind);
            defCopies.lastCopy = static_cast<int16_t>(n);
            defCopies.residentCopy = static_cast<int16_t>(n);
            current = n;
            currentKind = kind;
            currentCopy = copy;
            continue;
        }
        // A field record of the latest copy.
        if (current < 0) return bad(recordNumber, "", "a field record before any form record");
        const int kind = currentKind;
        const int copy = currentCopy;
        if (length < field::Value)
            return bad(recordNumber, copyPlace(kind, copy), "a field record of length " + number(length) + ", below 9");
        const int index = get16(record + field::Index);
        // Made only for a failure: nearly every record is sound.
        auto place = [&] { return fieldPlace(kind, copy, index); };
        const int lastField = FormIndex[kind].lastFieldIndex;
        if (index < 0 || index > lastField || index >= MaxFormFields)
            return bad(recordNumber, place(), "the form's fields are 0-" + number(lastField));
        FieldDef& f = FormFields[kind][index];
        if (static_cast<char>(record[field::Type]) != f.type)
            return bad(recordNumber, place(),
                       std::string("type ") + static_cast<char>(record[field::Type]) + " where the screen file has " + f.type);
        const size_t valueBytes = static_cast<size_t>(length - field::Value);
        const size_t full = storedValueSize(f);
        if (valueBytes > full)
            return bad(recordNumber, place(),
                       number(static_cast<long>(valueBytes)) + " value bytes where the field holds " +
                           number(static_cast<long>(full)));
        const int link = get16(record + field::Link);
        if (link < 0 || link >= MaxInstances)
            return bad(recordNumber, place(),
                       "supporting copy " + number(link) + ", not one of 0-" + number(MaxInstances - 1));
        if (link > highestLink) {
            highestLink = link;
            highestLinkRecord = recordNumber;
            highestLinkKind = kind;
            highestLinkCopy = copy;
            highestLinkField = index;
        }
        linkOf(r.values, f) = static_cast<int16_t>(link);
        overrideOf(r.values, f) = static_cast<char>(record[field::Override]);
        if (Value* held = valueOf(r.values, f); valueBytes > 0 && held) {
            decodeFieldValue(f, record + field::Value, valueBytes < full ? valueBytes : full);
            if (f.type == 'A') held->text[fieldValueSize('A', f.width)] = 0;
            // An amount no field holds (not a finite number, or too wide for its field) would
            // make the totals it joins infinite. The labels tell the calculated lines.
            std::string unheld = unheldValue(kind, index, f, *held);
            if (!unheld.empty() && !FormCatalogue[kind].screensLoaded && ensureFormScreens(kind))
                unheld = unheldValue(kind, index, f, *held);
            if (!unheld.empty()) return bad(recordNumber, place(), unheld);
        }
    }
    if (copies == 0) return bad(0, "", "no form record");
    r.table.lastInstance = static_cast<int16_t>(copies - 1);
    if (highestLink > r.table.lastInstance)
        return bad(
            highestLinkRecord, fieldPlace(highestLinkKind, highestLinkCopy, highestLinkField),
            "supporting copy " + number(highestLink) + " past the last copy, " + number(r.table.lastInstance));
    if (const char* fault = instanceTableFault()) return bad(0, "", fault);
    return Status{};
}

int loadReturn(TaxReturn& r) {
    const ReturnInUse use(r);
    char path[ReturnPathCapacity];
    returnPathOf(path, r.name);
    if (!path[0]) errno = ENAMETOOLONG;
    const FileHandle h = path[0] ? dosOpen(path, OpenMode::Read) : NoFile;
    if (h == NoFile) return fail(hostFailed(FileRole::Return, FileStep::Open));
    return loadReturnFrom(r, h);
}

int loadReturnFrom(TaxReturn& r, FileHandle h) {
    const ReturnInUse use(r);
    const Status read = readReturnRecords(r, h);
    dosClose(h);
    if (!read.ok()) return fail(read);
    // The last copy of each kind is in memory alone until it is first stored: a switch of
    // copies that fails while the loaded return is recalculated can lose its values, so the
    // load counts as failed and the user tries again from the saved file.
    const WorkFileWatch watch;
    showCalculatingNote();
    recalcEveryInstance(r);
    clearCalculatingNote();
    if (!watch.status().ok()) return fail(watch.status());
    markReturnUnchanged();
    LastFileStatus = Status{};
    return 1;
}
