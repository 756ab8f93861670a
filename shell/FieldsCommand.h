// quillon85 fields: every field of a form (of every form) with its index, the name the code
// gives it, its line, caption, type and width, whether it is calculated and what shares it.
#pragma once

#include <string>

int fieldsCommand(const std::string& form, bool json);
