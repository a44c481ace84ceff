#pragma once
// The command line of one tamsu-cli subcommand: its options, their parsing, its usage text,
// and the output rule shared by every subcommand: one line per result field, the field's
// name, a tab, and exactly the text the window would show.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace cli {

struct Option {
    std::string name;       // without the leading "--"
    std::string valueName;  // empty for a flag
    std::string help;
    std::string defaultValue;  // what Value() gives when the option is absent
    // The values the option takes when they are fixed: its "choices" in commands.json, or the
    // alternatives its value name spells out ("equal-angle|equal-area"), when none of them is a
    // placeholder in capitals ("FILE.json|NAME|auto" has no fixed choices); empty otherwise.
    std::vector<std::string> choices;
};

// A subcommand as commands.json describes it.
struct CommandSpec {
    std::string name;
    std::string summary;      // the line that 'tamsu-cli --help' gives it
    std::string help;         // what 'tamsu-cli NAME --help' tells before the options
    std::string positionals;  // for the usage line, e.g. "RAW..."; empty when none are taken
    std::vector<Option> options;
};

// The specs of commands.json, built into the program, in the order 'tamsu-cli --help' lists
// them. A command's "sharedOptions" names a group of options put after its own. An option's
// help may say {input} for the command's InputName. Fails only when the built-in file is not
// valid JSON.
numtext::Result<std::vector<CommandSpec>> LoadCommandSpecs();
// The same from the text of a commands.json, for the tools that make the manual page and the
// shell completion at the build.
numtext::Result<std::vector<CommandSpec>> ParseCommandSpecs(std::string_view json);

// What the command's messages call its input files: its positionals without the dots, "RAW"
// for "RAW...".
std::string InputName(const CommandSpec& spec);

class Arguments {
public:
    bool Has(std::string_view name) const;
    // The option's value, or its default when absent.
    std::string Value(std::string_view name) const;
    // Every value given to a repeatable option, in order.
    std::vector<std::string> Values(std::string_view name) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

private:
    friend std::optional<Arguments> ParseArguments(const CommandSpec&, std::span<const std::string>,
                                                   int&);
    const CommandSpec* spec_ = nullptr;
    std::vector<std::pair<std::string, std::string>> given_;
    std::vector<std::string> positionals_;
};

std::string Usage(const CommandSpec& spec);

// Parses the words after the subcommand. On --help prints the usage on standard output and
// sets `exitCode` 0; on an unknown option or a missing value prints the usage on standard
// error and sets `exitCode` 2. Either way returns nothing. --json, which every subcommand
// takes, switches the output to JSON. "--" ends the options: every word after it is a file.
std::optional<Arguments> ParseArguments(const CommandSpec& spec, std::span<const std::string> words,
                                        int& exitCode);

// Reads option values as the window reads its fields. The first bad value is kept, and the
// command reports it with Report(): one line on standard error, exit status 1.
class OptionValues {
public:
    explicit OptionValues(const Arguments& arguments) : arguments_(arguments) {}

    double Double(std::string_view name);
    float Single(std::string_view name);
    std::int16_t Integer(std::string_view name);

    bool failed() const { return !error_.empty(); }
    int Report() const;

private:
    void Keep(const std::string& error);

    const Arguments& arguments_;
    std::string error_;
};

// One output line: the name, a tab, the text. With --json the fields of a result set are held
// and written as one JSON object on one line: each name once, as a key with its text (the
// first text when a name comes twice), and under "values" each name whose field is a number
// with that number in full precision, the shortest text that reads back as the same double.
// `number` is the value the text shows; without it (or when it is not finite) the text itself
// is read as a number, if it is one.
void PrintField(std::string_view name, std::string_view text,
                std::optional<double> number = std::nullopt);
// A field without a value: JSON null, or "-" in text.
void PrintNullField(std::string_view name);
// Whether --json was given.
bool JsonOutput();
// PrintField for each of `lines`, each holding a name and a text, and a `number` when the
// line type carries one.
template <class Lines>
void PrintFields(const Lines& lines) {
    for (const auto& line : lines) {
        if constexpr (requires { line.number; }) {
            PrintField(line.name, line.text, line.number);
        } else {
            PrintField(line.name, line.text);
        }
    }
}
// Starts the next result set of a command that prints several (one per input file): in text
// a blank line stands between sets; in JSON the set before is written.
void NextResultSet();
// Writes what is held: with --json the last result set. Called once the command has finished.
void FinishOutput();
// Sends the result lines to standard error from now on, for a command whose standard output
// carries a file's text (--summary -).
void PrintResultsToStandardError();
// One line on standard error; returns `exitStatus`. Under --json the message also joins the
// result set's "message" (or makes a set of its own), so that every failure prints an object.
int Fail(std::string_view message, int exitStatus = 1);

// A command line the subcommand cannot use: "tamsu-cli NAME: WHY" and the usage on standard
// error, and under --json an object with that message; returns the usage's exit status 2.
int Refuse(const CommandSpec& spec, std::string_view why);

// Options that only work with another: unless `present`, the first of `options` given is
// refused with "option '--NAME' needs NEEDS" as Refuse does (exit status 2). Returns 0 when
// none is refused.
int RefuseWithout(const CommandSpec& spec, const Arguments& arguments,
                  std::initializer_list<const char*> options, bool present, std::string_view needs);

}  // namespace cli
