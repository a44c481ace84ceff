/*
 * Builds the CSV summary of a test series. There is a fixed column list for each test kind, then a
 * header row of "file" and "message" followed by those columns, then one row per SummaryRow. Cells
 * go in by position, so a row's cells must follow the order of the column list. ShortestText turns
 * each number into the shortest text that round-trips, and any failure gives an empty text.
 */
#include "labtest/series_summary.h"

#include <charconv>
#include <cmath>

namespace labtest {

namespace {

// The order here is the header's order, and SummaryCsv never matches cells to names.
constexpr const char* kUniaxialColumns[] = {
    "layout",
    "diameter_mm",
    "length_mm",
    "ucs_mpa",
    "young_gpa",
    "poisson",
    "critical_compressive_pct",
    "critical_tensile_pct",
    "e_tangent_50_gpa",
    "poisson_tangent_50",
    "e_secant_50_gpa",
    "crack_damage_mpa",
    "crack_damage_ratio",
    "more_message",
};

constexpr const char* kTriaxialColumns[] = {
    "confining_pressure_mpa",
    "peak_axial_stress_mpa",
    "young_gpa",
    "poisson",
    "critical_compressive_pct",
    "critical_extensile_pct",
    "e_tangent_50_gpa",
    "poisson_tangent_50",
    "e_secant_50_gpa",
    "crack_damage_mpa",
    "crack_damage_ratio",
    "more_message",
};

template <class Number>
std::string Shortest(Number value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    // Without a precision to_chars gives the shortest round-trip text, whatever the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A failed conversion gives an empty cell, the same as a non-finite value.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::span<const char* const> UniaxialSummaryColumns() { return kUniaxialColumns; }
std::span<const char* const> TriaxialSummaryColumns() { return kTriaxialColumns; }

numtext::CsvText SummaryCsv(std::span<const char* const> columns,
                            std::span<const SummaryRow> rows) {
    numtext::CsvText csv;
    std::vector<std::string> cells = {"file", "message"};
    cells.insert(cells.end(), columns.begin(), columns.end());
    csv.Row(cells);
    for (const SummaryRow& row : rows) {
        cells = {row.file, row.message};
        cells.insert(cells.end(), row.cells.begin(), row.cells.end());
        // Pads a failed file's row with empty cells and cuts any extra ones, so every row has
        // columns.size() + 2 cells, e.g. 14 for the 12 triaxial columns.
        cells.resize(columns.size() + 2);
        csv.Row(cells);
    }
    return csv;
}

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

}  // namespace labtest
