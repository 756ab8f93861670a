// The command line: the commands and options of quillon85 when it is given arguments, parsed
// with CLI11, and the exit status of each (0 done, 1 a file refused or not written, 2 usage).
#include "shell/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "print/PrintOrder.h"
#include "shell/CommandOutput.h"
#include "shell/Commands.h"
#include "shell/FieldsCommand.h"
#include "shell/ReviewCommand.h"
#include "shell/Startup.h"
#include "shell/TaxsimCommand.h"

#ifndef Q85_VERSION
// Fallback when the build defines no version. The value has to be a string literal, because
// VersionText joins it to its neighbours at compile time.
#define Q85_VERSION "0"
#endif

namespace {

// Shared by every wrapping in the help: a full line may take 80 characters, a description beside
// an option 80 less the option column.
constexpr size_t HelpColumns = 80;

// The footer of the main help. It is plain text that nothing checks against the parser, so a
// change to CommandNames or to an option in parseAndRun has to be made here too.
constexpr const char* Synopsis = R"(Commands:
  quillon85                          the full-screen program
  quillon85 totals FILE.R85... [--json]
  quillon85 show FILE.R85 [--form CODE[:COPY]] [--json]
  quillon85 show FILE.R85 --why CODE:COPY:FIELD [--json]
  quillon85 print FILE.R85... [--to TARGET] [--force] [--select N]
                  [--underline Y|N] [--alternate Y|N] [--encoding utf-8|cp437]
  quillon85 check FILE.R85... [--json]
  quillon85 check --review FILE.R85... [--json] [--strict]
  quillon85 export FILE.R85 [-o OUT.json] [--force]
  quillon85 import IN.json NAME.R85 [--force]
  quillon85 fields [FORM] [--json]
  quillon85 taxsim [IN.csv|-] [-o OUT.csv|-] [--lines FORM:FIELD,...] [--jobs N]
                   [--names NAME,...] [--no-header]
  quillon85 COMMAND --help           the options of one command

A FILE of - is standard input; -o - and --to - write to standard output.
--data DIR (or Q85_DATA) names the folder of the screen and print files.

Exit status: 0 when every file was handled, 1 when a file was refused or could
not be written, 2 for a usage error.)";

constexpr const char* VersionText = "quillon85 (Quillon 85) " Q85_VERSION R"(
Copyright (C) 2026 The Quillon 85 authors.
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.)";

// Set through commandLineParseOnly and read by parseAndRun after a successful parse; it holds for
// the whole process until it is set again.
bool ParseOnly = false;

// The commands in the order the help lists them.
struct CommandName {
    const char* name;
    const char* description;
};
// parseAndRun tests the command word against this table and takes the descriptions from it. The
// help shows commands in the order in which parseAndRun adds them, so the two orders are kept
// alike.
constexpr CommandName CommandNames[] = {
    {"totals", "Load and recalculate each return and print its totals line."},
    {"show", "The copies of a return and every line that holds a value."},
    {"print", "Print returns as menu choice 3 does, without page pauses."},
    {"check", "Load each return and report those that fail."},
    {"export", "The JSON form of a return."},
    {"import", "Build a return from its JSON form and save it."},
    {"taxsim", "1985 taxes of households given as TAXSIM CSV records."},
    {"fields", "Every field of a form (or of every form): index, name, line, caption, type."},
};

// Y or N, either case, as the upper-case letter.
char yesNo(const std::string& text) { return text.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))); }

// The text broken at blanks into lines of at most `width` characters.
std::string wrapped(const std::string& text, size_t width) {
    // `line` is the line being filled and `out` holds the finished ones, each with its line feed;
    // the last line gets none.
    std::string out, line;
    size_t start = 0;
    // The test is <= so that an empty text, or the empty word after a final blank, still gets its
    // pass; the pass that reaches the end sets start to size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 counts the joining blank. With width 10, "aaaa bbbbb" fits exactly (4 + 1 + 5),
        // and a following "cc" would make 13 and starts a new line. A word longer than the width
        // is never cut: on an empty line the test is skipped and the word stands alone.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

// The help of CLI11 with each description wrapped beside its option so that no line passes
// the 80th column.
class WrappingFormatter : public CLI::Formatter {
public:
    // 28 columns for the option names leave 80 - 28 = 52 for the descriptions.
    WrappingFormatter() { column_width(28); }
    std::string make_option_desc(const CLI::Option* opt) const override {
        return wrapped(CLI::Formatter::make_option_desc(opt), HelpColumns - get_column_width());
    }
    std::string make_subcommand(const CLI::App* sub) const override {
        std::stringstream out;
        // The description is wrapped before format_help lays it out, which sets its further lines
        // under the description column.
        CLI::detail::format_help(out, sub->get_display_name(true),
                                 wrapped(sub->get_description(), HelpColumns - get_column_width()), get_column_width());
        return out.str();
    }
    std::string make_description(const CLI::App* app) const override {
        return wrapped(app->get_description(), HelpColumns) + "\n\n";
    }
};

// "quillon85: unknown option --colour": what a word that no command or option names gets.
int unknownOption(const std::string& word) {
    // Worded like the failure message set in parseAndRun, so an option reads the same whether it
    // is caught before the parse or by it.
    std::fprintf(stderr, "quillon85: unknown option %s\nRun with --help for more information.\n", word.c_str());
    return ExitUsage;
}

// What CLI11 says for a parse that ends the program (help, version, a usage error), its help
// and version written as every other output is.
int exitWith(const CLI::App& app, const CLI::ParseError& e) {
    std::ostringstream out, err;
    // CLI11 returns 0 for help and version and a code of its own for each kind of error; the
    // return below folds all of those codes into the usage status.
    const int status = app.exit(e, out, err);
    // Going through writeOut lets finishOutput see a failed write of the help and turn the status
    // into 1.
    writeOut(out.str());
    std::fputs(err.str().c_str(), stderr);
    return status == 0 ? ExitOk : ExitUsage;
}

// Finds the command word, builds the parser for that command alone, parses, then starts up and
// runs it. CLI11 keeps references to the variables the options are bound to, so these are declared
// here and outlive the parse.
int parseAndRun(int argc, char** argv) {
    CLI::App app{"Quillon 85 prepares a 1985 US individual income tax return. Without arguments it starts "
                 "the full-screen program; the commands work on saved returns without a terminal.",
                 "quillon85"};
    // The formatter, fallthrough and footer are set before any command is added, because a CLI11
    // subcommand copies them from its parent when it is created.
    app.formatter(std::make_shared<WrappingFormatter>());
    app.set_version_flag("-V,--version", VersionText);
    app.require_subcommand(1);
    // Lets a command pass on an option it does not know, so --data may also follow the command:
    // totals A.R85 --data DIR.
    app.fallthrough();
    app.footer(Synopsis);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("quillon85: ") + e.what() + "\nRun with --help for more information.\n";
    });
    std::string dataFolder;
    app.add_option("--data", dataFolder, "the folder of the screen and print files (else Q85_DATA)")->type_name("DIR");

    std::vector<std::string> files;
    // Shared between commands, since one call runs only one: `file` is the input of export and
    // import but the form code of fields, and `other` is the file export or import writes.
    std::string file, other;
    bool asJson = false, force = false, review = false;
    ReviewOptions reviewOptions;
    ShowOptions show;
    PrintOptions print;
    std::string underline, alternate;

    // The command is the first word that is not a global option or its value.
    int first = 1;
    // Index 6 is the character after "--data": '=' means the value is in the same word, otherwise
    // the next word is the value. For --data DIR totals, first goes from 1 to 3. A final --data
    // without a value carries first past argc, hence the test on the next line.
    while (first < argc && (std::strcmp(argv[first], "--data") == 0 || std::strncmp(argv[first], "--data=", 7) == 0))
        first += argv[first][6] == '=' ? 1 : 2;
    const std::string named = first < argc ? argv[first] : "";

    // The help lists every command; any other call sets up only the command it names, which
    // spares it the cost of building the parsers of all the others.
    const bool listsCommands = named.empty() || named[0] == '-';
    bool known = listsCommands;
    for (const CommandName& command : CommandNames) known = known || named == command.name;
    if (!known) {
        std::fprintf(stderr, "quillon85: %s: no such command\nRun with --help for more information.\n", named.c_str());
        return ExitUsage;
    }
    // Adds a command to the parser and returns it, or returns null when the call names a different
    // one. The name must be in CommandNames, as the search below stops only at a match.
    const auto command = [&](const char* name) -> CLI::App* {
        if (!listsCommands && named != name) return nullptr;
        const CommandName* entry = CommandNames;
        while (std::strcmp(entry->name, name) != 0) ++entry;
        CLI::App* sub = app.add_subcommand(entry->name, entry->description);
        // Drops the footer copied from the main app, so the help of one command does not repeat
        // the whole synopsis.
        sub->footer("");
        return sub;
    };
    CLI::App* totals = command("totals");
    CLI::App* showCommandLine = command("show");
    CLI::App* printCommandLine = command("print");
    CLI::App* check = command("check");
    CLI::App* exportCommandLine = command("export");
    CLI::App* importCommandLine = command("import");
    CLI::App* taxsimCommandLine = command("taxsim");
    TaxsimOptions taxsim;
    CLI::App* fieldsCommandLine = command("fields");

    // In this block and those like it the pointer is not null, because `named` equals the
    // command's name. When all commands are listed, `named` is empty or starts with '-', so no
    // block runs and the commands carry only their descriptions.
    if (named == "totals") {
        totals->add_option("FILE", files, "saved returns (.R85; - standard input)")->required();
        totals->add_flag("--json", asJson, "one JSON object per line");
    }
    if (named == "show") {
        showCommandLine->add_option("FILE", show.file, "a saved return (.R85; - standard input)")->required();
        showCommandLine->add_option("--form", show.form, "only the copies of this form, or this copy of it")
            ->type_name("CODE[:COPY]");
        // excludes looks up --form by name at once, so --form has to be added first.
        showCommandLine->add_option("--why", show.why, "why this line holds its value: the lines and rule it came from")
            ->type_name("CODE:COPY:FIELD")
            ->excludes("--form");
        showCommandLine->add_flag("--json", show.json, "one JSON object");
    }
    if (named == "print") {
        const auto yn = CLI::IsMember({"Y", "N"}, CLI::ignore_case);
        printCommandLine->add_option("FILE", print.files, "saved returns (.R85; - standard input)")->required();
        printCommandLine->add_option("--to", print.target,
                                     "a file, - standard output, |command or NAME.pdf (default: Q85_PRINTER, else PRN.TXT)")
            ->type_name("TARGET");
        printCommandLine->add_flag("--force", print.force, "write over a file --to names");
        // The numbers in the help text are written by hand, while the upper limit comes from
        // ReviewSelection; keep them in step.
        printCommandLine->add_option("--select", print.selection, "1 entire return, 2 Form 1040, 3-16 one form, 17 all but the Form 1040, 18 the review")
            ->check(CLI::Range(1, ReviewSelection))
            ->type_name("N");
        // Read as text and turned into a letter after the parse, where an option not given becomes
        // 0 and so differs from both Y and N.
        printCommandLine->add_option("--underline", underline, "N underlines the marked lines")->check(yn)->type_name("Y|N");
        printCommandLine->add_option("--alternate", alternate, "N marks every second line")->check(yn)->type_name("Y|N");
        // With ignore_case, IsMember replaces the value by the spelling in its list, so CP437
        // arrives as cp437.
        printCommandLine->add_option("--encoding", print.encoding,
                                     "utf-8 text with line feeds (the default), or cp437: the printer's own bytes with CR LF")
            ->check(CLI::IsMember({"utf-8", "cp437"}, CLI::ignore_case))
            ->type_name("ENC");
    }
    if (named == "check") {
        check->add_option("FILE", files, "saved returns (.R85; - standard input)")->required();
        check->add_flag("--review", review, "list what to check in each return before it is filed");
        check->add_flag("--json", asJson, "one JSON object per file: file, status, reason (with --review: its findings)");
        // needs looks up --review by name, so that flag has to be added before this one.
        check->add_flag("--strict", reviewOptions.strict, "with --review: status 1 when a finding may change the tax")
            ->needs("--review");
    }
    if (named == "export") {
        exportCommandLine->add_option("FILE", file, "a saved return (.R85; - standard input)")->required();
        exportCommandLine->add_option("-o,--output", other, "write it to this new file (- standard output, the default)")
            ->type_name("OUT.json");
        exportCommandLine->add_flag("--force", force, "write over an existing file");
    }
    if (named == "import") {
        // Positional arguments are filled in the order they are added: IN first, then NAME.
        importCommandLine->add_option("IN", file, "the JSON form of a return (- standard input)")->required()->type_name("IN.json");
        importCommandLine->add_option("NAME", other, "the return file to write")->required()->type_name("NAME.R85");
        importCommandLine->add_flag("--force", force, "write over an existing file");
    }

    if (named == "fields") {
        fieldsCommandLine->add_option("FORM", file, "a form code (1040, A, WS10 ...); none: every form");
        fieldsCommandLine->add_flag("--json", asJson, "one JSON object a field");
    }
    if (named == "taxsim") {
        taxsimCommandLine->add_option("IN", taxsim.input, "the records (CSV with a header row); - or none: standard input")
            ->type_name("IN.csv");
        taxsimCommandLine->add_option("-o,--output", taxsim.output, "write the results to this file instead of standard output")
            ->type_name("OUT.csv");
        taxsimCommandLine->add_option("--lines", taxsim.lines, "further columns: form fields by index, name or line (1040:79, 1040:line37, sch_c::GrossReceipts)")
            ->type_name("FORM:FIELD,...");
        taxsimCommandLine->add_option("--names", taxsim.names, "the input has no header row: these are its columns")
            ->type_name("NAME,...");
        taxsimCommandLine->add_flag("--no-header", taxsim.noHeader, "write no header row");
        taxsimCommandLine->add_option("--jobs", taxsim.jobs, "compute on N worker threads")
            ->check(CLI::Range(1, 256))
            ->type_name("N");
    }

    // --data has been skipped by now, so only help and version may stand where the command
    // belongs. Any other option is named in the message here, before the parser could complain of
    // a missing command instead.
    if (!named.empty() && named[0] == '-' && named != "-h" && named != "--help" && named != "-V" && named != "--version")
        return unknownOption(named);
    try {
        // Fills the bound variables. Help and version also leave by an exception, and ExtrasError
        // is caught ahead of ParseError because it derives from it.
        app.parse(argc, argv);
    } catch (const CLI::ExtrasError& e) {
        // "The following argument was not expected: --colour": an option is named as such.
        const std::string text = e.what();
        const size_t colon = text.find(": ");
        const std::string extra = colon == std::string::npos ? "" : text.substr(colon + 2);
        // Several unexpected words come joined by blanks, and a lone "-" means standard input;
        // both get CLI11's own message.
        if (!extra.empty() && extra[0] == '-' && extra.size() > 1 && extra.find(' ') == std::string::npos)
            return unknownOption(extra);
        return exitWith(app, e);
    } catch (const CLI::ParseError& e) {
        return exitWith(app, e);
    }
    print.underline = yesNo(underline);
    print.alternate = yesNo(alternate);
    // The 1 replaces a Q85_DATA already in the environment, so the option wins; it is set before
    // startCommands and the command run.
    if (!dataFolder.empty()) setenv("Q85_DATA", dataFolder.c_str(), 1);

    if (ParseOnly) return ExitOk;
    if (!startCommands()) return ExitFailed;
    // A command that was not set up is null, so the pointer is tested before parsed().
    const auto ran = [](const CLI::App* sub) { return sub != nullptr && sub->parsed(); };
    if (ran(totals)) return totalsCommand(files, asJson);
    // Has to come before the plain check below, which would otherwise take the call and ignore
    // --review.
    if (ran(check) && review) {
        reviewOptions.json = asJson;
        return reviewCommand(files, reviewOptions);
    }
    if (ran(check)) return checkCommand(files, asJson);
    if (ran(showCommandLine)) return showCommand(show);
    if (ran(printCommandLine)) return printCommand(print);
    if (ran(exportCommandLine)) return exportCommand(file, other, force);
    if (ran(taxsimCommandLine)) return taxsimCommand(taxsim);
    if (ran(fieldsCommandLine)) return fieldsCommand(file, asJson);
    // Only import is left: an unknown command was refused above, and require_subcommand lets no
    // parse succeed without a command.
    return importCommand(file, other, force);
}

}  // namespace

void commandLineParseOnly(bool only) { ParseOnly = only; }

bool takeDataOption(int argc, char** argv) {
    std::string folder;
    // The exact argument counts make any further word, such as a command, give false and leave the
    // environment untouched.
    if (argc == 3 && std::strcmp(argv[1], "--data") == 0)
        folder = argv[2];
    else if (argc == 2 && std::strncmp(argv[1], "--data=", 7) == 0)
        folder = argv[1] + 7;
    // Reached with an empty folder for --data= or --data "" as well as for other arguments;
    // Q85_DATA is not set to an empty name.
    if (folder.empty()) return false;
    setenv("Q85_DATA", folder.c_str(), 1);
    return true;
}

int runCommandLine(int argc, char** argv) {
    // A temporary file of the command goes when a signal ends it; a later command removes
    // what a killed one (kill -9) left.
    hostRemoveTemporaryOnSignals();
    // finishOutput runs after every outcome, usage errors included, and turns even a 0 into 1 when
    // standard output could not be written.
    return finishOutput(parseAndRun(argc, argv));
}
