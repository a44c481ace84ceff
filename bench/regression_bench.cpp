// The least-squares solver and the reduced-major-axis fit at the tools' capacities:
// 10000 observations of 6 unknowns, and a table of 10000 rows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "regression/least_squares.h"
#include "regression/least_tool.h"
#include "regression/reduced_major_axis.h"

namespace {

// Fills a row-major nline × ncol matrix with value ((7k + 13j) mod 101) ÷ 10 + j, so k = 1, j = 1
// gives 20 ÷ 10 + 1 = 3.0, and sets b to Σ(j + 1)·value plus (k mod 5)·0.01, so the exact solution
// is near 1, 2, …, ncol but the system is not quite consistent.
template <class Element>
void Observations(std::size_t nline, std::size_t ncol, std::vector<Element>& a,
                  std::vector<double>& b) {
    a.resize(nline * ncol);
    b.resize(nline);
    for (std::size_t k = 0; k < nline; ++k) {
        double sum = 0;
        for (std::size_t j = 0; j < ncol; ++j) {
            const double value = static_cast<double>((k * 7 + j * 13) % 101) / 10.0 + j;
            a[k * ncol + j] = static_cast<Element>(value);
            sum += (j + 1) * value;
        }
        b[k] = sum + static_cast<double>(k % 5) * 0.01;
    }
}

template <class Element>
void BM_SolveLeastSquares(benchmark::State& state) {
    const auto nline = static_cast<std::size_t>(state.range(0));
    const auto ncol = static_cast<std::size_t>(state.range(1));
    std::vector<Element> a;
    std::vector<double> b;
    Observations(nline, ncol, a, b);
    for (auto _ : state) {
        // A fresh copy of b on each pass gives every iteration the same right-hand side, whatever
        // the solver does with the vector it is handed.
        std::vector<double> work = b;
        auto result = regression::SolveLeastSquares<Element>(nline, ncol, a, work);
        benchmark::DoNotOptimize(result);
    }
}
// Args are {nline, ncol}: 10000 × 6 is the capacity named above; 9999 × 2 is timed with double and
// with float elements.
BENCHMARK(BM_SolveLeastSquares<double>)->Args({10000, 6})->Args({9999, 2});
BENCHMARK(BM_SolveLeastSquares<float>)->Args({9999, 2});

void BM_RmaFit(benchmark::State& state) {
    numtext::TableFile file;
    file.lineCount = 10000;
    // Three columns per row, each value at least 1: two cycle with periods 997 and 991, the third
    // rises by 0.5 per row.
    for (std::size_t k = 0; k < 10000; ++k) {
        file.values.push_back(static_cast<float>(k % 997) + 1.0f);
        file.values.push_back(static_cast<float>((k * 31) % 991) + 1.0f);
        file.values.push_back(static_cast<float>(k) * 0.5f + 1.0f);
    }
    const auto table = regression::CutTable(file, "bench.txt");  // 30000 values, 10000 rows
    // A table that CutTable refuses skips the benchmark with its message instead of timing
    // nothing.
    if (!table) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    for (auto _ : state) {
        auto fit = regression::FitReducedMajorAxis(*table, {1, 2, true, true});
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_RmaFit);

}  // namespace

BENCHMARK_MAIN();
