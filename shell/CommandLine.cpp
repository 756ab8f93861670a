// The command line: the commands and options of quillon85 when it is given arguments, parsed
// with CLI11, and the exit status of each (0 done, 1 a file refused or not written, 2 usage).
#include "shell/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "print/PrintOrder.h"
#include "shell/Commands.h"
#include "shell/Startup.h"

#ifndef Q85_VERSION
#define Q85_VERSION "0"
#endif

namespace {

constexpr const char* Synopsis = R"(Commands:
  quillon85                          the full-screen program
  quillon85 totals FILE.R85... [--json]
  quillon85 show FILE.R85 [--form CODE[:COPY]] [--json]
  quillon85 show FILE.R85 --why CODE:COPY:FIELD [--json]
  quillon85 print FILE.R85... [--to TARGET] [--select N] [--underline Y|N] [--alternate Y|N]
  quillon85 check FILE.R85...
  quillon85 export FILE.R85 [-o OUT.json]
  quillon85 import IN.json NAME.R85 [--force]
  quillon85 COMMAND --help           the options of one command

Exit status: 0 when every file was handled, 1 when a file was refused or could not be
written, 2 for a usage error.)";

bool ParseOnly = false;

// Y or N, either case, as the upper-case letter.
char yesNo(const std::string& text) { return text.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))); }

}  // namespace

void commandLineParseOnly(bool only) { ParseOnly = only; }

int runCommandLine(int argc, char** argv) {
    CLI::App app{"Quillon 85 prepares a 1985 US individual income tax return. Without arguments it starts "
                 "the full-screen program; the commands work on saved returns without a terminal.",
                 "quillon85"};
    app.set_version_flag("--version", std::string("Quillon 85 ") + Q85_VERSION);
    app.require_subcommand(1);
    app.footer(Synopsis);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("quillon85: ") + e.what() + "\nRun with --help for more information.\n";
    });

    std::vector<std::string> files;
    std::string file, other;
    bool asJson = false, force = false;
    ShowOptions show;
    PrintOptions print;
    std::string underline, alternate;
    const auto yn = CLI::IsMember({"Y", "N"}, CLI::ignore_case);

    // Every command is named (the help lists them); only the one named gets its options, which
    // spares a command the cost of setting up all the others.
    CLI::App* totals = app.add_subcommand("totals", "Load and recalculate each return and print its totals line.");
    CLI::App* showCommandLine = app.add_subcommand("show", "The copies of a return and every line that holds a value.");
    CLI::App* printCommandLine = app.add_subcommand("print", "Print returns as menu choice 3 does, without page pauses.");
    CLI::App* check = app.add_subcommand("check", "Load each return and report those that fail.");
    CLI::App* exportCommandLine = app.add_subcommand("export", "The JSON form of a return.");
    CLI::App* importCommandLine = app.add_subcommand("import", "Build a return from its JSON form and save it.");
    const std::string named = argv[1];

    if (named == "totals") {
        totals->add_option("FILE", files, "saved returns (.R85)")->required();
        totals->add_flag("--json", asJson, "one JSON object per line");
    }
    if (named == "show") {
        showCommandLine->add_option("FILE", show.file, "a saved return (.R85)")->required();
        showCommandLine->add_option("--form", show.form, "only the copies of this form, or this copy of it")
            ->type_name("CODE[:COPY]");
        showCommandLine->add_option("--why", show.why, "why this line holds its value: the lines and rule it came from")
            ->type_name("CODE:COPY:FIELD")
            ->excludes("--form");
        showCommandLine->add_flag("--json", show.json, "one JSON object");
    }
    if (named == "print") {
        printCommandLine->add_option("FILE", print.files, "saved returns (.R85)")->required();
        printCommandLine->add_option("--to", print.target, "a file, |command or NAME.pdf (default: Q85_PRINTER, else PRN.TXT)")
            ->type_name("TARGET");
        printCommandLine->add_option("--select", print.selection, "1 entire return, 2 Form 1040, 3-16 one form, 17 all but the Form 1040")
            ->check(CLI::Range(1, MaxPrintSelection))
            ->type_name("N");
        printCommandLine->add_option("--underline", underline, "N underlines the marked lines")->check(yn)->type_name("Y|N");
        printCommandLine->add_option("--alternate", alternate, "N marks every second line")->check(yn)->type_name("Y|N");
    }
    if (named == "check") {
        check->add_option("FILE", files, "saved returns (.R85)")->required();
    }
    if (named == "export") {
        exportCommandLine->add_option("FILE", file, "a saved return (.R85)")->required();
        exportCommandLine->add_option("-o,--output", other, "write it to this file instead of standard output")
            ->type_name("OUT.json");
    }
    if (named == "import") {
        importCommandLine->add_option("IN", file, "the JSON form of a return")->required()->type_name("IN.json");
        importCommandLine->add_option("NAME", other, "the return file to write")->required()->type_name("NAME.R85");
        importCommandLine->add_flag("--force", force, "write over an existing file");
    }

    // A word that names no command would otherwise be reported as a missing command.
    bool known = argv[1][0] == '-';
    for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
        known = known || command->get_name() == argv[1];
    if (!known) {
        std::fprintf(stderr, "quillon85: %s: no such command\nRun with --help for more information.\n", argv[1]);
        return ExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? ExitOk : ExitUsage;
    }
    print.underline = yesNo(underline);
    print.alternate = yesNo(alternate);

    if (ParseOnly) return ExitOk;
    if (!startCommands()) return ExitFailed;
    if (totals->parsed()) return totalsCommand(files, asJson);
    if (check->parsed()) return checkCommand(files);
    if (showCommandLine->parsed()) return showCommand(show);
    if (printCommandLine->parsed()) return printCommand(print);
    if (exportCommandLine->parsed()) return exportCommand(file, other);
    return importCommand(file, other, force);
}
