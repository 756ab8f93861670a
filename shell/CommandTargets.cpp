// The files a command writes its result to: refused when they are one of its inputs, a link, a
// folder or (unless forced) a file that exists; written beside and given their name whole.
#include "shell/CommandTargets.h"

#include <cerrno>
#include <cstring>

#include "platform/Platform.h"
#include "shell/CommandOutput.h"

namespace {

const char* const ExistsRefusal = "the file exists (--force writes over it)";

// Says why the file was not written; false.
bool notWritten(const std::string& path, const std::string& reason) {
    reportFailure(path, reason);
    return false;
}

}  // namespace

std::string targetRefusal(const std::string& path, const std::vector<std::string>& inputs, bool force) {
    switch (hostTargetOf(path.c_str(), inputs)) {
        case HostTarget::Absent: return "";
        case HostTarget::File: return force ? "" : ExistsRefusal;
        case HostTarget::Input: return "is an input of the command and is never written over";
        case HostTarget::Link: return "is a symbolic link, which is never written through";
        case HostTarget::Folder: return std::strerror(EISDIR);
        case HostTarget::Other: break;
    }
    return "is not a regular file (- writes to standard output)";
}

bool writeTarget(const std::string& path, const std::string& bytes, bool force) {
    hostRemoveStaleTemporaries(path.c_str());
    std::string temporary;
    const FileHandle h = hostCreateBeside(path.c_str(), &temporary);
    if (h == NoFile) return notWritten(path, hostFailure());
    errno = 0;
    int error = 0;
    if (dosWrite(h, bytes.data(), bytes.size()) != static_cast<long>(bytes.size())) error = errno ? errno : ENOSPC;
    if (!dosFlush(h) && !error) error = errno ? errno : EIO;
    if (!dosClose(h) && !error) error = errno ? errno : EIO;
    if (error) {
        hostDelete(temporary.c_str());
        return notWritten(path, std::strerror(error));
    }
    return publishTarget(temporary, path, force);
}

bool publishTarget(const std::string& temporary, const std::string& path, bool force) {
    const int published = hostPublish(temporary.c_str(), path.c_str(), force);
    if (published == 1) return true;
    const std::string reason = published < 0 ? ExistsRefusal : hostFailure();
    hostDelete(temporary.c_str());
    return notWritten(path, reason);
}
