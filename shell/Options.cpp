// The options file "DEV85.OPT": the reader and writer of the eleven
// settings lines, and the exit phase.
#include "shell/Options.h"

#include <cerrno>
#include <cstring>

#include "model/WorkFile.h"
#include "screens/LineReader.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

constexpr int MaxLine = MaxTextLine;

void copyText(char* to, size_t size, const char* from) {
    const size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}

void readLocation(Location& loc, const char* line) {
    copyText(loc.combined, sizeof loc.combined, line + 1);
    loc.drive[0] = line[1];
    loc.drive[1] = 0;
    if (std::strlen(line) > 3) copyText(loc.directory, sizeof loc.directory, line + 3);
}

uint16_t* colourOf(char key, SettingsData& settings = Settings) {
    switch (key) {
        case 'F': return &settings.clockColour;
        case 'G': return &settings.statusColour;
        case 'H': return &settings.keyBarColour;
        case 'I': return &settings.messageColour;
        case 'J': return &settings.labelColour;
        case 'K': return &settings.fieldColour;
        default: return nullptr;
    }
}

// Set when the options file could not be read to its end at start-up, or is there and could
// not be opened at all: the settings then lack what the file holds, and writing them at exit
// would put that loss into the file.
bool OptionsReadFailed = false;

// The name the options are written under before they replace "DEV85.OPT".
constexpr const char* OptionsTemporaryName = "DEV85.$$$";

// The lines A to K as the options file held them (the text after the key), and the settings
// in effect once start-up was done. A setting the user left as it was then is written back as
// its line stood: one that start-up replaced for this run only (a location that fell back to
// the current drive) keeps the user's own, and so does a value the reader did not take.
constexpr int OptionKeys = 11;
char ReadLines[OptionKeys][MaxLine + 1];
bool HadLine[OptionKeys];
SettingsData AtStart;

void forgetReadLines() {
    for (bool& had : HadLine) had = false;
}

// Y and N, or the default of that setting.
char yesOrNo(char c, char otherwise) { return c == 'Y' || c == 'N' ? c : otherwise; }

bool sameLocation(const Location& a, const Location& b) {
    return a.drive[0] == b.drive[0] && std::strcmp(a.directory, b.directory) == 0;
}

// The user changed the setting of this key since start-up.
bool changedSinceStart(char key) {
    switch (key) {
        case 'A': return !sameLocation(Settings.programDir, AtStart.programDir);
        case 'B': return !sameLocation(Settings.returnDir, AtStart.returnDir);
        case 'C': return !sameLocation(Settings.workDir, AtStart.workDir);
        case 'D': return std::memcmp(Settings.printOptions, AtStart.printOptions, 3) != 0;
        case 'E': return Settings.settingE[0] != AtStart.settingE[0];
        default: return *colourOf(key) != *colourOf(key, AtStart);
    }
}

bool writeLine(FileHandle file, char key, const char* value) {
    char line[MaxLine + 2];
    line[0] = key;
    copyText(line + 1, sizeof line - 2, value);
    const size_t n = std::strlen(line);
    line[n] = '\n';
    return dosWrite(file, line, n + 1) == static_cast<long>(n + 1);
}

// The line of one key: as it was read when the setting is unchanged, the setting otherwise.
bool writeSetting(FileHandle file, char key) {
    const int i = key - 'A';
    if (HadLine[i] && !changedSinceStart(key)) return writeLine(file, key, ReadLines[i]);
    switch (key) {
        case 'A': return writeLine(file, key, Settings.programDir.combined);
        case 'B': return writeLine(file, key, Settings.returnDir.combined);
        case 'C': return writeLine(file, key, Settings.workDir.combined);
        case 'D': return writeLine(file, key, Settings.printOptions);
        case 'E': return writeLine(file, key, Settings.settingE);
        default: {
            const uint16_t colour = *colourOf(key);
            const char bytes[3] = {static_cast<char>(colour & 0xFF), static_cast<char>(colour >> 8), 0};
            return writeLine(file, key, bytes);
        }
    }
}

// The eleven lines; false when any write failed.
bool writeLines(FileHandle file) {
    bool ok = true;
    for (char key = 'A'; key <= 'K'; ++key) ok = writeSetting(file, key) && ok;
    return ok;
}

}  // namespace

void applyDefaultSettings() {
    OptionsReadFailed = false;
    resetSettings();  // the current drive for the locations, "N", "Y", "N", "N", colours 7
    forgetReadLines();
    noteSettingsInEffect();
}

void noteSettingsInEffect() { AtStart = Settings; }

Status loadOptions() {
    // Looked for first, so that a missing file (the usual first start) costs one look.
    const bool there = dosExists(OptionsFileName) == 1;
    const FileHandle file = there ? dosOpen(OptionsFileName, OpenMode::Read) : NoFile;
    if (file != NoFile) return readOptions(file);
    const Status failed = there ? hostFailed(FileRole::Settings, FileStep::Open, OptionsFileName) : Status{};
    applyDefaultSettings();
    OptionsReadFailed = there;
    return failed;
}

Status readOptions(FileHandle file) {
    Settings = SettingsData{};
    forgetReadLines();
    const SettingsData defaults;
    LineReader reader;
    openLineReader(reader, file);
    // Two bytes beyond the longest line, so columns 1-3 of a short line read as zeros.
    char line[MaxLine + 3] = {};
    while (readTextLine(reader, line, MaxLine + 1)) {
        switch (line[0]) {
            case 'A': readLocation(Settings.programDir, line); break;
            case 'B': readLocation(Settings.returnDir, line); break;
            case 'C': readLocation(Settings.workDir, line); break;
            case 'D':
                for (int i = 0; i < 3; ++i) Settings.printOptions[i] = yesOrNo(line[1 + i], defaults.printOptions[i]);
                break;
            case 'E': Settings.settingE[0] = yesOrNo(line[1], defaults.settingE[0]); break;
            default:
                if (uint16_t* colour = colourOf(line[0]))
                    *colour = static_cast<uint16_t>(static_cast<unsigned char>(line[1]) |
                                                    static_cast<unsigned char>(line[2]) << 8);
        }
        if (line[0] >= 'A' && line[0] < 'A' + OptionKeys) {
            copyText(ReadLines[line[0] - 'A'], sizeof ReadLines[0], line + 1);
            HadLine[line[0] - 'A'] = true;
        }
    }
    OptionsReadFailed = reader.failed;
    noteSettingsInEffect();
    const Status read = reader.failed ? hostFailed(FileRole::Settings, FileStep::Read, OptionsFileName) : Status{};
    dosClose(file);
    return read;
}

void writeOptions(FileHandle file) {
    writeLines(file);
    dosClose(file);
}

namespace {

// The settings go to a file of their own first and replace the last ones only when they are
// all on the disk: a full or failing disk keeps the previous settings whole.
Status saveOptions() {
    const FileHandle file = dosCreateNew(OptionsTemporaryName);
    if (file == NoFile) return hostFailed(FileRole::Settings, FileStep::Create, OptionsFileName);
    errno = 0;
    Status s;
    if (!writeLines(file)) s = hostFailed(FileRole::Settings, FileStep::Write, OptionsFileName);
    if (!dosFlush(file) && s.ok()) s = hostFailed(FileRole::Settings, FileStep::Write, OptionsFileName);
    if (!dosClose(file) && s.ok()) s = hostFailed(FileRole::Settings, FileStep::Write, OptionsFileName);
    if (s.ok() && !dosRename(OptionsTemporaryName, OptionsFileName))
        s = hostFailed(FileRole::Settings, FileStep::Rename, OptionsFileName);
    if (!s.ok()) dosDelete(OptionsTemporaryName);
    return s;
}

}  // namespace

namespace {

// A file that gave every setting its line, none of them changed this run, already holds what
// a write would put there: it is left alone, and a quit costs no write to the disk.
bool fileHoldsTheSettings() {
    for (int i = 0; i < OptionKeys; ++i)
        if (!HadLine[i] || changedSinceStart(static_cast<char>('A' + i))) return false;
    return true;
}

}  // namespace

Status shutdown() {
    setAttribute(WhiteOnBlack);
    clearScreen();
    // Settings that could not be read whole stay as the file holds them.
    const bool keepFile = OptionsReadFailed || fileHoldsTheSettings();
    OptionsReadFailed = false;
    const Status saved = keepFile ? Status{} : saveOptions();
    closeWorkFile();
    deleteWorkFile();
    return saved;
}
