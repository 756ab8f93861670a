// What tests use to drive the headless backend: a scripted key queue, a fixed clock and
// a dump of the cell buffer as text lines.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BiosKeys.h"  // named keys for scripts: BiosEnter, BiosPgDn, biosF(1), biosChar('x') ...
#include "platform/FileFaults.h"
#include "platform/Platform.h"

// Thrown by kbdRead when the script has no key left, so a test never hangs.
struct KeyScriptEnded : std::runtime_error {
    KeyScriptEnded() : std::runtime_error("key script ended") {}
};

void headlessPushKey(BiosKey key);
void headlessPushText(const std::string& text);  // printable characters, '\r' Enter, '\t' Tab, '\x1b' Esc
// Characters typed ahead of the program: read like the others, but dropped when the program
// discards the keys waiting, as long as they are the next in the script.
void headlessPushTypedAhead(const std::string& text);
size_t headlessKeysLeft();
// Called each time the program takes a key from the script, before the key is handed over: a
// test checks the program's state between keys. nullptr (also after a reset) calls nothing.
void headlessSetKeyHook(void (*hook)());
void headlessClearKeys();
void headlessSetClock(const DateTime& when);
int headlessBeeps();                 // beeps since the backend was set up
std::string headlessRow(int row);    // 80 characters
std::string headlessScreen();        // 25 lines joined by '\n'

// Characters 128..255 show in the text dump as the closest ASCII of their PC glyph:
// single and double box lines as '-', '|', '+', '=', shading and blocks as '#', accented
// letters as the plain letter; control glyphs (1..31, 127) as '?' and character 0 as a blank.
std::string headlessAttrRow(int row);  // the 80 attribute bytes of a row
std::string headlessAttrDump();        // 25 lines, each 80 two-digit hex attributes, joined by newlines
