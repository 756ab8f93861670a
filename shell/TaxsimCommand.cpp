// quillon85 taxsim: households in the CSV form of the TAXSIM model in, their 1985 taxes out,
// read and written as a stream, in one process or in worker processes with one return each.
#include "shell/TaxsimCommand.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "files/TaxsimRecord.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "platform/Streams.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "shell/Commands.h"
#include "shell/Startup.h"

namespace {

constexpr size_t ReadRoom = 1 << 16;
constexpr size_t OutputFlush = 1 << 16;
// A chunk handed to a worker: two of them always fit in a pipe of the smallest size, so the
// parent never waits to hand one out.
constexpr size_t ChunkBytes = 16 * 1024;
constexpr int ChunksAhead = 2;

// The run's columns and the input's name for messages, as every worker gets them too.
TaxsimColumns Columns;
std::string InputName;

// Reads lines of a descriptor as they come; `beforeWaiting` runs before a read that may wait.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}
    template <typename BeforeWaiting>
    bool next(std::string_view* line, BeforeWaiting beforeWaiting) {
        for (;;) {
            const size_t newline = buffer_.find('\n', start_);
            if (newline != std::string::npos) {
                *line = std::string_view(buffer_).substr(start_, newline - start_);
                start_ = newline + 1;
                return true;
            }
            if (ended_) {
                if (start_ >= buffer_.size()) return false;
                *line = std::string_view(buffer_).substr(start_);
                start_ = buffer_.size();
                return true;
            }
            buffer_.erase(0, start_);
            start_ = 0;
            beforeWaiting();
            const size_t had = buffer_.size();
            buffer_.resize(had + ReadRoom);
            const long got = readSome(fd_, buffer_.data() + had, ReadRoom);
            buffer_.resize(had + (got > 0 ? static_cast<size_t>(got) : 0));
            if (got < 0) failed_ = true;
            if (got <= 0) ended_ = true;
        }
    }
    bool failed() const { return failed_; }

private:
    int fd_;
    std::string buffer_;
    size_t start_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

void noteFailure(std::string* messages, long record, const std::string& id, const std::string& why) {
    *messages += "quillon85: " + InputName + ": record " + std::to_string(record) +
                 (id.empty() ? "" : " (taxsimid " + id + ")") + ": " + why + "\n";
}

// Computes one record into `out`; false after noting in `messages` why it failed.
bool computeLine(std::string_view line, long record, std::string* out, std::string* messages) {
    TaxsimInput in;
    std::string why;
    if (!readTaxsimRecord(line, Columns, &in, &why)) {
        appendUnreadRow(in.id, Columns, out);
        noteFailure(messages, record, in.id, why);
        return false;
    }
    if (computeTaxsimRecord(in, Columns, out, &why)) return true;
    noteFailure(messages, record, in.id, why);
    return false;
}

// Where the output goes: standard output, or a file that gets its name once it is whole.
struct Output {
    FileHandle file = NoFile;
    std::string path, temporary;
    bool failed = false;
    void put(const std::string& bytes) {
        if (bytes.empty() || failed) return;
        failed = file == NoFile ? !writeAll(1, bytes.data(), bytes.size())
                                : dosWrite(file, bytes.data(), bytes.size()) != static_cast<long>(bytes.size());
    }
};

// ---- Worker processes ----

struct ChunkHead {
    int64_t firstRecord;
    uint32_t bytes;
};
struct ResultHead {
    uint32_t outputBytes;
    uint32_t messageBytes;
    uint32_t failed;
};

// A worker: chunks of records in, their rows and messages out, until the input ends.
int workOnChunks(int input, int output) {
    // The parent's scratch work file is not this worker's: each has its own.
    deleteWorkFile();
    if (!createWorkFile()) return 1;
    ChunkHead head;
    std::string chunk, rows, messages;
    while (readExactly(input, &head, sizeof head)) {
        chunk.resize(head.bytes);
        if (!readExactly(input, chunk.data(), chunk.size())) return 1;
        rows.clear();
        messages.clear();
        uint32_t failed = 0;
        long record = static_cast<long>(head.firstRecord);
        std::string_view rest = chunk;
        while (!rest.empty()) {
            const size_t newline = rest.find('\n');
            if (!computeLine(rest.substr(0, newline), record++, &rows, &messages)) failed = 1;
            rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        }
        const ResultHead result{static_cast<uint32_t>(rows.size()), static_cast<uint32_t>(messages.size()), failed};
        if (!writeAll(output, &result, sizeof result) || !writeAll(output, rows.data(), rows.size()) ||
            !writeAll(output, messages.data(), messages.size()))
            return 1;
    }
    return 0;
}

// Reads the next result of a worker and passes it on; false when the worker failed.
bool takeResult(const Worker& w, Output* out, bool* recordFailed) {
    ResultHead head;
    if (!readExactly(w.fromWorker, &head, sizeof head)) return false;
    std::string rows(head.outputBytes, 0), messages(head.messageBytes, 0);
    if (!readExactly(w.fromWorker, rows.data(), rows.size()) ||
        !readExactly(w.fromWorker, messages.data(), messages.size()))
        return false;
    out->put(rows);
    std::fputs(messages.c_str(), stderr);
    if (head.failed) *recordFailed = true;
    return true;
}

// The records after the first, handed out in chunks to the workers in turn; each worker's
// results are taken in the order the chunks were given, so the rows keep the input's order.
bool runWorkers(int jobs, LineReader& reader, long record, Output* out, bool* recordFailed) {
    std::vector<Worker> workers;
    if (!startWorkers(jobs, workOnChunks, &workers)) {
        std::fprintf(stderr, "quillon85: the worker processes could not be started\n");
        return false;
    }
    bool ok = true;
    long sent = 0, taken = 0;
    std::string chunk;
    long chunkStart = record;
    const auto send = [&]() {
        if (chunk.empty() || !ok) return;
        if (sent - taken >= static_cast<long>(jobs) * ChunksAhead)
            ok = takeResult(workers[taken++ % jobs], out, recordFailed);
        const ChunkHead head{chunkStart, static_cast<uint32_t>(chunk.size())};
        const Worker& w = workers[sent++ % jobs];
        ok = ok && writeAll(w.toWorker, &head, sizeof head) && writeAll(w.toWorker, chunk.data(), chunk.size());
        chunk.clear();
        chunkStart = record;
    };
    std::string_view line;
    while (ok && reader.next(&line, [] {})) {
        if (blank(line)) continue;
        chunk.append(line);
        chunk.push_back('\n');
        ++record;
        if (chunk.size() >= ChunkBytes) send();
    }
    send();
    while (ok && taken < sent) ok = takeResult(workers[taken++ % jobs], out, recordFailed);
    const bool ended = joinWorkers(workers);
    if (!ok || !ended) std::fprintf(stderr, "quillon85: a worker process failed\n");
    return ok && ended;
}

int finish(Output& out, bool failed) {
    if (out.file != NoFile) {
        const bool closed = dosClose(out.file) == 1;
        if (!out.failed && closed && hostPublish(out.temporary.c_str(), out.path.c_str(), true) == 1)
            return failed ? ExitFailed : ExitOk;
        hostDelete(out.temporary.c_str());
        out.failed = true;
    }
    if (out.failed) {
        std::fprintf(stderr, "quillon85: %s: %s\n", out.path.empty() ? "standard output" : out.path.c_str(),
                     MessageTable[MsgCannotWrite]);
        return ExitFailed;
    }
    return failed ? ExitFailed : ExitOk;
}

}  // namespace

int taxsimCommand(const TaxsimOptions& options) {
    InputName = options.input.empty() || options.input == "-" ? "standard input" : options.input;
    std::string error;
    const int fd = openInputStream(options.input, &error);
    if (fd < 0) {
        std::fprintf(stderr, "quillon85: %s: %s\n", InputName.c_str(), error.c_str());
        return ExitFailed;
    }
    // Every form a household may need is read before the first record (and before a worker
    // is started, so no worker reads them again).
    for (int k = 0; k < FormKinds; ++k) ensureFormScreens(k);
    LineReader reader(fd);
    std::string_view line = options.names;
    if (options.names.empty() && !reader.next(&line, [] {})) {
        std::fprintf(stderr, "quillon85: %s: no header row\n", InputName.c_str());
        closeStream(fd);
        return ExitFailed;
    }
    if (!readTaxsimHeader(line, &Columns, &error) || !addLineColumns(options.lines, &Columns, &error)) {
        std::fprintf(stderr, "quillon85: %s: %s\n", InputName.c_str(), error.c_str());
        closeStream(fd);
        return ExitFailed;
    }
    Output out;
    if (!options.output.empty() && options.output != "-") {
        out.path = options.output;
        out.file = hostCreateBeside(out.path.c_str(), &out.temporary);
        if (out.file == NoFile) {
            std::fprintf(stderr, "quillon85: %s: %s (%s)\n", out.path.c_str(), MessageTable[MsgDriveNotReady], hostFailure());
            closeStream(fd);
            return ExitFailed;
        }
    }
    if (!createWorkFile()) {
        std::fprintf(stderr, "quillon85: %s\n", MessageTable[MsgWorkFile]);
        closeStream(fd);
        return ExitFailed;
    }

    // The first record decides whether the detail columns are written (its idtl).
    std::string rows, messages;
    bool recordFailed = false;
    long record = 0;
    while (reader.next(&line, [] {})) {
        if (blank(line)) continue;
        TaxsimInput first;
        std::string ignored;
        if (readTaxsimRecord(line, Columns, &first, &ignored)) Columns.detail = first.value[TsIdtl] >= 1;
        if (!options.noHeader) out.put(taxsimHeader(Columns));
        recordFailed = !computeLine(line, ++record, &rows, &messages);
        break;
    }
    if (record == 0 && !options.noHeader) out.put(taxsimHeader(Columns));
    out.put(rows);
    std::fputs(messages.c_str(), stderr);
    rows.clear();

    bool workersFailed = false;
    if (options.jobs > 1 && record > 0) {
        closeWorkFile();
        workersFailed = !runWorkers(options.jobs, reader, record + 1, &out, &recordFailed);
    } else {
        const auto flush = [&] {
            out.put(rows);
            rows.clear();
        };
        while (reader.next(&line, flush)) {
            if (blank(line)) continue;
            messages.clear();
            if (!computeLine(line, ++record, &rows, &messages)) {
                recordFailed = true;
                flush();
                std::fputs(messages.c_str(), stderr);
            }
            if (rows.size() >= OutputFlush) flush();
        }
        flush();
    }
    if (reader.failed()) {
        std::fprintf(stderr, "quillon85: %s: cannot be read\n", InputName.c_str());
        recordFailed = true;
    }
    closeStream(fd);
    return finish(out, recordFailed || workersFailed);
}
