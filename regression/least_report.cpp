/*
 * Turns a pivoted-QR fit of the tool's data into report statistics and their texts.
 * ComputeLeastStatistics rebuilds fitted values and residuals from A and the estimates, then
 * derives SSE, s, R², adjusted R², F and its p value, each unknown's t, p and confidence bounds,
 * studentised residuals from the fit's leverages, and the condition number from the singular
 * values of A. Derived values pass through IfFinite or Quotient, so a division by zero or an
 * overflow leaves an empty optional instead of a number. LeastReportLines, LeastReportTable and
 * ResidualsCsv only format a finished LeastStatistics.
 */
#include "regression/least_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "numtext/csv_text.h"
#include "regression/distributions.h"
#include "regression/singular_values.h"

namespace regression {

namespace {

std::optional<double> IfFinite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// numerator ÷ denominator, or none where that divides by zero or leaves the doubles.
std::optional<double> Quotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    return IfFinite(numerator / denominator);
}

// Some column of A constant and not zero: the model holds a constant term.
bool IsCentred(const LeastSquaresData& data) {
    // Each column is tested against its first row, and a zero first value ends the test at once,
    // so a column of zeros never counts: with rows (1, 2) and (1, 5), column 1 is the constant 1
    // and the model is centred.
    for (std::size_t j = 0; j < data.ncol; ++j) {
        const double first = data.a[j];
        bool constant = first != 0;
        for (std::size_t k = 1; k < data.nline && constant; ++k) {
            constant = data.a[k * data.ncol + j] == first;
        }
        if (constant) return true;
    }
    return false;
}

// The total sum of squares that R² compares the residuals with.
double TotalSquares(const std::vector<double>& b, bool centred) {
    double mean = 0;
    // Uncentred, the mean stays 0 and SST is ΣB²: B = 2, 4 gives 20 uncentred and 2 centred about
    // the mean 3.
    if (centred) {
        for (const double value : b) mean += value;
        mean /= static_cast<double>(b.size());
    }
    double squares = 0;
    for (const double value : b) squares += (value - mean) * (value - mean);
    return squares;
}

std::string ShortestText(double value) {
    if (!std::isfinite(value)) return {};
    // std::to_chars without a format gives the shortest text that reads back as the same double,
    // and 32 characters hold any such text.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

// Front ÷ back of the singular values, which the header reads as largest ÷ smallest; a back value
// of 0 gives none through Quotient.
std::optional<double> ConditionNumber(const LeastSquaresData& data) {
    const std::vector<double> singular = SingularValues(data.nline, data.ncol, data.a);
    if (singular.empty()) return std::nullopt;
    return Quotient(singular.front(), singular.back());
}

LeastStatistics ComputeLeastStatistics(const LeastSquaresData& data, const QrFit& fit,
                                       double level) {
    LeastStatistics statistics;
    const std::size_t n = data.nline;
    const std::size_t m = data.ncol;
    const std::vector<double>& x = fit.solution.x;
    statistics.n = n;
    statistics.unknowns = m;
    statistics.rank = fit.rank;
    statistics.dof = n - fit.rank;
    statistics.centred = IsCentred(data);

    double sse = 0;
    double squaresOfB = 0;
    // Fitted values and residuals are rebuilt from A and X instead of being taken from the fit,
    // and ΣB² is gathered in the same pass for the rounding test.
    for (std::size_t k = 0; k < n; ++k) {
        double fitted = 0;
        for (std::size_t j = 0; j < m; ++j) fitted += data.a[k * m + j] * x[j];
        statistics.fitted.push_back(fitted);
        statistics.residuals.push_back(data.b[k] - fitted);
        sse += statistics.residuals.back() * statistics.residuals.back();
        squaresOfB += data.b[k] * data.b[k];
    }
    const double dof = static_cast<double>(statistics.dof);
    const double c = statistics.centred ? 1 : 0;
    const double sst = TotalSquares(data.b, statistics.centred);
    // n·ε·‖B‖ is the size of residual that rounding alone could leave: n = 4 and ‖B‖ = 10 give
    // about 8.9e-15, so an SSE up to about 7.9e-29 counts as exact.
    const double roundingLevel =
        static_cast<double>(n) * std::numeric_limits<double>::epsilon() * std::sqrt(squaresOfB);
    statistics.exact = sse <= roundingLevel * roundingLevel;
    statistics.sse = IfFinite(sse);
    if (statistics.sse) {
        if (dof > 0) statistics.s = IfFinite(std::sqrt(sse / dof));
        // An SST of 0, from a B that does not vary, leaves R² empty.
        if (const auto share = Quotient(sse, sst)) statistics.r2 = 1 - *share;
    }
    if (statistics.r2 && dof > 0) {
        // With n = 10, a centred fit (c = 1), dof = 8 and R² = 0.9, this gives 1 − 0.1·9 ÷ 8 =
        // 0.8875.
        statistics.r2Adjusted =
            IfFinite(1 - (1 - *statistics.r2) * (static_cast<double>(n) - c) / dof);
    }
    // A model of the constant alone explains nothing beyond the mean: it has no F. Nor has a
    // fit without R², whose B does not vary, nor one whose residuals are rounding noise. The
    // fit never leaves more than SST unexplained; only rounding could, and that is no
    // negative F.
    const double modelDof = static_cast<double>(fit.rank) - c;
    // modelDof is rank less c: rank 3 with a constant column gives 2 numerator degrees of freedom.
    if (statistics.r2 && modelDof > 0 && dof > 0 && !statistics.exact) {
        statistics.f = Quotient(std::max(0.0, sst - sse) / modelDof, sse / dof);
        if (statistics.f) statistics.fP = FisherUpperTail(*statistics.f, modelDof, dof);
    }

    // A two-sided interval at level L takes the (1 + L) ÷ 2 quantile: L = 0.95 asks for the 0.975
    // quantile of t with dof degrees of freedom.
    const std::optional<double> quantile =
        dof > 0 ? StudentQuantile((1 + level) / 2, dof) : std::nullopt;
    for (std::size_t j = 0; j < m; ++j) {
        UnknownStatistics unknown;
        // An unknown is determined unless its index is among the fit's dependent columns; a
        // dependent one keeps its estimate and error but gets no t, p or bounds.
        unknown.determined =
            std::find(fit.dependent.begin(), fit.dependent.end(), j) == fit.dependent.end();
        unknown.estimate = x[j];
        unknown.error = fit.solution.e[j];
        if (unknown.determined) {
            // An exact fit leaves t empty, and p is computed only from a t.
            if (dof > 0 && !statistics.exact) {
                unknown.t = Quotient(unknown.estimate, unknown.error);
            }
            if (unknown.t) unknown.p = StudentTwoSidedP(*unknown.t, dof);
            if (quantile) {
                unknown.low = IfFinite(unknown.estimate - *quantile * unknown.error);
                unknown.high = IfFinite(unknown.estimate + *quantile * unknown.error);
            }
        }
        statistics.unknown.push_back(unknown);
    }

    for (std::size_t k = 0; k < n; ++k) {
        // A row beyond the fit's leverages counts as h = 1, which leaves its studentised residual
        // empty, as an s of 0 does.
        const double h = k < fit.leverage.size() ? fit.leverage[k] : 1;
        std::optional<double> studentised;
        if (statistics.s && *statistics.s > 0 && h < 1) {
            studentised = IfFinite(statistics.residuals[k] / (*statistics.s * std::sqrt(1 - h)));
        }
        statistics.studentised.push_back(studentised);
    }
    statistics.conditionNumber = ConditionNumber(data);
    return statistics;
}

ReportLines LeastReportLines(const LeastStatistics& statistics) {
    auto count = [](const char* name, std::size_t value) {
        return NumberLine(name, static_cast<double>(value));
    };
    ReportLines lines{
        count("n", statistics.n),
        count("unknowns", statistics.unknowns),
        count("dof", statistics.dof),
        NumberLine("sse", statistics.sse),
        NumberLine("s", statistics.s),
        NumberLine("r2", statistics.r2),
        NumberLine("r2-adjusted", statistics.r2Adjusted),
        {"r2-kind", statistics.centred ? "centred" : "uncentred", std::nullopt},
        NumberLine("f", statistics.f),
        NumberLine("f-p", statistics.fP),
    };
    auto name = [](std::size_t j, const char* what) {
        return "x" + std::to_string(j + 1) + "-" + what;
    };
    const std::vector<UnknownStatistics>& unknown = statistics.unknown;
    // The lines are grouped by kind, all t values, then all p values, then low and high pairs, and
    // this grouping fixes their order in the output.
    for (std::size_t j = 0; j < unknown.size(); ++j) {
        lines.push_back(NumberLine(name(j, "t"), unknown[j].t));
    }
    for (std::size_t j = 0; j < unknown.size(); ++j) {
        lines.push_back(NumberLine(name(j, "p"), unknown[j].p));
    }
    for (std::size_t j = 0; j < unknown.size(); ++j) {
        lines.push_back(NumberLine(name(j, "low"), unknown[j].low));
        lines.push_back(NumberLine(name(j, "high"), unknown[j].high));
    }
    lines.push_back(NumberLine("condition-number", statistics.conditionNumber));
    lines.push_back({"condition-kind", "columns as given", std::nullopt});
    return lines;
}

ReportTable LeastReportTable(const LeastStatistics& statistics, double level) {
    // A level of 0.95 labels the bound columns with the percentage 95.
    const std::string percent = ReportNumber(level * 100) + " %";
    ReportTable table{
        {"unknown", "estimate", "std. error", "t", "p", "low " + percent, "high " + percent}};
    for (std::size_t j = 0; j < statistics.unknown.size(); ++j) {
        const UnknownStatistics& unknown = statistics.unknown[j];
        // A dependent unknown's estimate and error are passed on as none, so its row shows no
        // number for them.
        const auto shown = [&](double value) {
            return ReportNumber(unknown.determined ? std::optional<double>(value) : std::nullopt);
        };
        table.push_back({"x" + std::to_string(j + 1), shown(unknown.estimate), shown(unknown.error),
                         ReportNumber(unknown.t), ReportNumber(unknown.p),
                         ReportNumber(unknown.low), ReportNumber(unknown.high)});
    }
    const auto count = [](std::size_t value) { return std::to_string(value); };
    // An empty row separates the unknowns from the fit's own rows.
    table.push_back({});
    table.push_back({"n", count(statistics.n), "observations"});
    table.push_back({"dof", count(statistics.dof), "n less the unknowns determined"});
    table.push_back({"s", ReportNumber(statistics.s), "residual standard deviation, unit of B"});
    table.push_back({"R²", ReportNumber(statistics.r2),
                     statistics.centred ? "centred: about the mean of B" : "uncentred: about 0"});
    table.push_back({"adjusted R²", ReportNumber(statistics.r2Adjusted)});
    table.push_back({"F", ReportNumber(statistics.f)});
    table.push_back({"p of F", ReportNumber(statistics.fP)});
    table.push_back(
        {"condition number", ReportNumber(statistics.conditionNumber), "of A, columns as given"});
    return table;
}

std::string ResidualsCsv(const LeastStatistics& statistics) {
    numtext::CsvText csv;
    csv.Row({"k", "fitted", "residual", "studentised"});
    // studentised is indexed by k just like residuals; ComputeLeastStatistics fills both with one
    // entry per observation.
    for (std::size_t k = 0; k < statistics.residuals.size(); ++k) {
        const std::optional<double>& studentised = statistics.studentised[k];
        csv.Row({std::to_string(k + 1), ShortestText(statistics.fitted[k]),
                 ShortestText(statistics.residuals[k]),
                 studentised ? ShortestText(*studentised) : std::string()});
    }
    return csv.text();
}

}  // namespace regression
