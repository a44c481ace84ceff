// Fuzz target: a table file of the reduced-major-axis tool, through "Load file" and
// "Calculate" as the window and tamsu-cli rma run them: the file is written to disk, loaded
// into the point table, fitted with several choices of columns and logarithms, and a, b and r
// are formatted for their fields.
//
// Checked beyond the sanitizers: a loaded table is within the window's capacity and its cells
// are the values in file order; a fit is finite and used at least two rows; no field shows an
// empty text, "inf" or "nan"; every failure has a message.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "numtext/number_format.h"
#include "numtext/table_file.h"
#include "regression/reduced_major_axis.h"

namespace {

void Fit(const regression::PointTable& table, std::int16_t x, std::int16_t y, bool logX,
         bool logY) {
    regression::RmaInput input;
    input.xColumn = x;
    input.yColumn = y;
    input.logX = logX;
    input.logY = logY;
    const auto fit = regression::FitReducedMajorAxis(table, input);
    if (!fit) {
        fuzz::Check(!fit.error().empty(), "a fit failed without a message");
        return;
    }
    fuzz::Check(fit->used >= 2 && fit->used <= table.rowCount, "a fit used a wrong row count");
    fuzz::CheckFinite(fit->a, "a is not finite");
    fuzz::CheckFinite(fit->b, "b is not finite");
    fuzz::CheckFinite(fit->r, "r is not finite");
    const regression::RmaTexts texts = regression::FormatRmaFit(*fit);
    fuzz::CheckShownNumber(texts.a, "a field");
    fuzz::CheckShownNumber(texts.b, "b field");
    fuzz::CheckShownNumber(texts.r, "r field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = fuzz::ScratchFolder::instance();
    const std::string path = scratch.Write("table.txt", data, size);

    const auto table = regression::LoadPointTable(path);
    if (!table) {
        fuzz::Check(!table.error().empty(), "a load failed without a message");
        return 0;
    }
    fuzz::Check(table->rowCount >= 1 && table->rowCount <= regression::kMaxTableRows,
                "rows beyond the window's capacity");
    fuzz::Check(table->columnCount <= regression::kMaxTableColumns,
                "columns beyond the window's capacity");
    fuzz::Check(table->cells.size() == table->rowCount * table->columnCount,
                "the table has the wrong number of cells");
    fuzz::CheckShownNumber(numtext::NumberToText(static_cast<std::int16_t>(table->columnCount)),
                           "Text7");

    // The cells are the values in file order, then zeros where a ragged file ran short.
    const auto file = numtext::ReadTableFile(path);
    fuzz::Check(file.ok(), "the table file reads once but not twice", file.error());
    for (std::size_t k = 0; k < table->cells.size(); ++k) {
        const float expected = k < file->values.size() ? file->values[k] : 0.0f;
        fuzz::Check(table->cells[k] == expected, "a cell is not its value");
    }

    const auto columns = static_cast<std::int16_t>(table->columnCount);
    Fit(*table, 1, 2, false, false);
    Fit(*table, 2, 1, true, true);
    Fit(*table, columns, 1, true, false);
    Fit(*table, 1, columns, false, true);
    Fit(*table, 0, static_cast<std::int16_t>(columns + 1), false, false);
    return 0;
}
