#include "femview/result_file.h"

#include <cmath>
#include <utility>

#include "numtext/item_reader.h"

namespace femview {

namespace {

// Values read between two reports of progress.
constexpr std::size_t kProgressStep = 1 << 16;

numtext::Result<ResultFile> ReadValues(numtext::ItemReader& reader, const Progress& progress) {
    ResultFile file;
    file.lineCount = CountLines(reader.text());
    const double lines = static_cast<double>(file.lineCount);
    while (!reader.AtEnd()) {
        const auto value = reader.ReadSingle();
        if (!value) return numtext::Failure{value.error()};
        file.values.push_back(*value);
        if (progress && file.values.size() % kProgressStep == 0 && lines > 0) {
            progress(std::min(1.0, static_cast<double>(reader.line()) / lines));
        }
    }
    if (file.values.empty()) {
        return numtext::Failure{reader.name() + " holds no values."};
    }
    const std::int64_t columns = ValuesPerLine(file.values.size(), file.lineCount);
    if (columns > kMaxColumns) {
        return numtext::Failure{reader.name() + " has " + std::to_string(columns) +
                                " values a line (" + std::to_string(file.values.size()) +
                                " values on " + std::to_string(file.lineCount) +
                                " lines); at most " + std::to_string(kMaxColumns) +
                                " can be read."};
    }
    file.columns = static_cast<int>(columns);
    if (progress) progress(1.0);
    return file;
}

}  // namespace

std::size_t CountLines(std::string_view text) {
    std::size_t lines = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++lines;
            lineStart = i + 1;
        } else if (c == '\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lineStart = i + 1;
        }
    }
    if (lineStart < text.size()) ++lines;
    return lines;
}

std::int64_t ValuesPerLine(std::size_t valueCount, std::size_t lineCount) {
    if (lineCount == 0) return 0;
    const double quotient = static_cast<double>(valueCount) / static_cast<double>(lineCount);
    const double whole = std::floor(quotient);
    const double fraction = quotient - whole;
    double rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1;
    return static_cast<std::int64_t>(rounded);
}

numtext::Result<ResultFile> ReadResultFile(const std::string& path, const Progress& progress) {
    auto reader = numtext::ItemReader::Open(path);
    if (!reader) return numtext::Failure{reader.error()};
    return ReadValues(*reader, progress);
}

numtext::Result<ResultFile> ReadResultText(std::string text, std::string name,
                                           const Progress& progress) {
    numtext::ItemReader reader(std::move(text), std::move(name));
    return ReadValues(reader, progress);
}

}  // namespace femview
