// The manual page and the bash completion of tamsu-cli as the build makes them from
// commands.json: bash completes real command lines with the script, man renders the page
// without a warning and with every command and option, awkward help texts survive roff, and
// the fixed choices of commands.json are the ones the tools take.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/manual_page.h"
#include "femview/colour_map.h"
#include "labtest/raw_file.h"

namespace {

using Words = std::set<std::string>;

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<cli::CommandSpec> SourceSpecs() {
    const auto specs = cli::ParseCommandSpecs(ReadFile(TAMSU_COMMANDS_JSON));
    EXPECT_TRUE(static_cast<bool>(specs));
    return specs ? *specs : std::vector<cli::CommandSpec>{};
}

struct Run {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(60000);
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// What bash offers for the command line `line` typed in `folder`, the cursor at its end: the
// script is sourced, the words are split at spaces (a trailing space starts an empty word, and
// "--net = e" stands for "--net=e", which bash splits so), and the function that the script
// registered for tamsu-cli is called as bash calls it.
Words Complete(const std::string& line, const QString& folder = QDir::tempPath()) {
    const char* script = R"(
source "$COMPLETION" || exit 3
read -ra COMP_WORDS <<< "$LINE"
[[ $LINE == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$LINE
COMP_POINT=${#LINE}
function=$(complete -p tamsu-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[[ -n $function ]] || exit 4
"$function" tamsu-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("COMPLETION", TAMSU_CLI_COMPLETION);
    environment.insert("LINE", QString::fromStdString(line));
    const Run run =
        RunProgram("bash", {"--norc", "--noprofile", "-c", script}, folder, environment);
    EXPECT_EQ(run.exitCode, 0) << line << "\n" << run.err;
    Words words;
    std::istringstream lines(run.out);
    for (std::string word; std::getline(lines, word);) {
        if (!word.empty()) words.insert(word);
    }
    return words;
}

struct CompletionCase {
    const char* line;
    Words offered;
};

// Expected words read off commands.json by hand. The file cases run in a folder holding
// a.png, notes.txt, p.json, s.csv and the folder plots.
const CompletionCase kCompletionCases[] = {
    {"tamsu-cli si", {"sig2", "sig3"}},
    {"tamsu-cli --v", {"--version"}},
    {"tamsu-cli sig3 --ne", {"--net"}},
    {"tamsu-cli sig3 --net ", {"equal-angle", "equal-area"}},
    {"tamsu-cli sig3 --net = equal-an", {"equal-angle"}},
    {"tamsu-cli sig3 --captions n", {"names", "none"}},
    {"tamsu-cli uniaxial --layout ", {"new-merlin", "old-merlin", "bluehill"}},
    {"tamsu-cli fav --colour-map viridis", {"viridis", "viridis-continuous"}},
    // An option shared by the lab series, and options after a value.
    {"tamsu-cli triaxial --fit", {"--fit-range"}},
    {"tamsu-cli sig2 --sigx 3 --s", {"--sigx", "--sigy", "--scale"}},
    // A number is typed: nothing is offered, least of all an option.
    {"tamsu-cli sig2 --sigx ", {}},
    {"tamsu-cli sig2 ",
     {"--sigx", "--sigy", "--tauxy", "--alpha", "--mohr", "--scale", "--json", "--help"}},
    // Files: any for FILE and for input files, by extension for FILE.png and FILE.csv, and
    // folders always.
    {"tamsu-cli fav --picture ", {"a.png", "notes.txt", "p.json", "s.csv", "plots"}},
    {"tamsu-cli least ", {"a.png", "notes.txt", "p.json", "s.csv", "plots"}},
    {"tamsu-cli uniaxial --output n", {"notes.txt"}},
    {"tamsu-cli sig3 --plot ", {"a.png", "plots"}},
    {"tamsu-cli uniaxial --summary ", {"s.csv", "plots"}},
    {"tamsu-cli sig2 --mohr p", {"p.json", "plots"}},
    // FILE.json|NAME|auto: the literal choice and the files; a name is typed.
    {"tamsu-cli uniaxial --profile ", {"auto", "p.json", "plots"}},
    {"tamsu-cli triaxial --columns ", {}},
};

TEST(CliCompletion, CompletesCommandsOptionsChoicesAndFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a.png", "notes.txt", "p.json", "s.csv"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("plots"));
    for (const CompletionCase& completion : kCompletionCases) {
        EXPECT_EQ(Complete(completion.line, folder.path()), completion.offered) << completion.line;
    }
}

// A new option of commands.json is offered without more work.
TEST(CliCompletion, OffersEveryOptionOfEveryCommand) {
    const auto specs = SourceSpecs();
    ASSERT_FALSE(specs.empty());
    for (const cli::CommandSpec& spec : specs) {
        Words options = {"--json", "--help"};
        for (const cli::Option& option : spec.options) options.insert("--" + option.name);
        EXPECT_EQ(Complete("tamsu-cli " + spec.name + " --"), options) << spec.name;
    }
}

// The page rendered by man, with its warnings, and its text with every run of white space
// made one space, so that a phrase is found wherever the lines were broken.
struct RenderedPage {
    std::string text;
    std::string warnings;
};

std::string OneSpaced(const std::string& text) {
    std::string spaced;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (space && (spaced.empty() || spaced.back() == ' ')) continue;
        spaced += space ? ' ' : c;
    }
    return spaced;
}

std::optional<RenderedPage> RenderManual(const QString& path) {
    if (QStandardPaths::findExecutable("man").isEmpty()) return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("MANWIDTH", "100");
    environment.remove("MANPAGER");
    environment.remove("PAGER");
    const Run run = RunProgram("man", {"--warnings", "-E", "UTF-8", "-l", path}, {}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return RenderedPage{OneSpaced(run.out), run.err};
}

TEST(CliManual, RendersEverySectionCommandAndOptionWithoutWarnings) {
    const auto page = RenderManual(TAMSU_CLI_MANUAL);
    if (!page) GTEST_SKIP() << "man is not installed";
    EXPECT_EQ(page->warnings, "");
    for (const char* heading :
         {" NAME tamsu-cli - ", " SYNOPSIS tamsu-cli COMMAND", " DESCRIPTION ", " COMMANDS ",
          " EXIT STATUS 0 ", " 1 ", " 2 ", " FILES ~/.config/tamsu/tamsu.conf ", " EXAMPLES "}) {
        EXPECT_NE(page->text.find(heading), std::string::npos) << heading;
    }
    // The seed tensor's example, with the principal stresses of the three-dimensional tool's
    // worked case: 10.79, 4.64 and 2.57.
    EXPECT_NE(page->text.find("tamsu-cli sig3 --sigE 10 --sigN 5 --sigV 3 --tauEN 2 --tauNV 1 "
                              "--tauVE 0.5"),
              std::string::npos);
    for (const cli::CommandSpec& spec : SourceSpecs()) {
        const auto section = page->text.find(" " + spec.name + " - " + spec.summary + " ");
        ASSERT_NE(section, std::string::npos) << spec.name;
        EXPECT_NE(page->text.find(OneSpaced(spec.help), section), std::string::npos) << spec.name;
        for (const cli::Option& option : spec.options) {
            std::string entry = "--" + option.name;
            if (!option.valueName.empty()) entry += " " + option.valueName;
            EXPECT_NE(page->text.find(" " + entry + " " + option.help, section), std::string::npos)
                << spec.name << " " << entry;
        }
    }
}

// Roff reads a line that starts with a dot or a quote as a request, a backslash as an escape,
// and a plain hyphen as a typographic one that cannot be copied into a command line.
TEST(CliManual, AwkwardHelpTextsComeOutAsWritten) {
    const std::string json = R"({
      "commands": [{
        "name": "odd-one",
        "summary": "a \"quoted\" summary",
        "help": [".5 mm is the smallest step;", "'quoted' at the start,", "a path C:\\temp\\new."],
        "positionals": "FILE",
        "options": [{"name": "dry-run", "help": ".hidden? no; also --other-option"}]
      }],
      "examples": [{"command": "tamsu-cli odd-one --dry-run 'a b.txt'", "does": ".bak files"}]
    })";
    const auto specs = cli::ParseCommandSpecs(json);
    const auto examples = cli::ParseManualExamples(json);
    ASSERT_TRUE(specs && examples);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("odd.1");
    std::ofstream(path.toStdString()) << cli::ManualPage(*specs, *examples, "tamsu 9.9 (abc)");
    const auto page = RenderManual(path);
    if (!page) GTEST_SKIP() << "man is not installed";
    EXPECT_EQ(page->warnings, "");
    for (const char* phrase :
         {"odd-one - a \"quoted\" summary",
          ".5 mm is the smallest step; 'quoted' at the start, a path "
          "C:\\temp\\new.",
          "--dry-run .hidden? no; also --other-option",
          ".bak files tamsu-cli odd-one --dry-run 'a b.txt'", "tamsu 9.9 (abc)"}) {
        EXPECT_NE(page->text.find(phrase), std::string::npos) << phrase << "\n" << page->text;
    }
}

// The fixed choices that commands.json lists for completion are the names the tools take.
TEST(CliChoices, AreTheNamesTheToolsTake) {
    for (const cli::CommandSpec& spec : SourceSpecs()) {
        for (const cli::Option& option : spec.options) {
            if (option.name == "layout") {
                EXPECT_EQ(option.choices.size(), 3u);
                for (const std::string& choice : option.choices) {
                    EXPECT_TRUE(labtest::LayoutNamed(choice).has_value()) << choice;
                }
            } else if (option.name == "colour-map") {
                std::vector<std::string> names;
                for (const femview::ColourMap map : femview::AllColourMaps()) {
                    names.emplace_back(femview::NameOf(map));
                }
                EXPECT_EQ(option.choices, names);
            }
        }
    }
}

}  // namespace
