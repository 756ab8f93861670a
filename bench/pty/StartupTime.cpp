// Times the program's start on a pseudo-terminal of 80x25 without a scripting language in the
// way: from just before fork to the main menu's text read back from the terminal, many runs.
//
//   q85_startup_time [--runs N] [--text TEXT] DATA-FOLDER PROGRAM [PROGRAM...]
//
// Each run gets a fresh copy of DATA-FOLDER as its current folder (made before the clock
// starts) and TERM=xterm-256color. Printed, each over N runs (default 200): the time to the
// text (default "Choice ==>"), from the fork and from the child's exec call, and the time of a
// start and immediate quit ("q" and Enter typed ahead, until the program has ended), median,
// mean and best; the CPU time of the start and quit. Then the same figures for the harness alone: /bin/cat writing the very bytes the
// program wrote up to its menu, so what the driver, fork, exec and the pty cost on their own
// shows beside the program's figure.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
    double toText = -1;  // ms from fork to the text read back; -1 when it never came
    double execToText = -1;  // ms from the child's exec call to the text read back
    double toExit = -1;  // ms from fork to the end of the program (quit runs)
    double cpu = 0;      // ms of user and system time of the program
    std::string output;  // what the program wrote
};

// Starts `argv` on a new pty in `folder`; with `typeAhead`, writes it to the terminal at once.
// Reads until `text` shows (and, for a quit, until the program ends), at most 10 s.
Run runOnce(const std::vector<std::string>& argv, const std::string& folder, const std::string& text,
            const char* typeAhead) {
    Run run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        perror("pty");
        std::exit(2);
    }
    const std::string slaveName = ptsname(master);
    const winsize size{25, 80, 0, 0};
    ioctl(master, TIOCSWINSZ, &size);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child notes the moment it calls exec here, where the parent can read it.
    static double* execAt = static_cast<double*>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *execAt = -1;
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int slave = open(slaveName.c_str(), O_RDWR);  // the controlling terminal
        if (slave < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        if (slave > 2) close(slave);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("Q85_PRINTER");
        *execAt = now();
        execv(args[0], args.data());
        _exit(127);
    }
    if (typeAhead) (void)!write(master, typeAhead, std::strlen(typeAhead));
    char buf[65536];
    bool ended = false;
    int status = 0;
    rusage usage{};
    const double limit = start + 10000;
    while (now() < limit) {
        pollfd p{master, POLLIN, 0};
        const int ready = poll(&p, 1, 50);
        if (ready > 0) {
            const ssize_t got = read(master, buf, sizeof buf);
            if (got > 0) {
                run.output.append(buf, static_cast<size_t>(got));
                if (run.toText < 0 && run.output.find(text) != std::string::npos) {
                    const double seen = now();
                    run.toText = seen - start;
                    if (*execAt >= 0) run.execToText = seen - *execAt;
                    if (!typeAhead) break;
                }
                continue;
            }
        }
        // A closed terminal (EIO) or nothing to read: has the program ended?
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            run.toExit = now() - start;
            ended = true;
            break;
        }
        if (ready > 0 && !typeAhead) break;  // the terminal closed before the text
    }
    if (!ended) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    run.cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    close(master);
    return run;
}

struct Figures {
    std::vector<double> values;
    void add(double v) {
        if (v >= 0) values.push_back(v);
    }
    void print(const char* what, size_t runs) {
        if (values.empty()) {
            std::printf("%-34s never (0 of %zu runs)\n", what, runs);
            return;
        }
        std::sort(values.begin(), values.end());
        double sum = 0;
        for (double v : values) sum += v;
        std::printf("%-34s median %6.2f ms  mean %6.2f ms  best %6.2f ms  (%zu of %zu runs)\n", what,
                    values[values.size() / 2], sum / values.size(), values.front(), values.size(), runs);
    }
};

std::string freshCopy(const fs::path& data, const fs::path& base, int n) {
    const fs::path folder = base / ("run" + std::to_string(n));
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder.string();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 200;
    std::string text = "Choice ==>";
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--text") == 0) text = argv[i + 1];
        else break;
    }
    if (argc - i < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--text TEXT] DATA-FOLDER PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const fs::path data = fs::absolute(argv[i]);
    std::vector<std::string> programs;
    for (int k = i + 1; k < argc; ++k) programs.push_back(fs::absolute(argv[k]).string());

    const char* tmp = std::getenv("TMPDIR");
    std::string baseName = std::string(tmp && *tmp ? tmp : "/tmp") + "/q85-startup-XXXXXX";
    if (!mkdtemp(baseName.data())) {
        perror("mkdtemp");
        return 2;
    }
    const fs::path base = baseName;

    // The programs take turns run by run, so that a change in the machine's load falls on all.
    struct Program {
        Figures toMenu, execToMenu, startQuit, cpu;
    };
    std::vector<Program> figures(programs.size());
    std::string menuBytes;
    int n = 0;
    for (int r = 0; r < runs; ++r)
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::string folder = freshCopy(data, base, n++);
            const Run run = runOnce({programs[p]}, folder, text, nullptr);
            figures[p].toMenu.add(run.toText);
            figures[p].execToMenu.add(run.execToText);
            if (menuBytes.empty() && run.toText >= 0) menuBytes = run.output;
            fs::remove_all(folder);
        }
    for (int r = 0; r < runs; ++r)
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::string folder = freshCopy(data, base, n++);
            const Run run = runOnce({programs[p]}, folder, text, "q\r");
            figures[p].startQuit.add(run.toExit);
            figures[p].cpu.add(run.cpu);
            fs::remove_all(folder);
        }
    double load[3] = {-1, -1, -1};
    getloadavg(load, 3);
    std::printf("on a pty of 80x25, %d runs each, load average %.2f %.2f %.2f\n", runs, load[0], load[1], load[2]);
    for (size_t p = 0; p < programs.size(); ++p) {
        std::printf("%s:\n", programs[p].c_str());
        figures[p].toMenu.print("  start-up to the main menu", runs);
        figures[p].execToMenu.print("  the same from the exec call", runs);
        figures[p].startQuit.print("  start and immediate quit", runs);
        figures[p].cpu.print("  CPU time of start and quit", runs);
    }

    if (!menuBytes.empty()) {
        // The harness alone: a trivial program printing what the program printed to its menu.
        const fs::path bytes = base / "menu-bytes";
        if (FILE* f = std::fopen(bytes.c_str(), "wb")) {
            std::fwrite(menuBytes.data(), 1, menuBytes.size(), f);
            std::fclose(f);
        }
        Figures catToText, catExecToText, catToExit;
        const std::vector<std::string> cat{"/bin/cat", bytes.string()};
        for (int r = 0; r < runs; ++r) {
            const Run run = runOnce(cat, base.string(), text, nullptr);
            catToText.add(run.toText);
            catExecToText.add(run.execToText);
        }
        for (int r = 0; r < runs; ++r) catToExit.add(runOnce(cat, base.string(), "\x01\x02", "q\r").toExit);
        std::printf("the harness alone (/bin/cat printing the same %zu bytes):\n", menuBytes.size());
        catToText.print("  to the same text", runs);
        catExecToText.print("  the same from the exec call", runs);
        catToExit.print("  to its end", runs);
    }
    fs::remove_all(base);
    return 0;
}
