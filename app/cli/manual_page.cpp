/*
 * Builds tamsu-cli's manual page in roff from the command specs and the examples that
 * commands.json holds. ParseManualExamples reads the examples. ManualPage then writes fixed
 * sections around one subsection per command, made by AddCommand, and one tagged entry per option,
 * made by AddOption. Every text taken from the specs or examples passes through Roff, and heading
 * text also through Quoted, so no text is read as a roff request or escape.
 */
#include "app/cli/manual_page.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace cli {

namespace {

// Text as roff prints it: a backslash as \e, every hyphen as \- (the ASCII hyphen-minus that
// option names need to be copied), and \& before a dot or a quote that begins a line, where
// roff would read a request.
std::string Roff(std::string_view text) {
    // lineStart begins true, so the first character counts as a line start; for example the text
    // .a-b\c becomes \&.a\-b\ec.
    std::string escaped;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) escaped += "\\&";
        if (c == '\\') {
            escaped += "\\e";
        } else if (c == '-') {
            escaped += "\\-";
        } else {
            escaped += c;
        }
        // Only a newline makes the next character a line start, so a dot or quote anywhere else is
        // left as it is.
        lineStart = c == '\n';
    }
    return escaped;
}

// A heading's text in double quotes, which roff takes as one argument.
std::string Quoted(std::string_view text) {
    std::string quoted = Roff(text);
    // After a quote at `at` becomes \(dq, the search resumes two characters on, inside the
    // inserted dq, which holds no quote; for example a"b becomes a\(dqb and the next search starts
    // at 3.
    for (std::size_t at = 0; (at = quoted.find('"', at)) != std::string::npos; at += 2) {
        quoted.replace(at, 1, "\\(dq");
    }
    return "\"" + quoted + "\"";
}

void AddOption(std::string& page, std::string_view name, std::string_view valueName,
               std::string_view help) {
    // The option comes out in bold with its two hyphens escaped, its value name in italics, and
    // the help on the next line as the body of the tagged paragraph.
    page += ".TP\n\\fB\\-\\-" + Roff(name) + "\\fR";
    if (!valueName.empty()) page += " \\fI" + Roff(valueName) + "\\fR";
    page += "\n" + Roff(help) + "\n";
}

void AddCommand(std::string& page, const CommandSpec& spec) {
    // Name, dash and summary go into one quoted heading, so their spaces do not split it into
    // several .SS arguments.
    page += ".SS " + Quoted(spec.name + " - " + spec.summary) + "\n";
    page += "\\fBtamsu\\-cli " + Roff(spec.name) + "\\fR";
    if (!spec.positionals.empty()) page += " \\fI" + Roff(spec.positionals) + "\\fR";
    if (!spec.options.empty()) page += " [\\fIoptions\\fR]";
    // The help's lines are joined: roff fills them again, and a line of its own that ended
    // in a full stop would get a sentence's two spaces.
    std::string help = spec.help;
    std::replace(help.begin(), help.end(), '\n', ' ');
    page += "\n.PP\n" + Roff(help) + "\n";
    for (const Option& option : spec.options) {
        std::string optionHelp = option.help;
        // The default goes at the end of the help; for example help "rows to skip" with default 0
        // becomes "rows to skip (default 0)".
        if (!option.defaultValue.empty()) optionHelp += " (default " + option.defaultValue + ")";
        AddOption(page, option.name, option.valueName, optionHelp);
    }
}

}  // namespace

numtext::Result<std::vector<ManualExample>> ParseManualExamples(std::string_view json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    // A parse error gives a failure that names commands.json and gives Qt's reason.
    if (document.isNull()) {
        return numtext::Failure{"commands.json: " + error.errorString().toStdString()};
    }
    std::vector<ManualExample> examples;
    // A missing "examples" key gives an empty array and so no examples, and a field that is not a
    // string comes out as an empty text.
    for (const QJsonValue& value : document["examples"].toArray()) {
        examples.push_back(
            {value["command"].toString().toStdString(), value["does"].toString().toStdString()});
    }
    return examples;
}

std::string ManualPage(const std::vector<CommandSpec>& specs,
                       const std::vector<ManualExample>& examples, std::string_view versionText) {
    // Left-aligned and unhyphenated, so that option names are never split across lines.
    std::string page = ".nr HY 0\n.ds AD l\n";
    // The title line takes the name, section 1, an empty date, the version text as the source and
    // the manual's name, each as one argument.
    page += ".TH TAMSU\\-CLI 1 \"\" " + Quoted(versionText) + " \"User Commands\"\n";
    page += ".nh\n.ad l\n";
    page +=
        ".SH NAME\ntamsu\\-cli \\- the tools of tamsu without windows, for batch work and "
        "scripts\n";
    page +=
        ".SH SYNOPSIS\n\\fBtamsu\\-cli\\fR \\fICOMMAND\\fR [\\fIoptions\\fR] "
        "[\\fIFILE\\fR...]\n.br\n\\fBtamsu\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
        ".br\n\\fBtamsu\\-cli \\-\\-help\\fR\n.br\n\\fBtamsu\\-cli \\-\\-version\\fR\n";
    page += ".SH DESCRIPTION\n" +
            Roff(
                "tamsu-cli is the headless companion of tamsu, a toolbox of calculation tools "
                "for rock-mechanics laboratories. Each tool is a command. A command prints one "
                "line per result: its name, a tab, and exactly the text that the tool's window "
                "would show; with --json it prints one JSON object per result set instead, with "
                "the texts and, under \"values\", the numbers in full precision. Numbers are "
                "read with a decimal point whatever the locale.") +
            "\n.PP\n" +
            Roff(
                "tamsu-cli --help lists the commands, tamsu-cli COMMAND --help tells a "
                "command's options, and tamsu-cli --version prints which build this is.") +
            "\n";
    page += ".SH COMMANDS\n";
    // Commands appear in the order of the specs.
    for (const CommandSpec& spec : specs) AddCommand(page, spec);
    page += ".SH COMMON OPTIONS\nEvery command takes these.\n";
    AddOption(page, "json", "", "print each result set as one JSON object a line");
    AddOption(page, "help", "", "show the command's options and end");
    page += ".SH EXIT STATUS\n";
    page +=
        ".TP\n.B 0\nThe command did its work.\n"
        ".TP\n.B 1\n" +
        Roff(
            "A value or a file could not be used, or a computation failed; a message on "
            "standard error says why. A command that reduces several files goes on with "
            "the others and ends with 1 when any failed.") +
        "\n.TP\n.B 2\n" +
        Roff(
            "The command line was wrong: an unknown command or option, or a missing value. "
            "The usage is printed on standard error.") +
        "\n";
    page += ".SH FILES\n.TP\n.I ~/.config/tamsu/tamsu.conf\n" +
            Roff(
                "The settings file of tamsu, the launcher: the folder that each tool's file "
                "dialog used last. tamsu-cli neither reads nor writes it; it reads only the "
                "files on its command line and writes only the files that its options name.") +
            "\n";
    page += ".SH EXAMPLES\n";
    for (const ManualExample& example : examples) {
        // Each example is its sentence, then the command in an indented example block that roff
        // prints without refilling.
        page += ".PP\n" + Roff(example.does) + "\n.PP\n.RS 4\n.EX\n" + Roff(example.command) +
                "\n.EE\n.RE\n";
    }
    page +=
        ".SH SEE ALSO\n\\fBtamsu\\fR, the launcher of the windows, started from the "
        "desktop's menu.\n";
    return page;
}

}  // namespace cli
