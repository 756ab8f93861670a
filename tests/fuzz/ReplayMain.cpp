// The fuzz targets without libFuzzer: runs every input of the seed corpus, then a bounded
// number of inputs mutated from it by a seeded generator, so a run is the same every time.
//   fuzz_<target> <corpus folder or file>... [-runs=N] [-seed=S]
// An input that crashes is written as crash-<seed>-<run> in the current folder first.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Plays the part of the fuzzing engine around one linked target. main reads the whole corpus into
// memory, runs each input unchanged, then runs mutated copies. run publishes the current input in
// globals before it calls the target, so onCrash can save it when a signal arrives. Mutator takes
// its picks and edits from a single generator, so adding, removing or reordering a draw changes
// every later input for a given seed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

// Applied after each mutation only; a larger corpus file is still run whole on its first pass.
constexpr size_t MaxInputSize = 65536;

// The input being run, kept where a signal handler can write it out.
const uint8_t* RunningData = nullptr;
size_t RunningSize = 0;
// A fixed array, filled before the target runs, so the handler has no text to format.
char CrashName[64] = "crash-input";

// Uses only plain system calls and strlen, since the heap or stdio may be in a broken state when
// the signal arrives. Restoring the default action and raising the signal again ends the process
// with the original signal, which the caller can see.
void onCrash(int sig) {
    const int fd = ::open(CrashName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        // An empty input still leaves a crash file, with no bytes in it.
        if (RunningData && RunningSize) {
            const ssize_t ignored = ::write(fd, RunningData, RunningSize);
            (void)ignored;
        }
        ::close(fd);
    }
    const char note[] = "\nreplay: the input that crashed was written to ";
    ssize_t ignored = ::write(2, note, sizeof note - 1);
    ignored = ::write(2, CrashName, std::strlen(CrashName));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// The name, pointer and size must be set before the call, as the handler may need them at any
// moment inside it. They are cleared afterwards because the buffer belongs to the caller and may
// soon be freed.
void run(const Input& in, unsigned seed, long index) {
    std::snprintf(CrashName, sizeof CrashName, "crash-%u-%ld", seed, index);
    RunningData = in.data();
    RunningSize = in.size();
    LLVMFuzzerTestOneInput(in.data(), in.size());
    RunningData = nullptr;
    RunningSize = 0;
}

// A file that cannot be opened gives an empty input, not an error.
Input readFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Values that sit on the edges of the readers' limits.
const uint8_t Interesting[] = {0, 1, 2, 3, 9, 10, 13, 26, 32, 41, 45, 48, 57, 0x7f, 0x80, 0xfe, 0xff,
                               'A', 'B', 'D', 'F', 'H', 'I', 'L', 'N', 'Y', '$', '%', '*', '+', '~', '^'};

struct Mutator {
    std::mt19937 rng;
    const std::vector<Input>& corpus;

    // The distribution includes both ends, hence n - 1. Zero is caught first, because n - 1 would
    // wrap to the largest size_t; it also uses up no draw.
    size_t below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; }

    // Applies one of nine edits, chosen with equal chance. Edits that need existing bytes leave a
    // too short input as it is, while inserting and splicing can make an empty one grow.
    void mutateOnce(Input& in) {
        switch (below(9)) {
            case 0:  // flip a bit
                if (!in.empty()) in[below(in.size())] ^= static_cast<uint8_t>(1u << below(8));
                break;
            case 1:  // a random byte
                if (!in.empty()) in[below(in.size())] = static_cast<uint8_t>(below(256));
                break;
            case 2:  // an edge value
                if (!in.empty()) in[below(in.size())] = Interesting[below(sizeof Interesting)];
                break;
            case 3: {  // insert a few bytes
                const size_t at = below(in.size() + 1), n = 1 + below(8);
                Input bytes(n);
                for (auto& b : bytes) b = below(2) ? Interesting[below(sizeof Interesting)] : static_cast<uint8_t>(below(256));
                in.insert(in.begin() + static_cast<long>(at), bytes.begin(), bytes.end());
                break;
            }
            case 4: {  // delete a range
                if (in.empty()) break;
                // The length is limited by what remains: with 10 bytes and at = 7, n is 1 to 3, so
                // at + n never passes the end.
                const size_t at = below(in.size()), n = 1 + below(std::min<size_t>(in.size() - at, 64));
                in.erase(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + n));
                break;
            }
            case 5: {  // repeat a range
                if (in.empty()) break;
                const size_t at = below(in.size()), n = 1 + below(std::min<size_t>(in.size() - at, 128));
                // Copied out first, because a vector may not insert a range of its own elements.
                const Input part(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + n));
                const size_t to = below(in.size() + 1);
                in.insert(in.begin() + static_cast<long>(to), part.begin(), part.end());
                break;
            }
            case 6: {  // splice in a piece of another input
                const Input& other = corpus[below(corpus.size())];
                if (other.empty()) break;
                const size_t at = below(other.size()), n = 1 + below(std::min<size_t>(other.size() - at, 256));
                const size_t to = below(in.size() + 1);
                in.insert(in.begin() + static_cast<long>(to), other.begin() + static_cast<long>(at),
                          other.begin() + static_cast<long>(at + n));
                break;
            }
            case 7:  // cut the end
                // The new size is below the old one, so at least one byte goes and the input may
                // become empty.
                if (!in.empty()) in.resize(below(in.size()));
                break;
            default: {  // a 16-bit little-endian edge number
                if (in.size() < 2) break;
                static const uint16_t words[] = {0, 1, 2, 3, 9, 41, 45, 100, 101, 255, 256, 257, 258, 259,
                                                 0x7fff, 0x8000, 0xffff};
                const uint16_t w = words[below(sizeof words / sizeof words[0])];
                // Leaves room for the second byte: with 2 bytes the only start is 0. The word 258
                // (0x0102) is stored as 02 01.
                const size_t at = below(in.size() - 1);
                in[at] = static_cast<uint8_t>(w & 0xff);
                in[at + 1] = static_cast<uint8_t>(w >> 8);
            }
        }
        if (in.size() > MaxInputSize) in.resize(MaxInputSize);
    }
};

}  // namespace

int main(int argc, char** argv) {
    long runs = 2000;
    unsigned seed = 1;
    std::vector<Input> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // rfind from position 0 is a prefix test, and the 6 skips the prefix. Text that is not a
        // number gives 0 runs, so only the corpus is run.
        if (arg.rfind("-runs=", 0) == 0) {
            runs = std::atol(arg.c_str() + 6);
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = static_cast<unsigned>(std::strtoul(arg.c_str() + 6, nullptr, 10));
        } else if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(arg))
                if (e.is_regular_file()) files.push_back(e.path());
            // A directory is listed in no fixed order; sorting keeps the run numbers and the
            // mutator's picks repeatable.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(readFile(f));
        } else if (std::filesystem::is_regular_file(arg)) {
            corpus.push_back(readFile(arg));
        } else {
            std::fprintf(stderr, "replay: no corpus at %s\n", arg.c_str());
            return 2;
        }
    }
    // Picking an input to mutate needs at least one entry, so an empty one stands in.
    if (corpus.empty()) corpus.push_back({});
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, onCrash);

    const auto start = std::chrono::steady_clock::now();
    long index = 0;
    // The numbering carries on into the mutations: with 5 corpus inputs, the first mutation is run
    // 5.
    for (const Input& in : corpus) run(in, seed, index++);
    Mutator m{std::mt19937(seed), corpus};
    for (long r = 0; r < runs; ++r) {
        // A copy, so each mutation starts from an original input and changes do not build up
        // between runs.
        Input in = corpus[m.below(corpus.size())];
        const size_t changes = 1 + m.below(8);
        for (size_t c = 0; c < changes; ++c) m.mutateOnce(in);
        run(in, seed, index++);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("replay: %zu corpus inputs and %ld mutations (seed %u) in %.2f s, no crash\n",
                corpus.size(), runs, seed, seconds);
    return 0;
}
