#include "labtest/series_summary.h"

#include <charconv>
#include <cmath>

namespace labtest {

namespace {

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

void AppendCell(std::string& line, const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

template <class Number>
std::string Shortest(Number value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    // Without a precision to_chars gives the shortest round-trip text, whatever the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::span<const char* const> UniaxialSummaryColumns() { return kUniaxialColumns; }
std::span<const char* const> TriaxialSummaryColumns() { return kTriaxialColumns; }

std::string SummaryCsv(std::span<const char* const> columns, std::span<const SummaryRow> rows) {
    std::string text = "file,message";
    for (const char* column : columns) (text += ',') += column;
    text += "\r\n";
    for (const SummaryRow& row : rows) {
        AppendCell(text, row.file);
        text += ',';
        AppendCell(text, row.message);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            text += ',';
            if (c < row.cells.size()) AppendCell(text, row.cells[c]);
        }
        text += "\r\n";
    }
    return text;
}

std::string CsvLine(std::span<const std::string> cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) line += ',';
        AppendCell(line, cells[c]);
    }
    return line + "\r\n";
}

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

}  // namespace labtest
