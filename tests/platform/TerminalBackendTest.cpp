// The terminal backend on a real pseudo-terminal: what the terminal sends arrives as BIOS
// pairs, a too-small terminal gets a message and no keys, and a signal gives the terminal back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/BiosKeys.h"
#include "platform/Platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// A child process that runs the terminal backend on the slave side of a pty, draws a line and
// reports every key it reads as "ch scan" lines on a pipe; 'q' ends it.
class PtyProgram {
public:
    // `environment`: NAME=VALUE settings for the program besides TERM.
    explicit PtyProgram(std::vector<std::string> environment = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            close(fds[0]);
            setenv("TERM", "xterm-256color", 1);
            for (std::string& setting : environment) putenv(setting.data());
            runChild(fds[1]);
        }
        close(fds[1]);
        keys_ = fds[0];
        fcntl(master_, F_SETFL, O_NONBLOCK);
        fcntl(keys_, F_SETFL, O_NONBLOCK);
    }
    ~PtyProgram() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (keys_ >= 0) close(keys_);
    }

    bool started() const { return pid_ > 0; }
    int master() const { return master_; }
    pid_t pid() const { return pid_; }

    void send(const std::string& bytes) { (void)!write(master_, bytes.data(), bytes.size()); }

    // Waits until the child has reported a key (or `what` showed on screen); drains both.
    bool waitKey(std::string* line, double seconds = 10) {
        auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (Clock::now() < end) {
            size_t nl = reported_.find('\n');
            if (nl != std::string::npos) {
                *line = reported_.substr(0, nl);
                reported_.erase(0, nl + 1);
                return true;
            }
            pump(50);
        }
        return false;
    }
    bool waitScreen(const std::string& what, double seconds = 10) {
        auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (Clock::now() < end) {
            if (screen_.find(what) != std::string::npos) return true;
            pump(50);
        }
        return false;
    }
    // Waits until `what` shows in what the terminal was sent from `from` on.
    bool waitScreenAfter(const std::string& what, size_t from, double seconds = 10) {
        auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (Clock::now() < end) {
            if (screen_.find(what, from) != std::string::npos) return true;
            pump(50);
        }
        return false;
    }
    bool keyReported() {
        pump(0);
        return !reported_.empty();
    }
    int waitExit(double seconds = 10) {
        auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        int status = 0;
        while (Clock::now() < end) {
            pump(20);
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return status;
            }
        }
        return -1;
    }
    const std::string& screen() const { return screen_; }
    void clearScreenLog() { screen_.clear(); }

private:
    [[noreturn]] static void runChild(int report) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (!useTerminalBackend()) _exit(2);
        for (const char* p = "HELLO"; *p; ++p) videoPut(0, static_cast<int>(p - "HELLO"), *p, 0x1F);
        videoPut(1, 0, 0xC4, 7);
        videoSetCursor(5, 10);
        videoFlush();
        for (;;) {
            BiosKey k = kbdRead();
            char text[32];
            int n = std::snprintf(text, sizeof text, "%d %d\n", k.ch, k.scan);
            (void)!write(report, text, static_cast<size_t>(n));
            if (k.ch == 'q') break;
            // The key shown in the look of the last cell drawn: no colours need to be sent.
            videoPut(2, 0, k.ch, 7);
            videoFlush();
        }
        shutdownBackend();
        _exit(0);
    }
    void pump(int waitMs) {
        // Waits until either side has something or the time is up, then empties both whichever one
        // woke it. A failed read, as after the child has gone, simply ends its loop.
        pollfd p[2] = {{master_, POLLIN, 0}, {keys_, POLLIN, 0}};
        poll(p, 2, waitMs);
        char buf[4096];
        ssize_t n;
        while ((n = read(master_, buf, sizeof buf)) > 0) screen_.append(buf, static_cast<size_t>(n));
        while ((n = read(keys_, buf, sizeof buf)) > 0) reported_.append(buf, static_cast<size_t>(n));
    }

    pid_t pid_ = -1;
    int master_ = -1, keys_ = -1;
    bool reaped_ = false;
    std::string screen_, reported_;
};

// Must match the text that runChild() writes for a key, without the newline that waitKey() cuts
// off.
std::string pair(BiosKey k) { return std::to_string(k.ch) + " " + std::to_string(k.scan); }

TEST(TerminalBackend, WhatTheTerminalSendsArrivesAsBiosKeys) {
    PtyProgram program;
    ASSERT_TRUE(program.started());
    // HELLO shows that the backend is running; bytes sent earlier could arrive before it has set
    // the terminal's mode.
    ASSERT_TRUE(program.waitScreen("HELLO")) << program.screen();
    // The PC's horizontal line: its Unicode glyph, or the terminal's line-drawing set.
    EXPECT_TRUE(program.waitScreen("\xE2\x94\x80", 2) || program.waitScreen("\033(0", 2));
    struct Case {
        const char* bytes;
        BiosKey key;
    };
    // An octal escape takes at most three digits, so "\0331" is Esc followed by '1', which is
    // Alt-1 and gives F1. A lone "\033" must still come through as Esc. Ctrl-C and Ctrl-Z are
    // expected as characters 3 and 26, not as signals.
    const Case cases[] = {
        {"\033OP", biosF(1)},          {"\033[21~", biosF(10)},      {"\033[1;3P", biosAltF(1)},
        {"\0331", biosF(1)},           {"\0330", biosF(10)},         {"\0335", biosF(5)},
        {"\033[1;5C", BiosCtrlRight},  {"\033[1;5D", BiosCtrlLeft},  {"\033[1;5H", BiosCtrlHome},
        {"\033[1;5F", BiosCtrlEnd},    {"\033OA", BiosUp},           {"\033[B", BiosDown},
        {"\033OH", BiosHome},          {"\033[4~", BiosEnd},         {"\033[5~", BiosPgUp},
        {"\033[6~", BiosPgDn},         {"\033[2~", BiosIns},         {"\033[3~", BiosDel},
        {"\033[Z", BiosShiftTab},      {"\t", BiosTab},              {"\r", BiosEnter},
        {"\177", BiosBackspace},       {"\033", BiosEsc},            {"a", biosChar('a')},
        {"$", biosChar('$')},          {"\003", biosChar(3)},       {"\032", biosChar(26)},
    };
    for (const Case& c : cases) {
        // Each key is awaited before the next is sent; otherwise the lone Esc would run into the
        // bytes after it and be read as an Alt key.
        program.send(c.bytes);
        std::string line;
        // The message skips a leading Esc byte, so a failure prints readable text instead of
        // steering the reader's terminal.
        ASSERT_TRUE(program.waitKey(&line)) << "no key for " << (c.bytes + (c.bytes[0] == 27));
        EXPECT_EQ(line, pair(c.key)) << "sent " << (c.bytes + (c.bytes[0] == 27));
    }
    program.send("q");
    int status = program.waitExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(TerminalBackend, TheFirstScreenIsClearedOnceAndOnlyItsNonBlankCellsAreSent) {
    // xterm erases with the current background: cleared in white on black, the blank rows
    // need nothing more, and no blank screen goes before the first one.
    PtyProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitScreen("HELLO")) << program.screen();
    ASSERT_TRUE(program.waitScreen("\xE2\x94\x80", 2)) << program.screen();
    const std::string& shown = program.screen();
    EXPECT_EQ(count(shown, "\033[2J"), 1u) << shown;
    EXPECT_EQ(count(shown, "\033[K"), 0u) << shown;
    const size_t clear = shown.find("\033[2J");
    EXPECT_LT(shown.rfind("\033[40m", clear), clear) << "cleared on black: " << shown;
    EXPECT_LT(clear, shown.find("HELLO"));
    program.send("q");
    program.waitExit();
}

// The colours the terminal writes in at `at` of what it was sent, as the SGR sequences before
// it left them: "fg/bg", with the defaults as "39/49".
std::string coloursAt(const std::string& sent, size_t at) {
    int fg = 39, bg = 49;
    for (size_t p = sent.find("\033["); p < at; p = sent.find("\033[", p + 1)) {
        size_t end = p + 2;
        while (end < sent.size() && (std::isdigit(static_cast<unsigned char>(sent[end])) || sent[end] == ';')) ++end;
        if (end >= at || sent[end] != 'm') continue;
        const std::string params = sent.substr(p + 2, end - p - 2);
        size_t from = 0;
        do {
            const size_t semi = params.find(';', from);
            const std::string part = params.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
            const int v = part.empty() ? 0 : std::stoi(part);
            if (v == 0) fg = 39, bg = 49;
            else if (v == 39 || (v >= 30 && v <= 37) || (v >= 90 && v <= 97)) fg = v;
            else if (v == 49 || (v >= 40 && v <= 47) || (v >= 100 && v <= 107)) bg = v;
            from = semi == std::string::npos ? semi : semi + 1;
        } while (from != std::string::npos);
    }
    return std::to_string(fg) + "/" + std::to_string(bg);
}

TEST(TerminalBackend, ABeepLeavesTheColoursOfTheNextCellsAlone) {
    // A character the PC lacks is refused with a beep; the key after it is drawn in the look
    // of the cell before it, so nothing but the character is sent for it.
    PtyProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitScreen("HELLO")) << program.screen();
    program.send("\xE2\x82\xAC");  // the euro sign
    program.send("x");
    std::string line;
    ASSERT_TRUE(program.waitKey(&line));
    EXPECT_EQ(line, pair(biosChar('x')));
    const size_t bell = program.screen().rfind('\a');
    ASSERT_NE(bell, std::string::npos) << "refused with a beep";
    ASSERT_TRUE(program.waitScreenAfter("x", bell)) << program.screen();
    const std::string& sent = program.screen();
    const size_t key = sent.find('x', bell);
    EXPECT_EQ(coloursAt(sent, key), "37/40") << sent.substr(bell);
    program.send("q");
    program.waitExit();
}

TEST(TerminalBackend, SequencesOfKeysAndReportsTheProgramHasNoUseForAreNoKeys) {
    // ncurses reads them differently by the terminal: xterm's mouse reports begin with its
    // kmous "ESC [ <", screen's and the console's with "ESC [ M", and the console has F16 for
    // ESC [ 29 ~. These three entries come with every ncurses.
    for (const char* terminal : {"TERM=xterm-256color", "TERM=screen", "TERM=linux"}) {
        PtyProgram program({terminal});
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(program.waitScreen("HELLO")) << terminal;
        // Each stray sequence, then a key: only the key arrives (Esc would leave a menu).
        const char* strays[] = {
            "\033[E",     "\033OE",  "\033[G",    "\033[29~",    "\033[25~",      "\033[1;2P",
            "\033[24;2~", "\033[I",  "\033[O",    "\033[M !!",   "\033[<0;10;5M", "\033[<0;10;5m",
            "\033[200~",  "\033[201~", "\033[97;5u",
        };
        for (const char* stray : strays) {
            program.send(std::string(stray) + "a");
            std::string line;
            ASSERT_TRUE(program.waitKey(&line)) << terminal << ": no key after " << (stray + 1);
            EXPECT_EQ(line, pair(biosChar('a'))) << terminal << ": sent " << (stray + 1);
        }
        // A lone Esc is still Esc, and Esc then y typed quickly are the two keys.
        program.send("\033");
        std::string line;
        ASSERT_TRUE(program.waitKey(&line));
        EXPECT_EQ(line, pair(BiosEsc)) << terminal;
        program.send("\033y");
        ASSERT_TRUE(program.waitKey(&line));
        EXPECT_EQ(line, pair(BiosEsc)) << terminal;
        ASSERT_TRUE(program.waitKey(&line));
        EXPECT_EQ(line, pair(biosChar('y'))) << terminal;
        program.send("q");
        program.waitExit();
    }
}

TEST(TerminalBackend, TheSizeIsTheTerminalsNotLinesAndColumnsLeftInTheEnvironment) {
    PtyProgram program({"LINES=24", "COLUMNS=80"});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitScreen("HELLO")) << program.screen();
    EXPECT_EQ(program.screen().find("needs a terminal"), std::string::npos);
    program.send("b");
    std::string line;
    ASSERT_TRUE(program.waitKey(&line));
    EXPECT_EQ(line, pair(biosChar('b')));
    program.send("q");
    program.waitExit();
}

TEST(TerminalBackend, TooSmallTerminalShowsWhyAndTakesNoKeysUntilLargeAgain) {
    PtyProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitScreen("HELLO"));
    winsize small{};
    small.ws_row = 20;
    small.ws_col = 60;
    // Setting the size on the master makes the kernel send SIGWINCH to the program on the other
    // side.
    ioctl(program.master(), TIOCSWINSZ, &small);
    ASSERT_TRUE(program.waitScreen("needs a terminal of at least 80x25")) << program.screen();
    program.send("x");
    std::string line;
    EXPECT_FALSE(program.waitKey(&line, 0.5));
    // The first HELLO is still in the log and would satisfy the wait below at once. Once it is
    // cleared, only a redraw can.
    program.clearScreenLog();
    winsize large{};
    large.ws_row = 30;
    large.ws_col = 100;
    ioctl(program.master(), TIOCSWINSZ, &large);
    ASSERT_TRUE(program.waitScreen("HELLO")) << "redrawn when large again";
    program.send("b");
    ASSERT_TRUE(program.waitKey(&line));
    // Getting 'b' here shows that the 'x' typed while the terminal was too small was dropped, not
    // held back for later.
    EXPECT_EQ(line, pair(biosChar('b')));
    program.send("q");
    program.waitExit();
}

TEST(TerminalBackend, SignalsAndCrashesGiveTheTerminalBack) {
    // Each signal ends its program, so each needs a new one. The list mixes requests to stop with
    // crashes, which must restore the terminal just the same.
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT}) {
        PtyProgram program;
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(program.waitScreen("HELLO"));
        // Both sides of a pseudo-terminal share one set of modes, so the parent can read on the
        // master what the child has set.
        termios mode{};
        ASSERT_EQ(tcgetattr(program.master(), &mode), 0);
        // Line mode has to be off at this point, or finding it on after the signal would prove
        // nothing.
        EXPECT_FALSE(mode.c_lflag & ICANON) << "the program has the terminal in its own mode";
        kill(program.pid(), sig);
        int status = program.waitExit();
        // The child must still die of the signal itself, so that whoever started it sees the true
        // cause and not an ordinary exit.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "signal " << sig;
        ASSERT_EQ(tcgetattr(program.master(), &mode), 0);
        EXPECT_TRUE(mode.c_lflag & ICANON) << "signal " << sig;
        EXPECT_TRUE(mode.c_lflag & ECHO) << "signal " << sig;
        // This sequence switches an xterm back from the alternate screen, which brings back what
        // the user had before the program started.
        EXPECT_NE(program.screen().find("\033[?1049l"), std::string::npos) << "left the alternate screen";
    }
}

}  // namespace
