// What every fuzz target shares: the headless backend with drive C on a private temporary
// folder, an input written there as a file, the delivered forms read as at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "screens/Records.h"

// Once per process: headless backend, drive C (and the current drive) on a fresh folder.
void fuzzSetUp();
const std::string& fuzzFolder();
// Writes the bytes as the file `name` of that folder, replacing it.
void fuzzWriteFile(const char* name, const uint8_t* data, size_t size);
std::string fuzzReadFile(const char* name);
// The same into `bytes`, whose room is used again (no allocation once it is large enough).
void fuzzReadFile(const char* name, std::string* bytes);
// Reads every delivered screen file and binds every form, as start-up does.
void fuzzLoadDeliveredForms();
// What a target on a return needs, once per process: fuzzSetUp, the delivered forms and the
// work file C:TEMP!.S85. True only on the call that did it, for the target's own first steps.
bool fuzzSetUpReturnOnce();
// Reports a broken promise and aborts, so the fuzzer keeps the input.
[[noreturn]] void fuzzFault(const char* what);

// Appends the bytes of a field's value as the program keeps them, for comparing two states.
void appendFieldState(std::string& state, const FieldDef& field);
