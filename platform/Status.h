// What a reader or writer of the program's files came to: done, or which file failed at which
// step, where in it, what is wrong with its content and the host's reason.
#pragma once

#include <string>

// The file a failure concerns.
enum class FileRole : unsigned char { Return, WorkFile, RecoveryCopy, ScreenFile, Layout, Settings, Printer };
// The step that failed; Content: the file was read whole and its bytes are not sound.
enum class FileStep : unsigned char { None, Open, Create, Read, Write, Seek, Rename, Content };

struct Status {
    FileRole role = FileRole::Return;
    FileStep step = FileStep::None;  // None: done
    std::string file;     // the file's own name when it is not the one the caller named
    long record = 0;      // the record of the file at fault, from 1; 0 for none
    std::string place;    // where in the return: "Schedule C copy 2, field 7"
    std::string problem;  // what is wrong with the content
    int error = 0;        // the host's reason (an errno value), 0 for none

    bool ok() const { return step == FileStep::None; }
};

// A host call that failed just now, with its errno (EIO when the host gave none).
Status hostFailed(FileRole role, FileStep step, const std::string& file = "");
// The content of the file is not sound at `record` (0: the file as a whole).
Status damaged(FileRole role, long record, const std::string& place, const std::string& problem);

// The whole status in words, e.g. "record 12 (Schedule C copy 2, field 7): type A where the
// screen file has $", "screen file 1040.S85: Permission denied" or "No such file or directory";
// empty when it is done.
std::string describe(const Status& status);
