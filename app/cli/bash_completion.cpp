/*
 * Builds the text of a bash completion script from the command specs. BashCompletion writes the
 * fixed shell helpers and a first-word completion of the command names, then appends one case
 * branch per command from CommandCase. CommandCase lists the command's option words and asks
 * ValueCompletion for a branch for each option whose value can be completed. ValueCompletion
 * splits an option's value name at its bars and uses IsPlaceholder and TakesFile to sort each
 * alternative into fixed words or a file pattern. The generated branches call _tamsu_cli_words,
 * _tamsu_cli_files and _tamsu_cli_rest, which the script's head defines.
 */
#include "app/cli/bash_completion.h"

#include <cctype>

namespace cli {

namespace {

// The extension of a value name such as "FILE.csv" ("csv"), or "" when it names none.
std::string Extension(const std::string& valueName) {
    // Only the first dot counts, so "A.b.c" gives "b.c"; a name without a dot gives "", which
    // ValueCompletion turns into a file completion without a pattern.
    const auto dot = valueName.find('.');
    return dot == std::string::npos ? std::string() : valueName.substr(dot + 1);
}

// Single spaces between words, none at either end; an empty list gives "".
std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// Splits "FILE.json|NAME|auto" at its bars.
std::vector<std::string> Alternatives(const std::string& valueName) {
    std::vector<std::string> alternatives;
    std::size_t from = 0;
    // Each bar closes one alternative, and the tail after the last bar (the whole name when there
    // is none) is added after the loop, so "a||b" yields three alternatives, the middle one empty.
    for (std::size_t bar; (bar = valueName.find('|', from)) != std::string::npos; from = bar + 1) {
        alternatives.push_back(valueName.substr(from, bar - from));
    }
    alternatives.push_back(valueName.substr(from));
    return alternatives;
}

// Any capital letter marks a placeholder: "FILE.json" and "NAME" are placeholders, "auto" is not.
bool IsPlaceholder(const std::string& alternative) {
    for (const char c : alternative) {
        if (std::isupper(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

// What completes the value of `option`: its fixed choices, and file names where one of its
// alternatives is a file; "" for a value that is typed (a number, a name).
std::string ValueCompletion(const Option& option) {
    std::vector<std::string> words = option.choices;
    std::string files;
    for (const std::string& alternative : Alternatives(option.valueName)) {
        // Fixed choices win: when the option has any, they were copied into words above and the
        // loop stops at once, so the value name adds neither words nor a file pattern.
        if (!option.choices.empty()) break;
        if (!IsPlaceholder(alternative)) {
            words.push_back(alternative);
        } else if (TakesFile(alternative) && files.empty()) {
            // Only the first file alternative sets the pattern. Example: "FILE.json|NAME|auto"
            // gives the word "auto" and the pattern "*.json", so the completion is
            // "_tamsu_cli_words 'auto'; _tamsu_cli_files '*.json'"; "NAME" adds nothing, being
            // neither literal nor a file.
            const std::string extension = Extension(alternative);
            files = "_tamsu_cli_files '" + (extension.empty() ? "" : "*." + extension) + "'";
        }
    }
    std::string completion;
    if (!words.empty()) completion = "_tamsu_cli_words '" + Joined(words) + "'";
    if (!files.empty()) completion += (completion.empty() ? "" : "; ") + files;
    return completion;
}

// The case of one command: what follows each of its options, then its option words.
std::string CommandCase(const CommandSpec& spec) {
    std::vector<std::string> typed;  // options whose value is typed, not completed
    std::string valueCases;
    std::vector<std::string> words;
    for (const Option& option : spec.options) {
        words.push_back("--" + option.name);
        if (option.valueName.empty()) continue;
        const std::string completion = ValueCompletion(option);
        // An option with nothing to complete still gets a branch below, an empty one, so the word
        // after it is left alone instead of falling into the *) branch that offers option words.
        if (completion.empty()) {
            typed.push_back("--" + option.name);
        } else {
            valueCases += "        --" + option.name + ") " + completion + " ;;\n";
        }
    }
    // --json and --help are offered for every command, as ParseArguments handles both for all
    // commands.
    words.insert(words.end(), {"--json", "--help"});
    std::string text = "    " + spec.name + ")\n        case $option in\n" + valueCases;
    if (!typed.empty()) {
        std::string alternatives;
        for (const std::string& option : typed) {
            alternatives += (alternatives.empty() ? "" : "|") + option;
        }
        text += "        " + alternatives + ") ;;\n";
    }
    // The second argument of _tamsu_cli_rest says whether the command takes positionals; with
    // "no", a word not starting with - is still completed from the option words rather than from
    // file names.
    text += "        *) _tamsu_cli_rest '" + Joined(words) + "' " +
            (spec.positionals.empty() ? "no" : "yes") + " ;;\n        esac ;;\n";
    return text;
}

}  // namespace

bool TakesFile(const std::string& value) {
    if (value == "FILE" || value == "PLT") return true;
    const auto dot = value.find('.');
    // Apart from "FILE" and "PLT", a name needs only capitals before its first dot and a non-empty
    // extension of letters and digits: "OUT.png" passes; "File.csv", "FILE." and ".csv" do not.
    if (dot == std::string::npos || dot == 0 || dot + 1 == value.size()) return false;
    for (std::size_t i = 0; i < dot; ++i) {
        if (!std::isupper(static_cast<unsigned char>(value[i]))) return false;
    }
    for (std::size_t i = dot + 1; i < value.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(value[i]))) return false;
    }
    return true;
}

std::string BashCompletion(const std::vector<CommandSpec>& specs) {
    std::vector<std::string> commands;
    for (const CommandSpec& spec : specs) commands.push_back(spec.name);
    commands.insert(commands.end(), {"--help", "--version"});
    // The fixed head ends inside the case on ${COMP_WORDS[1]}, the command's name; the first word
    // itself is completed from the command names, --help and --version.
    std::string script =
        R"(# bash completion of tamsu-cli, made from its command specs when tamsu was built.

# Adds the words in $1 that complete $cur.
_tamsu_cli_words() {
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# Adds the file names that complete $cur: folders, and files matching the pattern $1 (any
# when empty).
_tamsu_cli_files() {
    compopt -o filenames 2>/dev/null
    if [[ -n $1 ]]; then
        mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X "!$1" -- "$cur")
    else
        mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
    fi
}

# A word that is no option's value: an option from $1, or an input file when $2 is yes.
_tamsu_cli_rest() {
    if [[ $cur == -* || $2 == no ]]; then
        _tamsu_cli_words "$1"
    else
        _tamsu_cli_files ''
    fi
}

_tamsu_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    # --name=value: bash splits the = off as a word of its own.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $option == = ]] && ((COMP_CWORD >= 3)); then
        option=${COMP_WORDS[COMP_CWORD-2]}
    fi
    if ((COMP_CWORD == 1)); then
        _tamsu_cli_words ')" +
        Joined(commands) + R"('
        return
    fi
    case ${COMP_WORDS[1]} in
)";
    // Each command adds its own branch to that case; the raw text after the loop closes the case
    // and the function and registers the function for tamsu-cli.
    for (const CommandSpec& spec : specs) script += CommandCase(spec);
    script += R"(    esac
}

complete -F _tamsu_cli tamsu-cli
)";
    return script;
}

}  // namespace cli
