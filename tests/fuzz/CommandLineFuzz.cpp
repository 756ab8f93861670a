// Fuzz target of the argument parsing: the input, cut at its NUL bytes, is the argument list
// after "quillon85". The parse stops before anything runs, so no file is read or written; it
// must end in "done" or "usage" without an exception escaping, whatever the words are.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "shell/CommandLine.h"

namespace {

// What the parse says on its two streams goes nowhere: a long run would fill its log with help.
class Silence {
public:
    Silence() : out_(std::cout.rdbuf(&sink_)), err_(std::cerr.rdbuf(&sink_)), cOut_(stdout), cErr_(stderr) {
        stdout = nullFile();
        stderr = nullFile();
    }
    ~Silence() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
        stdout = cOut_;
        stderr = cErr_;
    }

private:
    static FILE* nullFile() {
        static FILE* file = std::fopen("/dev/null", "w");
        if (!file) fuzzFault("no /dev/null");
        return file;
    }
    std::stringbuf sink_;
    std::streambuf* out_;
    std::streambuf* err_;
    FILE* cOut_;
    FILE* cErr_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    commandLineParseOnly(true);
    std::vector<std::string> words{"quillon85"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 24; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);  // the command line has at least one argument here
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int status;
    {
        Silence quiet;
        status = runCommandLine(static_cast<int>(words.size()), argv.data());
    }
    if (status != 0 && status != 2) fuzzFault("a parse that ended neither done nor as a usage error");
    return 0;
}
