// Byte streams of the host for commands that read and write as they go: descriptors read as
// bytes arrive, written whole, and worker processes joined to the parent by two pipes each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Descriptor of a file to read, or of standard input for "-" or ""; -1 with `error` set.
int openInputStream(const std::string& path, std::string* error);
void closeStream(int fd);
// What is there to read now, waiting only when nothing is: bytes read, 0 at the end, -1 failed.
long readSome(int fd, char* buffer, size_t size);
// Reads exactly `size` bytes; false at the end or on failure.
bool readExactly(int fd, void* buffer, size_t size);
bool writeAll(int fd, const void* bytes, size_t size);

// A worker process: the parent writes to `toWorker` and reads from `fromWorker`.
struct Worker {
    int pid = -1;
    int toWorker = -1;
    int fromWorker = -1;
};
// Starts `count` processes, each a copy of this one that runs `work(input, output)` on its two
// pipe ends and ends with its result as the exit status. False when one could not be started
// (those started are ended again).
bool startWorkers(int count, int (*work)(int input, int output), std::vector<Worker>* workers);
// Closes the parent's ends and waits for each worker; false when one did not end with 0.
bool joinWorkers(std::vector<Worker>& workers);
