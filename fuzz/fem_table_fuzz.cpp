// Fuzz target: a finite-element result file through "Load file" of the viewer as the window
// and tamsu-cli fav run it: the file is written to disk, read into the result table, the plot
// is planned (ranges, scale, colour scale, the fields' texts, the legend) and drawn onto a
// surface that records the drawing instead of painting it, as loaded and in a zoomed view.
// Several settings of the fields and colour maps are tried on each file.
//
// Checked beyond the sanitizers: the table is what the file holds (C = values ÷ lines, halves
// to even, at most 50); every position handed to the picture is a finite number; the fields
// and the legend never show an empty text, "inf" or "nan"; every failure has a message; the
// cell found under a point is the one a scan of every row finds.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "femview/cell_index.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "fuzz/fuzz_support.h"
#include "numtext/table_file.h"
#include "numtext/text_counts.h"

namespace {

// A picture that only checks and counts what it is told to draw.
class CheckingSurface : public picture::Surface {
public:
    void FilledBox(float x1, float y1, float x2, float y2, femview::Rgb) override {
        CheckPoint(x1, y1);
        CheckPoint(x2, y2);
        ++boxes;
    }
    void Line(float x1, float y1, float x2, float y2, femview::Rgb) override {
        CheckPoint(x1, y1);
        CheckPoint(x2, y2);
        ++lines;
    }
    // The frame of a zoomed view and of a continuous legend.
    void Box(float x1, float y1, float x2, float y2, picture::Rgb) override {
        CheckPoint(x1, y1);
        CheckPoint(x2, y2);
        ++outlines;
    }
    void Circle(float x, float y, float radius, picture::Rgb) override {
        (void)x, (void)y, (void)radius;
        fuzz::Check(false, "the field draws no circles");
    }
    void Polyline(std::span<const picture::Point>, picture::Rgb, picture::Stroke) override {
        fuzz::Check(false, "the field draws no polylines");
    }
    void FilledPolygon(std::span<const picture::Point>, picture::Rgb) override {
        fuzz::Check(false, "the field draws no polygons");
    }
    // The ticks' numbers and the titles of a zoomed view.
    void PlacedText(float x, float y, std::string_view text, picture::Rgb,
                    picture::Anchor) override {
        CheckPoint(x, y);
        fuzz::Check(!text.empty() && text.find("inf") == std::string_view::npos &&
                        text.find("nan") == std::string_view::npos,
                    "an axis text", std::string(text));
    }
    void Text(float x, float y, std::string_view text, picture::Rgb) override {
        CheckPoint(x, y);
        fuzz::CheckShownNumber(text, "legend label");
        ++labels;
    }

    std::size_t boxes = 0;
    std::size_t lines = 0;
    std::size_t labels = 0;
    std::size_t outlines = 0;

private:
    static void CheckPoint(float x, float y) {
        fuzz::Check(std::isfinite(x) && std::isfinite(y), "a position in the picture is not finite",
                    std::to_string(x) + ", " + std::to_string(y));
    }
};

void Plot(const femview::ResultFile& table, const femview::PlotTexts& texts) {
    const auto inputs = femview::ReadPlotInputs(texts);
    fuzz::Check(inputs.ok(), "the settings of the fuzz target are refused", inputs.error());
    const auto plan = femview::PlanPlot(table, *inputs);
    if (!plan) {
        fuzz::Check(!plan.error().empty(), "a plot failed without a message");
        return;
    }
    const femview::PlotFields& fields = plan->fields;
    for (const std::string* text : {&fields.columns, &fields.xmin, &fields.xmax, &fields.ymin,
                                    &fields.ymax, &fields.division}) {
        fuzz::CheckShownNumber(*text, "a field of the viewer");
    }
    if (fields.scaleWritten) {
        fuzz::CheckShownNumber(fields.max, "Max field");
        fuzz::CheckShownNumber(fields.min, "Min field");
    }
    fuzz::Check(std::isfinite(plan->plotScale) && plan->plotScale > 0, "the plot scale");
    fuzz::Check(std::isfinite(plan->classWidth) && plan->classWidth != 0, "the class width");

    CheckingSurface surface;
    femview::DrawPlot(*plan, table, surface);
    if (!femview::IsContinuous(inputs->colourMap)) {
        fuzz::Check(surface.boxes == table.rowCount() + 1 + femview::kClassCount,
                    "not every cell, the legend ground and the swatches were drawn");
        fuzz::Check(surface.lines == (inputs->directionBars ? table.rowCount() : 0),
                    "not every direction bar was drawn");
    }
    fuzz::Check(surface.labels == 11, "not every legend label was drawn");

    // Zoomed about a point of the square and moved: cells and bars are cut at its edges.
    const femview::FieldView view = femview::Panned(femview::Zoomed({}, 3000, 2000, 7.5), 900, -40);
    CheckingSurface zoomed;
    femview::DrawPlot(*plan, table, zoomed, view);
    fuzz::Check(zoomed.boxes <= table.rowCount() + 1 + femview::kClassCount + 200,
                "a zoomed view drew more than the cells and the legend");
}

// The cell found under points of the field is the latest row whose cell covers the point.
void Probe(const femview::ResultFile& table, double meshSize) {
    if (table.rowCount() > 300) return;
    const femview::CellIndex index(table, 1, 2, meshSize);
    const auto scan = [&](double u, double v) {
        std::size_t found = 0;
        for (std::size_t r = 1; r <= table.rowCount(); ++r) {
            const double x = table.At(r, 1), y = table.At(r, 2);
            if (std::min(x, x + meshSize) <= u && u < std::max(x, x + meshSize) &&
                std::min(y, y + meshSize) <= v && v < std::max(y, y + meshSize)) {
                found = r;
            }
        }
        return found;
    };
    for (std::size_t r = 1; r <= table.rowCount(); ++r) {
        const double x = table.At(r, 1), y = table.At(r, 2);
        for (const auto& [u, v] : {std::pair{x, y}, std::pair{x + meshSize / 2, y + meshSize},
                                   std::pair{x + meshSize, y + meshSize / 3}}) {
            fuzz::Check(index.RowAt(u, v) == scan(u, v), "the cell under a point",
                        std::to_string(u) + ", " + std::to_string(v));
        }
    }
}

// Items and lines counted one character at a time, as the free-format reading sees them.
numtext::TextCounts CountPlainly(std::string_view text) {
    numtext::TextCounts counts;
    bool afterSeparator = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool separator = c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
        if (afterSeparator && !separator) ++counts.items;
        afterSeparator = separator;
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++counts.lines;
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++counts.lines;
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = fuzz::ScratchFolder::instance();
    const std::string path = scratch.Write("result.txt", data, size);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const numtext::TextCounts counts = numtext::CountItemsAndLines(text);
    const numtext::TextCounts plain = CountPlainly(text);
    fuzz::Check(counts.items == plain.items && counts.lines == plain.lines,
                "items or lines miscounted",
                std::to_string(counts.items) + "/" + std::to_string(plain.items) + " items, " +
                    std::to_string(counts.lines) + "/" + std::to_string(plain.lines) + " lines");

    const auto table = femview::ReadResultFile(path);
    // The same file read value by value as a table file.
    const auto reference = numtext::ReadTableText(std::string(text), "result.txt");
    if (!table) {
        fuzz::Check(!table.error().empty(), "a load failed without a message");
        fuzz::Check(!reference.ok() || reference->values.empty() ||
                        reference->columns() > static_cast<std::size_t>(femview::kMaxColumns),
                    "a readable file was refused", table.error());
        return 0;
    }
    fuzz::Check(reference.ok(), "a file that is no table file was loaded", reference.error());
    fuzz::Check(std::equal(table->values.begin(), table->values.end(), reference->values.begin(),
                           reference->values.end()),
                "the result file holds other values than the table file");
    fuzz::Check(table->lineCount == reference->lineCount, "the result file counts other lines");
    fuzz::Check(!table->values.empty() && table->lineCount >= 1, "an empty table was loaded");
    fuzz::Check(table->columns >= 0 && table->columns <= femview::kMaxColumns,
                "the values per line are out of range");
    fuzz::Check(static_cast<std::size_t>(table->columns) == reference->columns(),
                "the values per line are not values ÷ lines");
    for (const float value : table->values) fuzz::CheckFinite(value, "a value is not finite");

    // The window's first settings, and the cells found under points.
    Plot(*table, femview::PlotTexts{});
    Probe(*table, 1.0);
    Probe(*table, -0.3);

    // Other columns, a finer mesh, a manual colour scale and direction bars.
    femview::PlotTexts other;
    other.x = "2";
    other.y = "1";
    other.z = "4";
    other.meshSize = "0.25";
    other.manualScale = true;
    other.max = "1";
    other.min = "-1";
    other.vector = "3";
    other.arrowLength = "150";
    Plot(*table, other);
    other.colourMap = "diverging";
    Plot(*table, other);

    // A mesh size of 0 and columns beyond those loaded.
    femview::PlotTexts edge;
    edge.x = "50";
    edge.y = "3";
    edge.z = "1";
    edge.meshSize = "0";
    edge.vector = "50";
    edge.arrowLength = "-1e30";
    edge.colourMap = "viridis-continuous";
    Plot(*table, edge);
    return 0;
}
