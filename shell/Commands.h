// The commands of the command line on saved returns named by host paths: totals, show, print,
// check, export and import, each returning the exit status of the program.
#pragma once

#include <string>
#include <vector>

constexpr int ExitUsage = 2;

// Start-up without a screen: settings, text pools, the menu and form screens, the binding,
// and a private work file. False after saying on standard error why it could not start.
bool startCommands();

int totalsCommand(const std::vector<std::string>& files, bool json);
// Loads each file; with `json` one object a line for every file: {"file", "status": "ok" or
// "refused", "reason"}, else a message for each file refused.
int checkCommand(const std::vector<std::string>& files, bool json);
// Loads the saved return at a host path ("-" standard input) as menu choice 2 does,
// recalculated, with its header texts as the return's; false after saying on standard error why
// it could not.
bool loadCommandFile(const std::string& path);

struct ShowOptions {
    std::string file;
    std::string form;  // "" every copy; "CODE" or "CODE:COPY"
    std::string why;   // "" none; "CODE:COPY:FIELD": why that line holds its value
    bool json = false;
};
int showCommand(const ShowOptions& options);

struct PrintOptions {
    std::vector<std::string> files;
    std::string target;  // "" the printer of the settings
    int selection = 1;
    char underline = 0;  // 'Y' or 'N'; 0 keeps the setting
    char alternate = 0;
    std::string encoding;  // "" the setting of Q85_PRINTER_ENCODING; "utf-8" or "cp437"
    bool force = false;    // a file --to names may be written over
};
int printCommand(const PrintOptions& options);

int exportCommand(const std::string& file, const std::string& output, bool force);
int importCommand(const std::string& input, const std::string& file, bool force);
