// The status of a file operation: made from the host's errno or from what a reader found
// wrong, and put into words for the command line.
#include "platform/Status.h"

#include <cerrno>
#include <cstring>

namespace {

// The file named before the step: none for the file the caller names itself.
std::string subjectOf(const Status& s) {
    switch (s.role) {
        case FileRole::Return: return s.file;
        case FileRole::WorkFile: return "the work file";
        case FileRole::RecoveryCopy: return "the recovery copy" + (s.file.empty() ? "" : " " + s.file);
        case FileRole::ScreenFile: return "screen file " + s.file;
        case FileRole::Layout: return "layout " + s.file;
        case FileRole::Settings: return "settings file " + s.file;
        case FileRole::Printer: return "printer " + s.file;
    }
    return s.file;
}

// What could not be done; nothing for an open, whose reason says it all, and for content.
const char* stepWords(FileStep step) {
    switch (step) {
        case FileStep::Create: return "cannot be created";
        case FileStep::Read: return "cannot be read";
        case FileStep::Write:
        case FileStep::Seek: return "cannot be written";
        case FileStep::Rename: return "cannot be given its name";
        default: return "";
    }
}

}  // namespace

Status hostFailed(FileRole role, FileStep step, const std::string& file) {
    Status s;
    s.role = role;
    s.step = step;
    s.file = file;
    s.error = errno != 0 ? errno : EIO;
    return s;
}

Status damaged(FileRole role, long record, const std::string& place, const std::string& problem) {
    Status s;
    s.role = role;
    s.step = FileStep::Content;
    s.record = record;
    s.place = place;
    s.problem = problem;
    return s;
}

std::string describe(const Status& s) {
    if (s.ok()) return "";
    std::string text;
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += ": ";
        text += part;
    };
    std::string head = subjectOf(s);
    const std::string words = stepWords(s.step);
    if (!words.empty()) head += (head.empty() ? "" : " ") + words;
    add(head);
    if (s.record > 0)
        add("record " + std::to_string(s.record) + (s.place.empty() ? "" : " (" + s.place + ")"));
    else
        add(s.place);
    add(s.problem);
    if (s.error != 0) add(std::strerror(s.error));
    if (text.empty()) text = "failed";
    return text;
}
