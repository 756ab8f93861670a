// quillon85 taxsim: households in the CSV form of the TAXSIM model in, their 1985 taxes out,
// read and written as a stream, on one thread or on worker threads with a return each.
#include "shell/TaxsimCommand.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "files/TaxsimRecord.h"
#include "model/TaxReturn.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "platform/Streams.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "shell/CommandTargets.h"
#include "shell/Commands.h"
#include "shell/Startup.h"

namespace {

constexpr size_t ReadRoom = 1 << 16;
constexpr size_t OutputFlush = 1 << 16;
// A chunk handed to a worker, and how many a worker may have waiting beyond its own.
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
bool computeLine(TaxReturn& household, std::string_view line, long record, std::string* out, std::string* messages) {
    TaxsimInput in;
    std::string why;
    if (!readTaxsimRecord(line, Columns, &in, &why)) {
        appendUnreadRow(in.id, Columns, out);
        noteFailure(messages, record, in.id, why);
        return false;
    }
    if (computeTaxsimRecord(household, in, Columns, out, &why)) return true;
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

// ---- Worker threads ----

// A chunk of records and, once a worker has computed it, its rows and messages.
struct Chunk {
    long firstRecord = 0;
    std::string lines, rows, messages;
    bool failed = false;
    bool done = false;
};

// The chunks between the reader and the workers, in input order: the reader appends, a worker
// takes the oldest not yet taken, the writer removes the oldest once it is done. At most
// `room` chunks are held, so memory stays bounded however long the input.
class ChunkQueue {
public:
    explicit ChunkQueue(size_t room) : room_(room) {}

    // Waits for room; false once the run has stopped.
    bool put(Chunk chunk) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return chunks_.size() < room_ || stopped_; });
        if (stopped_) return false;
        chunks_.push_back(std::make_unique<Chunk>(std::move(chunk)));
        changed_.notify_all();
        return true;
    }
    void endInput() {
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }
    // The next chunk to compute; nullptr when there is none and none will come.
    Chunk* take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return given_ < chunks_.size() || ended_ || stopped_; });
        if (stopped_ || given_ >= chunks_.size()) return nullptr;
        return chunks_[given_++].get();
    }
    void finished(Chunk* chunk) {
        std::lock_guard lock(mutex_);
        chunk->done = true;
        changed_.notify_all();
    }
    // The oldest chunk once it is computed, taken out; nullptr when the input is all written.
    std::unique_ptr<Chunk> oldestDone() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return stopped_ || (!chunks_.empty() && chunks_.front()->done) || (chunks_.empty() && ended_);
        });
        if (stopped_ || chunks_.empty()) return nullptr;
        std::unique_ptr<Chunk> c = std::move(chunks_.front());
        chunks_.pop_front();
        --given_;
        changed_.notify_all();
        return c;
    }
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Chunk>> chunks_;
    size_t given_ = 0;  // chunks handed to workers, counted from the front
    size_t room_;
    bool ended_ = false;
    bool stopped_ = false;
};

// A worker: a return of its own, on which it computes chunk after chunk.
void workOnChunks(ChunkQueue* queue, std::atomic<bool>* failed) {
    auto household = std::make_unique<TaxReturn>();
    ReturnInUse use(*household);
    if (!createWorkFile()) {
        failed->store(true);
        queue->stop();
        return;
    }
    while (Chunk* c = queue->take()) {
        long record = c->firstRecord;
        std::string_view rest = c->lines;
        while (!rest.empty()) {
            const size_t newline = rest.find('\n');
            if (!computeLine(*household, rest.substr(0, newline), record++, &c->rows, &c->messages)) c->failed = true;
            rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        }
        c->lines.clear();
        queue->finished(c);
    }
    closeWorkFile();
}

// The records after the first, read in chunks and computed by `jobs` threads, each with its own
// return; the rows are written in the order of the chunks, so they keep the input's order.
bool runWorkers(int jobs, LineReader& reader, long record, Output* out, bool* recordFailed) {
    ChunkQueue queue(static_cast<size_t>(jobs) * (ChunksAhead + 1));
    std::atomic<bool> workerFailed{false};
    std::vector<std::thread> workers;
    try {
        for (int i = 0; i < jobs; ++i) workers.emplace_back(workOnChunks, &queue, &workerFailed);
    } catch (const std::system_error&) {
        queue.stop();
        for (std::thread& t : workers) t.join();
        std::fprintf(stderr, "quillon85: the worker threads could not be started\n");
        return false;
    }
    std::thread writer([&] {
        while (std::unique_ptr<Chunk> c = queue.oldestDone()) {
            out->put(c->rows);
            std::fputs(c->messages.c_str(), stderr);
            if (c->failed) *recordFailed = true;
        }
    });
    Chunk chunk;
    chunk.firstRecord = record;
    bool running = true;
    std::string_view line;
    while (running && reader.next(&line, [] {})) {
        if (blank(line)) continue;
        chunk.lines.append(line);
        chunk.lines.push_back('\n');
        ++record;
        if (chunk.lines.size() >= ChunkBytes) {
            running = queue.put(std::move(chunk));
            chunk = Chunk{};
            chunk.firstRecord = record;
        }
    }
    if (running && !chunk.lines.empty()) running = queue.put(std::move(chunk));
    queue.endInput();
    for (std::thread& t : workers) t.join();
    if (workerFailed.load()) {
        // A worker that could not start leaves its chunks undone: the writer would wait for ever.
        queue.stop();
    }
    writer.join();
    if (workerFailed.load()) std::fprintf(stderr, "quillon85: a worker thread failed\n");
    return !workerFailed.load();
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
    // The households of the first record, and of all when there are no workers, are built one
    // after another in the return of this thread.
    TaxReturn& household = openReturn();
    InputName = options.input.empty() || options.input == "-" ? "standard input" : options.input;
    std::string error;
    const int fd = openInputStream(options.input, &error);
    if (fd < 0) {
        std::fprintf(stderr, "quillon85: %s: %s\n", InputName.c_str(), error.c_str());
        return ExitFailed;
    }
    // Every form a household may need is read before the first record (and before a worker
    // is started: the screen tables are then only read).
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
        // A result replaces an earlier one, but never the input, a link, a folder, a device or
        // a pipe: renamed over one of those, it would take its place.
        const std::vector<std::string> inputs{options.input.empty() ? "-" : options.input};
        if (const std::string refusal = targetRefusal(out.path, inputs, true); !refusal.empty()) {
            std::fprintf(stderr, "quillon85: %s: %s\n", out.path.c_str(), refusal.c_str());
            closeStream(fd);
            return ExitFailed;
        }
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
        recordFailed = !computeLine(household, line, ++record, &rows, &messages);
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
            if (!computeLine(household, line, ++record, &rows, &messages)) {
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
