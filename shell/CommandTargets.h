// The files a command writes its result to: refused when they are one of its inputs, a link, a
// folder or (unless forced) a file that exists; written beside under a temporary name and given
// their name only once whole.
#pragma once

#include <string>
#include <vector>

// Why the command may not write `path` ("" when it may): an input, a link, a folder, a device
// or pipe, or a file that exists without `force`.
std::string targetRefusal(const std::string& path, const std::vector<std::string>& inputs, bool force);
// Writes the bytes to `path` whole or not at all (replacing a file only when `force`); false
// after saying why on standard error.
bool writeTarget(const std::string& path, const std::string& bytes, bool force);
// Gives the finished temporary file the name `path` (replacing a file only when `force`), or
// removes it; false after saying why.
bool publishTarget(const std::string& temporary, const std::string& path, bool force);
