#pragma once
// What the tests of tamsu-cli least and rma read from their output: the
// name<TAB>value lines, the numbers in them, the expected reports beside the
// data, and the size of a PNG.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <charconv>
#include <cmath>
#include <fstream>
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
inline Lines Split(const std::string &out) {
    Lines lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        lines.emplace_back(line.substr(0, tab),
                           tab == std::string::npos ? std::string() : line.substr(tab + 1));
    }
    return lines;
}

inline std::optional<double> Number(const std::string &text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The lines from `first` on.
inline Lines From(const Lines &lines, const std::string &first) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].first == first) return Lines(lines.begin() + i, lines.end());
    }
    return {};
}

// An expected report: its command line ("# tamsu-cli ARGS", the files named
// beside it) and its lines, numbers with twelve digits worked out apart from
// tamsu.
struct ExpectedReport {
    std::vector<std::string> arguments;
    Lines lines;
};

inline ExpectedReport ReadExpected(const std::string &folder, const std::string &name) {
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
inline void ExpectOnlyNumbersAndDashes(const Lines &report) {
    for (const auto &[name, value] : report) {
        if (name == "message" || name == "r2-kind" || value == "-") continue;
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

inline void ExpectDashes(const DashCase &c, const char *first) {
    const auto run = testing_support::RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1] << run.err;
    const Lines report = From(Split(run.out), first);
    ASSERT_FALSE(report.empty()) << c.arguments[1];
    std::set<std::string> dashes;
    for (const auto &[name, value] : report) {
        if (value == "-") dashes.insert(name);
        if (name == "message") EXPECT_EQ(value, c.message) << c.arguments[1];
    }
    EXPECT_EQ(dashes, c.dashes) << c.arguments[1];
    ExpectOnlyNumbersAndDashes(report);
}

// Width and height of a PNG file, from its header.
inline std::pair<int, int> PngSize(const QString &path) {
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

}  // namespace regression_cli
