// Reading the screen-definition files into the screen tables: file names, the text pools the
// label texts live in, the LineRefPool of line references, and blanking a page's fields.
#pragma once

#include <cstddef>

#include "platform/Status.h"
#include "screens/Catalogue.h"

constexpr int LineRefPoolSize = 1700;
constexpr int StackReserveNeeded = 3001;  // free bytes the carving must leave after Form 1040
constexpr size_t DefaultTextArenaSize = 65536;  // enough for every form to have its own pool
constexpr size_t MaxTextArenaSize = 65536;
constexpr int ScreenNameCapacity = 80;  // an assembled screen-file name and its terminator

// The label texts of the menus and dialogs (MenuTextPoolSize bytes), set by allocateTextPools.
extern char* MenuTextPool;
// Line references of every screen file, filled from the start and never emptied during a run.
extern char LineRefPool[LineRefPoolSize];
extern int LineRefFill;

// destination := directory (spaces removed, "\" added when longer than 3 characters), name and
// extension, spaces removed after each step. Returns 1, or 0 with an empty destination when the
// result does not fit `capacity` bytes with its terminator.
int buildPath(char* destination, size_t capacity, const char* directory, const char* name,
              const char* extension);

// Reads a screen file into the tables of `kind` (MenuKind: the menu screens; its capacities and
// text pool come from the kind). 1 when read; 0 when it cannot be opened or a read of it
// fails part way (nothing changed).
// The pools must be carved first. A file beyond a limit is read up to the first line that does
// not fit (a record past a table's capacity, a label text past the pool, a page outside 0..15)
// and keeps what fit; longer lines keep 79 characters; a line reference that no longer fits the
// LineRefPool is left out.
int loadScreens(FieldDef* fields, LabelDef* labels, ScreenIndex* index, const char* fileName,
                int kind);

// Why the last loadScreens that returned 0 could not read its file (named without its location).
const Status& lastScreenFileFailure();

// Start-up leaves every form's file due instead of reading the 29 at once: they are read, all
// of them in kind order as start-up would have read them, when the program first needs one
// (readDueFormScreens, or any ensureFormScreens), and the fields bound then. A start and a
// quit at once reads none.
void deferFormScreens();
// Reads the files that are due; 1 when it read them now, 0 when none were due.
int readDueFormScreens();
bool formScreensDue();

// Selects the form and loads its file from programDir when it is not loaded; marks every other
// form sharing its pool as not loaded. Returns the form's screensLoaded. Files still due are
// read first.
int ensureFormScreens(int kind);

// Selects the form; when its screen file was never read (a command reads only the files of the
// kinds a return holds), reads it first. 1 when the form's field table is there.
int selectFormFields(int kind);
// Why the form's screen file could not be read when its field table was last wanted: done
// while the table is there.
const Status& formScreensStatus(int kind);

// Blanks the values of a page's fields (page 0: every field of the set): overridden "N",
// supportLink 0, the bound value to its type's blank.
void resetFields(FieldDef* fields, ScreenIndex* index, int page);
// The same for every field of a form, by the form's layout.
void blankFormFields(int kind);

// Carves the menu pool and every form's pool from the text arena, once, before any file is
// read. 0 (after showing message 4) when the arena cannot hold the menu and Form 1040 pools
// plus StackReserveNeeded bytes: the caller ends the program with status 1. 1 otherwise.
int allocateTextPools();

// Tests: the arena size the next allocateTextPools carves (at most MaxTextArenaSize).
void setTextArenaSize(size_t size);

// Back to a fresh start: default arena size, no pools carved, LineRefPool empty, and the key
// bar, message and drawing state reset (the catalogue has its own resetCatalogue).
void resetScreens();
