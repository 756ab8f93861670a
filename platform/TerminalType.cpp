// The check that the terminal named by TERM can address the cursor, kept apart from the
// ncurses screen code because the terminfo header defines names that would clash there.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/Backend.h"

bool terminalCanAddressCursor() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
    const char* move = tigetstr(const_cast<char*>("cup"));
    const bool able = move != nullptr && move != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    return able;
}
