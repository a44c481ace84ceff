// Two figures of the uniaxial tool, each a ratio measured in the same run, after the Google
// Benchmark figures:
// - one test of 100,000 raw records (New merlin, 15 items a record): reading, the fits and the
//   plot file, against ReadItems alone reading the same file; at most 2;
// - a series of 100 raw files of 10,000 records, reduced as tamsu-cli uniaxial reduces a
//   series (on all cores, handed on in order, with the rows of the summary), against the time
//   of one file × 100 ÷ cores; at most 1.2.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "labtest/parallel_runs.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "labtest/series_summary.h"
#include "numtext/item_reader.h"

namespace {

constexpr std::size_t kRecords = 100000;

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "tamsu_labtest_bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// A linear-elastic specimen loaded to a peak at 80 % of the records, then failing. The
// skipped items are numbers, so that ReadItems alone can read every item of the file.
const std::string& RawFile() {
    static const std::string path = [] {
        const std::string file = (Folder() / "long.raw").string();
        std::ofstream out(file, std::ios::binary);
        const double area = 30.0 * 30.0 * 3.141593 / 4;
        char line[256];
        for (std::size_t i = 0; i < kRecords; ++i) {
            const double progress = static_cast<double>(i) / (kRecords * 0.8);
            const double load = progress <= 1 ? -70000 * progress : -70000 * (2 - progress);
            const double stress = -load / area;
            const double axial = -stress / 500;
            const double stroke =
                -0.02 - 60 * (stress / 50000 + 1e-5 * stress) - (progress > 1 ? (progress - 1) : 0);
            std::snprintf(line, sizeof line,
                          "%.2f  %.6f  %.7g  %.7g  %.1f  0  1.25  -3.5  12  0.001  7  1e-3  42  "
                          "8.5  0.25\r\n",
                          0.05 * i, stroke, axial, 0.25 * axial, load);
            out << line;
        }
        return file;
    }();
    return path;
}

std::size_t ReadItemsAlone(const std::string& path) {
    auto reader = numtext::ItemReader::Open(path);
    std::vector<float> record(15);
    std::size_t records = 0;
    while (!reader->AtEnd()) {
        if (!numtext::ReadItems(*reader, std::span<float>(record))) break;
        ++records;
    }
    return records;
}

labtest::TestRunOutcome Reduce(const std::string& path) {
    labtest::UniaxialRun run;
    run.rawFile = path;
    run.plotFile = (Folder() / "long.plt").string();
    return labtest::RunUniaxialTest(run);
}

void BM_ReadItemsAlone(benchmark::State& state) {
    const std::string& path = RawFile();
    for (auto _ : state) benchmark::DoNotOptimize(ReadItemsAlone(path));
}
BENCHMARK(BM_ReadItemsAlone)->Unit(benchmark::kMillisecond);

void BM_UniaxialReduction(benchmark::State& state) {
    const std::string& path = RawFile();
    for (auto _ : state) {
        const auto outcome = Reduce(path);
        if (!outcome.plotWritten) state.SkipWithError(outcome.message.c_str());
    }
}
BENCHMARK(BM_UniaxialReduction)->Unit(benchmark::kMillisecond);

constexpr std::size_t kFiles = 100;
constexpr std::size_t kSeriesRecords = 10000;

// Linear-elastic specimens of slightly different strengths, loaded to a peak at 80 % of the
// records, then failing.
const std::vector<std::string>& RawFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        const double area = 30.0 * 30.0 * 3.141593 / 4;
        char line[256];
        for (std::size_t f = 0; f < kFiles; ++f) {
            names.push_back((Folder() / ("s" + std::to_string(f) + ".raw")).string());
            std::ofstream out(names.back(), std::ios::binary);
            const double peakLoad = -60000 - 200.0 * f;
            for (std::size_t i = 0; i < kSeriesRecords; ++i) {
                const double progress = static_cast<double>(i) / (kSeriesRecords * 0.8);
                const double load = progress <= 1 ? peakLoad * progress : peakLoad * (2 - progress);
                const double stress = -load / area;
                const double axial = -stress / 500;
                const double stroke = -0.02 - 60 * (stress / 50000 + 1e-5 * stress) -
                                      (progress > 1 ? (progress - 1) : 0);
                std::snprintf(line, sizeof line,
                              "%.2f  %.6f  %.7g  %.7g  %.1f  0  1.25  -3.5  12  0.001  7  1e-3  "
                              "42  8.5  0.25\r\n",
                              0.05 * i, stroke, axial, 0.25 * axial, load);
                out << line;
            }
        }
        return names;
    }();
    return files;
}

labtest::TestRunOutcome ReduceOne(std::size_t file) {
    labtest::UniaxialRun run;
    run.rawFile = RawFiles()[file];
    run.plotFile = (Folder() / ("s" + std::to_string(file) + ".plt")).string();
    return labtest::RunUniaxialTest(run);
}

std::string ReduceSeries() {
    std::vector<labtest::TestRunOutcome> outcomes(kFiles);
    std::vector<labtest::SummaryRow> rows;
    labtest::RunInOrder(
        kFiles, [&](std::size_t i) { outcomes[i] = ReduceOne(i); },
        [&](std::size_t i) {
            rows.push_back({RawFiles()[i], outcomes[i].plotWritten ? "" : outcomes[i].message,
                            outcomes[i].summaryCells});
            outcomes[i] = {};
        });
    return labtest::SummaryCsv(labtest::UniaxialSummaryColumns(), rows).text();
}

void BM_OneFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReduceOne(0));
}
BENCHMARK(BM_OneFile)->Unit(benchmark::kMillisecond);

void BM_SeriesOf100(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReduceSeries());
}
BENCHMARK(BM_SeriesOf100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::string& path = RawFile();
    if (ReadItemsAlone(path) != kRecords) {
        std::fprintf(stderr, "the raw file was not read whole\n");
        return 1;
    }
    const auto outcome = Reduce(path);
    if (!outcome.plotWritten) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
    }
    // The two are timed in turns, so that a busy moment of the machine falls on both alike.
    std::vector<double> readings;
    std::vector<double> reductions;
    for (int run = 0; run < 11; ++run) {
        readings.push_back(bench::Seconds([&] { ReadItemsAlone(path); }));
        reductions.push_back(bench::Seconds([&] { Reduce(path); }));
    }
    const double reading = bench::Median(readings);
    const double reducing = bench::Median(reductions);
    const double ratio = reducing / reading;
    std::printf(
        "%zu records: ReadItems alone %.1f ms, reduction with plot file %.1f ms, "
        "ratio %.2f (at most 2)\n",
        kRecords, reading * 1000, reducing * 1000, ratio);

    if (const auto one = ReduceOne(0); !one.plotWritten) {
        std::fprintf(stderr, "%s\n", one.message.c_str());
        return 1;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The time of one file is that of the files of the series reduced one after another, each
    // on its own, divided by their count: so one file meets the caches and the disk's
    // write-back as the series does, where a file timed again and again would find itself in
    // the caches.
    std::vector<double> ones;
    std::vector<double> series;
    for (int run = 0; run < 5; ++run) {
        double oneByOne = 0;
        for (std::size_t f = 0; f < kFiles; ++f) oneByOne += bench::Seconds([&] { ReduceOne(f); });
        ones.push_back(oneByOne / kFiles);
        series.push_back(bench::Seconds([&] { ReduceSeries(); }));
    }
    const double one = bench::Median(ones);
    const double all = bench::Median(series);
    const double seriesRatio = all / (one * kFiles / cores);
    std::printf(
        "%zu files of %zu records on %u cores: one file %.1f ms, the series %.1f ms, "
        "ratio to one file x %zu / cores %.2f (at most 1.2)\n",
        kFiles, kSeriesRecords, cores, one * 1000, all * 1000, kFiles, seriesRatio);
    std::filesystem::remove_all(Folder());
    return ratio <= 2.0 && seriesRatio <= 1.2 ? 0 : 1;
}
