// The JSON form of a return: its header texts and every copy with its place in the tree and
// its fields, written from the return in memory and built back into it with the model's calls.
#pragma once

#include "model/TaxReturn.h"

#include <nlohmann/json.hpp>
#include <string>

// The JSON number that reads back as exactly this single-precision value, written as briefly
// as it can be (0.1 rather than 0.100000001490116).
nlohmann::ordered_json jsonAmount(float value);
// Text of the PC's code page, without its trailing blanks, as UTF-8.
std::string jsonText(const char* text, size_t width);

// The return in memory as JSON text (indented two blanks per level, ending with a newline).
// Every copy is brought in from the work file in turn.
std::string returnToJson(TaxReturn& r);

// Builds the return described by `text` into the blank return in memory, as if typed: the
// Form 1040 first, then each copy attached to its line, its name, fields and overrides set;
// then the header texts become the return's date, time and description and the return is
// recalculated. True; or false with `error` saying where and what is wrong.
bool returnFromJson(TaxReturn& r, const std::string& text, std::string* error);
