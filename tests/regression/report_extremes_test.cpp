// No input gives a report "nan" or "inf", a picture a point that is not finite, or a crash:
// many small data sets drawn from extreme values (zeros, repeats, the ends of the single and
// double ranges), each through the report, the residuals file and the pictures.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "picture/recording_surface.h"
#include "regression/least_report.h"
#include "regression/least_squares.h"
#include "regression/residual_plot.h"
#include "regression/rma_plot.h"
#include "regression/rma_report.h"

namespace {

// Parses the whole string as a double with std::from_chars and accepts it only if parsing
// succeeds, every character is used and the value is finite. For example, "12 " fails because the
// space is left over, "1e400" fails as out of range, and "nan" parses but is not finite.
bool FiniteText(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Every report value must be finite number text, except three textual lines ("message", "r2-kind",
// "condition-kind") and any line whose value is the placeholder "-".
void ExpectSound(const regression::ReportLines& lines, const std::string& what) {
    for (const regression::ReportLine& line : lines) {
        if (line.name == "message" || line.name == "r2-kind" || line.name == "condition-kind" ||
            line.value == "-")
            continue;
        EXPECT_TRUE(FiniteText(line.value)) << what << ": " << line.name << "\t" << line.value;
    }
}

// Replays the drawing onto a recording surface and checks every recorded call: its two end points,
// each point in its point list, and its text.
void ExpectFinitePicture(const picture::Drawing& drawing, const std::string& what) {
    picture::RecordingSurface surface;
    drawing.Paint(surface);
    for (const auto& call : surface.calls) {
        bool finite = std::isfinite(call.x1) && std::isfinite(call.y1) && std::isfinite(call.x2) &&
                      std::isfinite(call.y2);
        for (const picture::Point& point : call.points) {
            finite = finite && std::isfinite(point.x) && std::isfinite(point.y);
        }
        EXPECT_TRUE(finite) << what;
        // These searches are case-sensitive, so only lowercase "nan" and "inf" inside a label are
        // caught here.
        EXPECT_EQ(call.text.find("nan"), std::string::npos) << what << ": " << call.text;
        EXPECT_EQ(call.text.find("inf"), std::string::npos) << what << ": " << call.text;
    }
}

// A source of test values with a fixed seed, so each run draws the same data sets and a failing
// "round N" can be repeated.
class Extremes {
public:
    double Double() {
        // Holds zeros, tiny and huge values of both signs, and values near the ends of the single
        // range. The value 7 appears three times, so repeated values come up often.
        static const double kValues[] = {
            0, 1, -1, 2, 0.5, 1e-300, -1e-300, 1e150, -1e150, 3.4e38, -3.4e38, 1e-38, 7, 7, 7};
        // The upper bound is inclusive, so there are 16 outcomes for 15 entries. Each index has a
        // 1/16 chance, and the extra index picks a uniform value in [-100, 100) instead.
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kValues));
        const std::size_t index = pick(random_);
        if (index == std::size(kValues))
            return std::uniform_real_distribution<>(-100, 100)(random_);
        return kValues[index];
    }
    float Single() {
        const double value = Double();
        // Any magnitude above 3.4e38 becomes +3.4e38 whatever its sign; for example, -1e150 gives
        // +3.4e38. A value of exactly ±3.4e38 is cast as it is. A tiny double such as 1e-300 turns
        // to zero in the float cast.
        return std::fabs(value) > 3.4e38 ? 3.4e38f : static_cast<float>(value);
    }
    std::size_t Count(std::size_t low, std::size_t high) {
        // Both ends are included.
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }
    // A level strictly between 0 and 1, kept 1e-6 away from each end.
    double Level() { return std::uniform_real_distribution<>(1e-6, 1 - 1e-6)(random_); }

private:
    std::mt19937 random_{20240515};
};

TEST(ReportExtremes, LeastGivesNoNanInfinityOrCrash) {
    Extremes extremes;
    for (int round = 0; round < 3000; ++round) {
        regression::LeastSquaresData data;
        data.ncol = extremes.Count(1, 3);
        // Rows are drawn from ncol to 7, so there are never fewer rows than columns.
        data.nline = extremes.Count(data.ncol, 7);
        for (std::size_t i = 0; i < data.nline * data.ncol; ++i) {
            // The matrix is filled row by row with nline × ncol entries. About one entry in four
            // is exactly 1.0, so columns of ones and repeated rows appear often.
            data.a.push_back(extremes.Count(0, 3) == 0 ? 1.0 : extremes.Double());
        }
        for (std::size_t k = 0; k < data.nline; ++k) data.b.push_back(extremes.Double());
        const auto fit = regression::SolveByPivotedQr(data.nline, data.ncol, data.a, data.b);
        // Only data sets that solve go on to the statistics; any other status skips the round.
        if (fit.solution.status != regression::SolveStatus::Solved &&
            fit.solution.status != regression::SolveStatus::SolvedWithoutErrors) {
            continue;
        }
        const std::string what = "least round " + std::to_string(round);
        const auto statistics = regression::ComputeLeastStatistics(data, fit, extremes.Level());
        ExpectSound(regression::LeastReportLines(statistics), what);
        std::istringstream csv(regression::ResidualsCsv(statistics));
        std::string line;
        // Skips the header line.
        std::getline(csv, line);
        while (std::getline(csv, line)) {
            // std::getline splits on '\n', so each row must still end in '\r', which means rows
            // end in CR LF. The '\r' is removed before the row is split into cells at the commas.
            EXPECT_EQ(line.back(), '\r') << what;
            line.pop_back();
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');) {
                // An empty cell passes; any other cell must be finite number text.
                EXPECT_TRUE(cell.empty() || FiniteText(cell)) << what << ": " << line;
            }
        }
        ExpectFinitePicture(regression::ResidualPicture(statistics.fitted, statistics.residuals),
                            what);
    }
}

TEST(ReportExtremes, RmaGivesNoNanInfinityOrCrash) {
    Extremes extremes;
    for (int round = 0; round < 3000; ++round) {
        regression::UsedPairs pairs;
        // From 0 to 6 pairs, so empty and single-pair inputs are tested too.
        const std::size_t n = extremes.Count(0, 6);
        const regression::RmaInput input{1, 2, extremes.Count(0, 1) == 1,
                                         extremes.Count(0, 1) == 1};
        while (pairs.x.size() < n) {
            const float x = input.logX ? std::fabs(extremes.Single()) : extremes.Single();
            const float y = input.logY ? std::fabs(extremes.Single()) : extremes.Single();
            // On a log axis, fabs can still give zero, so any value that is not strictly positive
            // is dropped and drawn again.
            if ((input.logX && !(x > 0)) || (input.logY && !(y > 0))) continue;
            pairs.x.push_back(x);
            pairs.y.push_back(y);
        }
        const regression::RmaReportOptions options{extremes.Level(), extremes.Double()};
        const std::string what = "rma round " + std::to_string(round);
        const auto statistics = regression::ComputeRmaStatistics(pairs, input, options);
        const regression::ReportLines lines = regression::RmaReportLines(statistics);
        ExpectSound(lines, what);
        // Every "-" is explained.
        bool dash = false;
        for (const auto& line : lines) dash = dash || line.value == "-";
        // A report shows a "-" exactly when the statistics carry a message; on failure, the whole
        // report text is printed.
        EXPECT_EQ(dash, !statistics.message.empty()) << what << "\n"
                                                     << regression::ReportText(lines);
        ExpectFinitePicture(regression::RmaPicture(statistics, input), what);
    }
}

}  // namespace
