// Fuzz target: a finite-element result file through "Load file" of the viewer as the window
// and tamsu-cli fav run it: the file is written to disk, read into the result table, the plot
// is planned (ranges, scale, colour scale, the fields' texts, the legend) and drawn onto a
// surface that records the drawing instead of painting it. Several settings of the fields are
// tried on each file.
//
// Checked beyond the sanitizers: the table is what the file holds (C = values ÷ lines, halves
// to even, at most 50); every position handed to the picture is a finite number; the fields
// and the legend never show an empty text, "inf" or "nan"; every failure has a message.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "femview/plot_surface.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "fuzz/fuzz_support.h"
#include "numtext/table_file.h"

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
    void Box(float x1, float y1, float x2, float y2, picture::Rgb) override {
        (void)x1, (void)y1, (void)x2, (void)y2;
        fuzz::Check(false, "the field draws no box outlines");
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
    void PlacedText(float, float, std::string_view, picture::Rgb, picture::Anchor) override {
        fuzz::Check(false, "the field places no text");
    }
    void Text(float x, float y, std::string_view text, picture::Rgb) override {
        CheckPoint(x, y);
        fuzz::CheckShownNumber(text, "legend label");
        ++labels;
    }

    std::size_t boxes = 0;
    std::size_t lines = 0;
    std::size_t labels = 0;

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
    fuzz::Check(surface.boxes == table.rowCount() + 1 + femview::kClassCount,
                "not every cell, the legend ground and the swatches were drawn");
    fuzz::Check(surface.lines == (inputs->directionBars ? table.rowCount() : 0),
                "not every direction bar was drawn");
    fuzz::Check(surface.labels == 11, "not every legend label was drawn");
}

// Items and lines counted one character at a time, as the free-format reading sees them.
femview::TextCounts CountPlainly(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    femview::TextCounts counts;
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
    const femview::TextCounts counts = femview::CountItemsAndLines(text);
    const femview::TextCounts plain = CountPlainly(text);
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
                        femview::ValuesPerLine(reference->values.size(), reference->lineCount) >
                            femview::kMaxColumns,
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
    fuzz::Check(table->columns == femview::ValuesPerLine(table->values.size(), table->lineCount),
                "the values per line are not values ÷ lines");
    for (const float value : table->values) fuzz::CheckFinite(value, "a value is not finite");

    // The window's first settings.
    Plot(*table, femview::PlotTexts{});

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

    // A mesh size of 0 and columns beyond those loaded.
    femview::PlotTexts edge;
    edge.x = "50";
    edge.y = "3";
    edge.z = "1";
    edge.meshSize = "0";
    edge.vector = "50";
    edge.arrowLength = "-1e30";
    Plot(*table, edge);
    return 0;
}
