// The saved-return file: its name, its header, form and field records, the writer that
// replaces a saved return only when the new one is whole, and the loader.
#pragma once

#include "model/TaxReturn.h"

#include <cstddef>
#include <string>

#include "model/InstanceTable.h"
#include "platform/Status.h"
#include "screens/Records.h"

constexpr int HeaderRecordLength = 41;
constexpr int FormRecordLength = 45;
constexpr int MaxRecordLength = 258;        // a body of at most 256 bytes
constexpr int MaxFieldRecordLength = 109;   // a text field of width 99: 9 + 99 + 1
constexpr int ReturnPathCapacity = 80;

// The path of a return (or of a file beside it) in returnDir: buildPath of the location, the
// name and the extension. 1, or 0 with an empty path when it does not fit.
int returnPath(char* out, const char* name, const char* extension);
// The path of the saved return called `name`: the file the return was listed from while the
// name is still that file's (so of two files that differ only in case, the one listed), and
// NAME.R85 otherwise.
int returnPathOf(char* out, const char* name);
// The folder saved returns are listed, loaded and saved in: the one chosen in a listing
// (F3) for the rest of the run, until the settings name another returns location; the
// returns location of the settings otherwise. chooseReturnsFolder takes "C:\TAX" or "C:".
const char* returnsFolder();
void chooseReturnsFolder(const char* combined);
void resetReturnsFolder();
// A return name is a DOS file name and nothing else: with its blanks removed, one to eight
// letters, digits or $ % ' - _ @ ~ ! ( ) { } ^ # &.
bool validReturnName(const char* name);

// A field's bound value is its type's blank (text all blanks, "Y" "_", numbers 0).
bool fieldValueIsBlank(const FieldDef& field);
// A field gets a record in the file: a value, an override or a supporting link.
bool fieldRecordDue(const FieldDef& field);

// The records, each assembled whole; every function returns the record's length.
size_t encodeHeaderRecord(unsigned char* out, const char* date, const char* time,
                          const char* description);
size_t encodeFormRecord(unsigned char* out, const FormInstance& copy);
// 0 when the field needs no record (blank value, not overridden, no supporting link).
size_t encodeFieldRecord(unsigned char* out, int index, const FieldDef& field);
// Bytes a field's value takes in a field record ("A": width + 1).
size_t storedValueSize(const FieldDef& field);

// The texts of a header record, blank-filled and terminated, and the return name of a name
// record (blanks when the file has none).
struct ReturnHeaderTexts {
    char date[9] = {};
    char time[6] = {};
    char description[26] = {};
    char name[9] = {};
};
// The record of a return's name (8 characters), which a recovery copy carries after its
// header; a saved return has none.
constexpr int NameRecordLength = 11;
size_t encodeNameRecord(unsigned char* out, const char* name);
// n bytes of a record body from offset `from` (the type byte is offset 0), blank where the
// body is shorter and for zero bytes; out gets a terminator after them.
void takeHeaderText(char* out, const unsigned char* body, int bodyLength, int from, int n);
// The first header record the last readReturnRecords met (blank texts when there was none).
const ReturnHeaderTexts& lastReadHeader();

// Writes the return in memory under `path`; 1, or 0 after showing message 10 or 11. The
// saved file at `path` is replaced only once the whole new one is on the disk.
int writeReturn(TaxReturn& r, const char* path);
// The writing part of writeReturn, showing nothing: the return in memory, stamped with this
// date, time and description (and a name record when `name` is given), is written under
// `temporary`, flushed and closed, and only then renamed over `path`. Done, or what failed
// (FileStep::Create: `temporary` could not be made): `path` is then as it was and the
// temporary removed.
Status writeReturnFile(TaxReturn& r, const char* path, const char* temporary, const char* date, const char* time,
                    const char* description, const char* name);
// The same for a host path (a command's file argument): written beside it and given its name
// once whole; an existing file is replaced only when `replace`. 1; 0 after message 10 or 11
// (lastFileStatus says why);
// -1 when the file exists and is not to be replaced (nothing written).
int writeReturnToHost(TaxReturn& r, const char* path, bool replace);
// What the last writeReturn, writeReturnToHost or loadReturn failed on (its message was shown
// from it); done after a success.
const Status& lastFileStatus();
// Reads the return named by the current return name into the blank return in memory and
// recalculates it; 1, or 0 after the message of lastFileStatus (10, 28, a work-file message, or
// one naming a screen file that cannot be read).
int loadReturn(TaxReturn& r);
// loadReturn on a file opened by the caller, which it closes.
int loadReturnFrom(TaxReturn& r, int handle);
// The reading part of loadReturn on an open file, without the recalculation, showing nothing:
// done, or why the file is not a sound return (the record and place at fault), or the failure
// of the work file or screen file the return needed.
Status readReturnRecords(TaxReturn& r, int handle);
