// Internal to platform/: the start folder and the recognition of the printer device name,
// shared by the path mapping, the files and the directory search.
#pragma once

#include <string>

const std::string& platformStartFolder();  // the current directory when the layer started
bool isPrinterName(const char* path);       // "PRN", "prn:", "LPT1" ...
// A handle of the DOS file calls for a host file opened here (NoFile for a negative descriptor;
// the descriptor is closed when no handle is free).
int adoptHostDescriptor(int fd);
