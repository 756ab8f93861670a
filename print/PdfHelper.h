// The PDF of the printer bytes made by the helper program that holds libharu, for a build of
// the program that is linked statically and so cannot load a shared library.
#pragma once

#include <string>

// The helper's file name beside the program in its build folder.
constexpr char PdfHelperName[] = "quillon85-pdf";

// Runs the helper found beside the program or at `installedPath` (relative to the program's
// folder), the bytes on its input; true with its output in `pdf` when it made one.
bool pdfFromHelper(const std::string& bytes, std::string* pdf, const char* installedPath);

// What the two ends of the helper's pipes do: all of `fd` appended to `out` up to its end;
// all of `bytes` written to `fd`. False when a read or write failed.
bool readWhole(int fd, std::string* out);
bool writeWhole(int fd, const std::string& bytes);
