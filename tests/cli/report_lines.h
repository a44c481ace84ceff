#pragma once
// What the tests of tamsu-cli least and rma share: reading their name<TAB>value lines, the
// numbers in them, the expected reports beside the data and the size of a PNG, and the checks
// that both commands pass alike.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/cli_runner.h"

namespace regression_cli {

using Lines = std::vector<std::pair<std::string, std::string>>;

// The `name<TAB>value` lines of an output.
inline Lines Split(const std::string& out) {
    Lines lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        lines.emplace_back(line.substr(0, tab),
                           tab == std::string::npos ? std::string() : line.substr(tab + 1));
    }
    return lines;
}

inline std::optional<double> Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The lines from `first` on.
inline Lines From(const Lines& lines, const std::string& first) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].first == first) return Lines(lines.begin() + i, lines.end());
    }
    return {};
}

// An expected report: its command line ("# tamsu-cli ARGS", the files named beside it) and
// its lines, numbers with twelve digits worked out apart from tamsu.
struct ExpectedReport {
    std::vector<std::string> arguments;
    Lines lines;
};

inline ExpectedReport ReadExpected(const std::string& folder, const std::string& name) {
    ExpectedReport expected;
    std::ifstream in(folder + "/" + name);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# tamsu-cli ", 0) == 0) {
            std::istringstream words(line.substr(12));
            for (std::string word; words >> word;) {
                const bool file = word.size() > 4 && word.substr(word.size() - 4) == ".txt";
                expected.arguments.push_back(file ? folder + "/" + word : word);
            }
        } else if (!line.empty() && line[0] != '#') {
            const auto tab = line.find('\t');
            expected.lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    }
    return expected;
}

// No report line may show a number that is not finite.
inline void ExpectOnlyNumbersAndDashes(const Lines& report) {
    for (const auto& [name, value] : report) {
        if (name == "message" || name == "r2-kind" || name == "condition-kind" || value == "-") {
            continue;
        }
        const auto number = Number(value);
        EXPECT_TRUE(number && std::isfinite(*number)) << name << "\t" << value;
    }
}

struct DashCase {
    std::vector<std::string> arguments;
    int exitCode;
    std::set<std::string> dashes;  // exactly the lines that show "-"
    std::string message;           // of rma; least has none
};

inline void ExpectDashes(const DashCase& c, const char* first) {
    const auto run = testing_support::RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1] << run.err;
    const Lines report = From(Split(run.out), first);
    ASSERT_FALSE(report.empty()) << c.arguments[1];
    std::set<std::string> dashes;
    for (const auto& [name, value] : report) {
        if (value == "-") dashes.insert(name);
        if (name == "message") {
            EXPECT_EQ(value, c.message) << c.arguments[1];
        }
    }
    EXPECT_EQ(dashes, c.dashes) << c.arguments[1];
    ExpectOnlyNumbersAndDashes(report);
}

// Width and height of a PNG file, from its header.
inline std::pair<int, int> PngSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {0, 0};
    const QByteArray head = file.read(24);
    if (!head.startsWith("\x89PNG")) return {0, 0};
    auto word = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) |
               static_cast<unsigned char>(head[at + 3]);
    };
    return {word(16), word(20)};
}

// Runs the command line of each expected report (folder, file name) and finds its lines at
// the end of the output, every number within half a unit of its sixth significant digit.
inline void ExpectReportsAgree(std::initializer_list<std::pair<const char*, const char*>> files) {
    for (const auto& [folder, name] : files) {
        const ExpectedReport expected = ReadExpected(folder, name);
        ASSERT_FALSE(expected.arguments.empty()) << name;
        const auto run = testing_support::RunCli(expected.arguments);
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        // The report comes last, after the lines the window shows.
        const Lines printed = Split(run.out);
        ASSERT_GE(printed.size(), expected.lines.size()) << name;
        const Lines report(printed.end() - static_cast<long>(expected.lines.size()), printed.end());
        for (std::size_t i = 0; i < report.size(); ++i) {
            const auto& [wantedName, wanted] = expected.lines[i];
            EXPECT_EQ(report[i].first, wantedName) << name;
            const auto wantedNumber = Number(wanted);
            if (!wantedNumber) {
                EXPECT_EQ(report[i].second, wanted) << name << " " << wantedName;
                continue;
            }
            // Six significant digits: at most half a unit of the sixth digit away.
            const auto number = Number(report[i].second);
            ASSERT_TRUE(number) << name << " " << wantedName << ": " << report[i].second;
            EXPECT_NEAR(*number, *wantedNumber, 5.0000001e-6 * std::fabs(*wantedNumber))
                << name << " " << wantedName;
        }
    }
}

// --report adds its lines after the window's and changes neither them nor the exit status.
inline void ExpectReportKeepsTheWindowLines(const std::vector<std::vector<std::string>>& runs) {
    for (std::vector<std::string> arguments : runs) {
        const auto plain = testing_support::RunCli(arguments);
        arguments.push_back("--report");
        const auto reported = testing_support::RunCli(arguments);
        EXPECT_EQ(reported.exitCode, plain.exitCode) << arguments[1];
        EXPECT_EQ(reported.out.substr(0, plain.out.size()), plain.out) << arguments[1];
    }
}

// A command line refused with its exit status, nothing on standard output, and the first
// line of standard error.
struct Refusal {
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;  // its first line
};

inline void ExpectRefusals(std::initializer_list<Refusal> cases) {
    for (const auto& c : cases) {
        const auto run = testing_support::RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.out, "") << c.err;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err);
    }
}

// The plot that --picture writes for `arguments` (a PNG in `folder`, named after the command)
// is `size` pixels, width and height.
inline void ExpectPlotSize(const QTemporaryDir& folder, std::vector<std::string> arguments,
                           std::pair<int, int> size) {
    const QString png = folder.filePath(QString::fromStdString(arguments[0]) + ".png");
    const std::string command = arguments[0];
    arguments.insert(arguments.end(), {"--picture", png.toStdString()});
    const auto run = testing_support::RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize(png), size) << command;
}

}  // namespace regression_cli
