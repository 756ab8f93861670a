// Byte streams of the host for commands that read and write as they go: descriptors read as
// bytes arrive and written whole.
#pragma once

#include <cstddef>
#include <string>

// Descriptor of a file to read, or of standard input for "-" or ""; -1 with `error` set.
int openInputStream(const std::string& path, std::string* error);
void closeStream(int fd);
// What is there to read now, waiting only when nothing is: bytes read, 0 at the end, -1 failed.
long readSome(int fd, char* buffer, size_t size);
bool writeAll(int fd, const void* bytes, size_t size);
