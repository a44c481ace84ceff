// One figure of the import profiles, a ratio measured in the same run: 1,000,000 records of a
// delimited export (semicolons, decimal commas, three title rows, load in kN, strains in µε;
// about 60 MB) read through a profile into the record table, against a bare ReadItems pass
// over the same numbers written as a raw file; at most 1.5. Both include reading the file into
// memory. The raw file is timed twice: with the five numbers alone (the strictest baseline),
// and in the New merlin layout, whose ten more items a record ReadItems reads too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "labtest/delimited_file.h"
#include "labtest/import_profile.h"
#include "numtext/item_reader.h"

namespace {

constexpr std::size_t kRecords = 1000000;

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "tamsu_profile_bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

struct Files {
    std::string csv;
    std::string raw;        // five items a record
    std::string newMerlin;  // fifteen
};

// A linear-elastic specimen loaded to a peak at 80 % of the records, then failing; each
// number printed once and written into both files, the CSV's in its units with a comma.
const Files& BenchFiles() {
    static const Files files = [] {
        Files names{(Folder() / "long.csv").string(), (Folder() / "long.raw").string(),
                    (Folder() / "long15.raw").string()};
        std::ofstream csv(names.csv, std::ios::binary);
        std::ofstream raw(names.raw, std::ios::binary);
        std::ofstream newMerlin(names.newMerlin, std::ios::binary);
        csv << "Frame export;run 42\r\nSpecimen;B-7\r\n"
               "Time (s);Stroke (mm);Axial strain (µε);Lateral strain (µε);Load (kN)\r\n";
        const double area = 30.0 * 30.0 * 3.141593 / 4;
        char line[256];
        for (std::size_t i = 0; i < kRecords; ++i) {
            const double progress = static_cast<double>(i) / (kRecords * 0.8);
            const double load = progress <= 1 ? -70000 * progress : -70000 * (2 - progress);
            const double stress = -load / area;
            const double axial = -stress / 500;  // %
            const double stroke = -0.02 - 60 * (stress / 50000 + 1e-5 * stress);
            std::snprintf(line, sizeof line, "%.2f %.6f %.7g %.7g %.1f\r\n", 0.05 * i, stroke,
                          axial, 0.25 * axial, load);
            raw << line;
            std::string fifteen(line, std::strlen(line) - 2);
            newMerlin << fifteen << " 0 1.25 -3.5 12 0.001 7 1e-3 42 8.5 0.25\r\n";
            std::snprintf(line, sizeof line, "%.2f;%.6f;%.2f;%.2f;%.4f\r\n", 0.05 * i, stroke,
                          axial * 10000, 0.25 * axial * 10000, load / 1000);
            std::string text(line);
            std::replace(text.begin(), text.end(), '.', ',');
            csv << text;
        }
        return names;
    }();
    return files;
}

const labtest::ImportProfile& Profile() {
    static const labtest::ImportProfile profile = *labtest::ProfileFromJson(
        R"j({"test": "uniaxial", "delimiter": "semicolon", "decimal": "comma", "columns": {
            "time": {"column": "Time (s)", "unit": "s"},
            "stroke": {"column": "Stroke (mm)", "unit": "mm"},
            "axial-strain": {"column": "Axial strain (µε)", "unit": "µε"},
            "circumferential-strain": {"column": "Lateral strain (µε)", "unit": "µε"},
            "load": {"column": "Load (kN)", "unit": "kN"}}})j",
        "bench.json");
    return profile;
}

std::size_t ReadItemsAlone(const std::string& path, std::size_t items) {
    auto reader = numtext::ItemReader::Open(path);
    std::vector<float> record(items);
    std::size_t records = 0;
    while (!reader->AtEnd()) {
        if (!numtext::ReadItems(*reader, std::span<float>(record))) break;
        ++records;
    }
    return records;
}

std::size_t ReadThroughProfile() {
    const auto records = labtest::ReadProfiledFile(BenchFiles().csv, Profile());
    return records ? records->count() : 0;
}

void BM_ReadItemsAlone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadItemsAlone(BenchFiles().raw, 5));
}
BENCHMARK(BM_ReadItemsAlone)->Unit(benchmark::kMillisecond);

void BM_ProfiledCsv(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadThroughProfile());
}
BENCHMARK(BM_ProfiledCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (ReadItemsAlone(BenchFiles().raw, 5) != kRecords ||
        ReadItemsAlone(BenchFiles().newMerlin, 15) != kRecords ||
        ReadThroughProfile() != kRecords) {
        const auto failure = labtest::ReadProfiledFile(BenchFiles().csv, Profile());
        std::fprintf(stderr, "the files were not read whole: %s\n", failure.error().c_str());
        return 1;
    }
    // Timed in turns, so that a busy moment of the machine falls on both alike.
    std::vector<double> bare;
    std::vector<double> layout;
    std::vector<double> profiled;
    for (int run = 0; run < 7; ++run) {
        bare.push_back(bench::Seconds([] { ReadItemsAlone(BenchFiles().raw, 5); }));
        layout.push_back(bench::Seconds([] { ReadItemsAlone(BenchFiles().newMerlin, 15); }));
        profiled.push_back(bench::Seconds([] { ReadThroughProfile(); }));
    }
    const double ratio = bench::Median(profiled) / bench::Median(bare);
    const double layoutRatio = bench::Median(profiled) / bench::Median(layout);
    std::printf(
        "\n%zu records, %.1f MB of CSV: through the profile %.0f ms; bare ReadItems over five "
        "items a record %.0f ms, ratio %.2f; over the New merlin layout %.0f ms, ratio %.2f "
        "(at most 1.5) %s\n",
        kRecords, static_cast<double>(std::filesystem::file_size(BenchFiles().csv)) / 1e6,
        bench::Median(profiled) * 1000, bench::Median(bare) * 1000, ratio,
        bench::Median(layout) * 1000, layoutRatio, layoutRatio <= 1.5 ? "PASS" : "FAIL");
    return layoutRatio <= 1.5 ? 0 : 1;
}
