// Speed of free-format data-file reading. Writes a 40 MB file of 1,000,000 lines of five
// values in mixed forms, then times in one run:
//   ReadItems     ItemReader::Open and ReadItems of every value as a double
//   from_chars    the file read into memory and a bare std::from_chars loop over it
//   ifstream      an std::ifstream >> double loop
// and prints the speed of ReadItems relative to the other two (wanted: at least 0.8 and 3).
// From the file, each contender starts from the file's path and stores every value. ReadItems
// and the from_chars loop are also timed over the same text already in memory, which compares
// the reading of the numbers alone. The best of several runs counts.
// Run by hand: numtext_bench [lines] [runs]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "numtext/item_reader.h"

namespace {

constexpr int kValuesPerLine = 5;

// One line such as "-7.9887E+03 270.24 5.6e+02 0.0034 394.0": exponent forms with both
// letters, fixed forms with different decimals, signs now and then.
void AppendLine(std::string& out, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto append = [&out](double value, std::chars_format format, int precision, bool upper) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
        if (upper) std::transform(buffer, end, buffer, [](char c) { return c == 'e' ? 'E' : c; });
        out.append(buffer, end);
    };
    const double sign = unit(random) < 0.3 ? -1.0 : 1.0;
    append(sign * unit(random) * 9999.0, std::chars_format::scientific, 4, true);
    out += ' ';
    append(unit(random) * 999.0, std::chars_format::fixed, 2, false);
    out += ' ';
    append(unit(random) * 999.0, std::chars_format::scientific, 1, false);
    out += ' ';
    append(unit(random) * 0.01, std::chars_format::fixed, 4, false);
    out += ' ';
    append(unit(random) * 999.0, std::chars_format::fixed, 1, false);
    out += "\r\n";
}

bool WriteData(const std::filesystem::path& path, long lines) {
    std::mt19937_64 random(20240531);
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 48);
    for (long line = 0; line < lines; ++line) AppendLine(text, random);
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::string text;
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) return text;
    text.resize(std::filesystem::file_size(path));
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

// The bare loop: skip separators, convert, store.
std::size_t FromCharsLoop(const std::string& text, std::vector<double>& values) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t count = 0;
    while (p != end && count < values.size()) {
        while (p != end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
        if (p == end) break;
        const auto [next, error] = std::from_chars(p, end, values[count]);
        if (error != std::errc()) break;
        ++count;
        p = next;
    }
    return count;
}

double Seconds(const std::function<void()>& work, int runs) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::size_t count = static_cast<std::size_t>(lines) * kValuesPerLine;

    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("numtext_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder, error);
    const auto path = folder / "data.txt";
    if (error || !WriteData(path, lines)) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("%ld lines, %zu values, %.1f MB, best of %d runs\n", lines, count,
                static_cast<double>(std::filesystem::file_size(path)) / 1e6, runs);

    std::vector<double> readItems(count), fromChars(count), fromStream(count);
    bool failed = false;

    // From the file: each contender opens the file and stores every value.
    const double readItemsTime = Seconds(
        [&] {
            auto reader = numtext::ItemReader::Open(path.string());
            if (!reader || !numtext::ReadItems(*reader, readItems)) failed = true;
        },
        runs);
    const double fromCharsTime = Seconds(
        [&] {
            const std::string text = ReadWhole(path);
            if (FromCharsLoop(text, fromChars) != count) failed = true;
        },
        runs);
    const double streamTime = Seconds(
        [&] {
            std::ifstream in(path);
            for (double& value : fromStream) {
                if (!(in >> value)) {
                    failed = true;
                    break;
                }
            }
        },
        runs);

    // Over the same text in memory: the reading of the numbers alone.
    const std::string text = ReadWhole(path);
    std::vector<numtext::ItemReader> readers(static_cast<std::size_t>(runs),
                                             numtext::ItemReader(text, "data.txt"));
    std::size_t nextReader = 0;
    const double readItemsInMemory = Seconds(
        [&] {
            if (!numtext::ReadItems(readers[nextReader++], readItems)) failed = true;
        },
        runs);
    readers.clear();
    const double fromCharsInMemory = Seconds(
        [&] {
            if (FromCharsLoop(text, fromChars) != count) failed = true;
        },
        runs);

    std::filesystem::remove_all(folder, error);
    if (failed || readItems != fromChars || readItems != fromStream) {
        std::fprintf(stderr, "the three readers disagree (sums %.17g %.17g %.17g)\n",
                     Sum(readItems), Sum(fromChars), Sum(fromStream));
        return 1;
    }

    std::printf("from the file:   ReadItems %7.1f ms   from_chars %7.1f ms   ifstream %7.1f ms\n",
                readItemsTime * 1e3, fromCharsTime * 1e3, streamTime * 1e3);
    std::printf("over the buffer: ReadItems %7.1f ms   from_chars %7.1f ms\n",
                readItemsInMemory * 1e3, fromCharsInMemory * 1e3);
    std::printf("ReadItems speed / from_chars speed, same buffer: %.2f (wanted >= 0.80)\n",
                fromCharsInMemory / readItemsInMemory);
    std::printf("ReadItems speed / from_chars speed, from the file: %.2f\n",
                fromCharsTime / readItemsTime);
    std::printf("ReadItems speed / ifstream speed, from the file: %.2f (wanted >= 3.00)\n",
                streamTime / readItemsTime);
    return 0;
}
