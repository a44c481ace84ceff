/*
 * Turns the plot form's texts into PlotInputs, plans a plot of a ResultFile from them, and draws
 * it onto a picture surface. ReadPlotInputs checks each text in turn. PlanPlot checks the table
 * against the inputs and fixes the ranges, scale, colour classes and legend labels. The drawing
 * functions take every number from that plan and paint cells, then direction bars, then axes and
 * legend, so later layers lie over earlier ones. Zoomed and Panned keep a FieldView whose zoomed
 * square still covers the plot square. Cells and bars are worked out in blocks of rows, each on a
 * helper thread while the block before is painted.
 */
#include "femview/result_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "numtext/field_reading.h"
#include "numtext/number_format.h"
#include "picture/chart.h"

namespace femview {

namespace {

using numtext::Failure;

constexpr Rgb kWhite = picture::kWhite;
constexpr int kLegendLabels = 11;

// Column 0 is allowed; At reads it as 0 in every row.
numtext::Result<std::int16_t> ReadColumn(const std::string& text, const std::string& name) {
    const auto column = numtext::TextToInteger(text, name);
    if (!column) return column;
    if (*column < 0 || *column > kMaxColumns) {
        return Failure{name + ": column " + std::to_string(*column) + " is outside 0 to " +
                       std::to_string(kMaxColumns) + "."};
    }
    return column;
}

// A column beyond the file's width would read 0 in every row and draw a field that is not there.
numtext::Status CheckColumnsWithin(const ResultFile& table, const PlotInputs& inputs,
                                   const PlotFieldNames& names) {
    // Each column travels with a pointer to its field's name, so the failure names the field that
    // was typed in.
    std::vector<std::pair<std::int16_t, const std::string*>> columns{
        {inputs.xColumn, &names.x}, {inputs.yColumn, &names.y}, {inputs.zColumn, &names.z}};
    // The direction column counts only when directions are drawn. Column 0 never exceeds the
    // width, so it passes.
    if (inputs.directionBars) columns.emplace_back(inputs.vectorColumn, &names.vector);
    for (const auto& [column, name] : columns) {
        if (column > table.columns) {
            return Failure{*name + ": column " + std::to_string(column) + " is beyond the file's " +
                           std::to_string(table.columns) +
                           (table.columns == 1 ? " column." : " columns.")};
        }
    }
    return {};
}

// Every position ends up as a float in the boxes and lines, so a double that turns infinite when
// narrowed is refused.
bool FitsSingle(double value) { return std::isfinite(static_cast<float>(value)); }

}  // namespace

// Fields are read in a fixed order and the first failure is returned, so later fields go
// unchecked.
numtext::Result<PlotInputs> ReadPlotInputs(const PlotTexts& texts, const PlotFieldNames& names) {
    PlotInputs inputs;
    const auto x = ReadColumn(texts.x, names.x);
    if (!x) return Failure{x.error()};
    const auto y = ReadColumn(texts.y, names.y);
    if (!y) return Failure{y.error()};
    const auto z = ReadColumn(texts.z, names.z);
    if (!z) return Failure{z.error()};
    const auto mesh = numtext::TextToDouble(texts.meshSize, names.meshSize);
    if (!mesh) return Failure{mesh.error()};
    inputs.xColumn = *x;
    inputs.yColumn = *y;
    inputs.zColumn = *z;
    // The negated test refuses 0, negative sizes and NaN alike.
    if (!(*mesh > 0.0)) {
        return Failure{names.meshSize + ": a cell's side must be above 0; it is " +
                       numtext::NumberToText(*mesh) + "."};
    }
    inputs.meshSize = *mesh;

    const std::optional<ColourMap> map = ColourMapNamed(texts.colourMap);
    if (!map) {
        std::string list;
        // The failure lists every known map name, joined by ", ".
        for (const ColourMap each : AllColourMaps()) {
            list += (list.empty() ? "" : ", ") + std::string(NameOf(each));
        }
        return Failure{names.colourMap + ": \"" + texts.colourMap + "\" is none of " + list + "."};
    }
    inputs.colourMap = *map;

    inputs.manualScale = texts.manualScale;
    // Max and Min are read only when the manual scale is ticked; otherwise the inputs keep their
    // defaults.
    if (texts.manualScale) {
        const auto max = numtext::TextToDouble(texts.max, names.max);
        if (!max) return Failure{max.error()};
        const auto min = numtext::TextToDouble(texts.min, names.min);
        if (!min) return Failure{min.error()};
        // The scale runs from Min up to Max; a reversed one would turn the legend over.
        if (!(*max > *min)) {
            return Failure{names.max + ": " + numtext::NumberToText(*max) + " is not above " +
                           names.min + ", " + numtext::NumberToText(*min) + "."};
        }
        inputs.manualMax = *max;
        inputs.manualMin = *min;
    }

    // Any number but 0 names the column of directions; the column is that number rounded.
    const auto vector = numtext::TextToDouble(texts.vector, names.vector);
    if (!vector) return Failure{vector.error()};
    inputs.directionBars = *vector != 0.0;
    if (inputs.directionBars) {
        // The same text is read a second time, as a column, which brings in ReadColumn's 0 to
        // kMaxColumns check. The arrow length is likewise read only when directions are drawn.
        const auto column = ReadColumn(texts.vector, names.vector);
        if (!column) return Failure{column.error()};
        const auto length = numtext::TextToDouble(texts.arrowLength, names.arrowLength);
        if (!length) return Failure{length.error()};
        inputs.vectorColumn = *column;
        inputs.arrowLength = *length;
    }
    return inputs;
}

// The zoom is clamped to 1 to kMostZoom, and applied is the factor left after clamping, so a
// clamped zoom moves the shift by less than asked. Each shift is scaled by applied about the
// point: from zoom 1 and shift 0, a factor of 2 at atX 3000 gives shiftX 3000 − 2 × 3000 = −3000.
// Panned, with no move, then clamps the result.
FieldView Zoomed(const FieldView& view, double atX, double atY, double factor) {
    FieldView zoomed;
    zoomed.zoom = std::clamp(view.zoom * factor, 1.0, kMostZoom);
    const double applied = zoomed.zoom / view.zoom;
    zoomed.shiftX = atX - applied * (atX - view.shiftX);
    zoomed.shiftY = atY - applied * (atY - view.shiftY);
    return Panned(zoomed, 0, 0);
}

FieldView Panned(const FieldView& view, double dx, double dy) {
    // The zoomed square keeps covering the square: its left edge never comes right of the
    // square's left edge, its right edge never left of the square's right edge, and so on.
    FieldView panned = view;
    const double z = view.zoom;
    // For a zoom z of 1 or more, the bounds are the square's edges times (1 − z). At zoom 2,
    // shiftX may run from −kPlotRight to −kPlotLeft.
    panned.shiftX = std::clamp(view.shiftX + dx, kPlotRight * (1 - z), kPlotLeft * (1 - z));
    panned.shiftY = std::clamp(view.shiftY + dy, kPlotBottom * (1 - z), kPlotTop * (1 - z));
    // At zoom 1 both bounds are 0, and the shifts are set to 0 outright.
    if (z == 1) panned.shiftX = panned.shiftY = 0;
    return panned;
}

numtext::Result<PlotPlan> PlanPlot(const ResultFile& table, const PlotInputs& inputs,
                                   const PlotFieldNames& names) {
    PlotPlan plan;
    plan.inputs = inputs;
    const std::size_t rows = table.rowCount();
    // An empty table fails before any range is taken.
    if (rows == 0) return Failure{"The result table has no rows."};
    if (const numtext::Status within = CheckColumnsWithin(table, inputs, names); !within) {
        return Failure{within.error()};
    }

    // Ranges of the coordinates and of the coloured value. They start from the first row, so
    // that coordinates beyond ±10^10 and values beyond ±10^30 still give their true ends.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float xmin = kInfinity, xmax = -kInfinity, ymin = kInfinity, ymax = -kInfinity;
    float zmin = kInfinity, zmax = -kInfinity;
    // A NaN never changes a range, since every comparison with it is false.
    for (std::size_t r = 1; r <= rows; ++r) {
        const float x = table.At(r, inputs.xColumn);
        const float y = table.At(r, inputs.yColumn);
        const float z = table.At(r, inputs.zColumn);
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
        if (z < zmin) zmin = z;
        if (z > zmax) zmax = z;
    }
    plan.xmin = xmin;
    plan.xmax = xmax;
    plan.ymin = ymin;
    plan.ymax = ymax;
    plan.fields.columns = numtext::NumberToText(static_cast<std::int16_t>(table.columns));
    plan.fields.xmin = numtext::NumberToText(xmin);
    plan.fields.xmax = numtext::NumberToText(xmax);
    plan.fields.ymin = numtext::NumberToText(ymin);
    plan.fields.ymax = numtext::NumberToText(ymax);

    // Scale: the spans are single-precision differences plus the mesh size in double.
    const double m = inputs.meshSize;
    const double spanX = static_cast<double>(xmax - xmin) + m;
    const double spanY = static_cast<double>(ymax - ymin) + m;
    // A span not above 0, NaN included, means the cells have no width. An infinite span comes from
    // coordinates too far apart.
    for (const auto& [span, axis] : {std::pair{spanX, 'x'}, std::pair{spanY, 'y'}}) {
        if (!(span > 0.0)) {
            return Failure{std::string("Mesh size: (") + axis + "max − " + axis +
                           "min) + mesh size is " + numtext::NumberToText(span) +
                           ", so the cells have no width."};
        }
        if (!std::isfinite(span)) {
            return Failure{std::string("The ") + axis + " coordinates spread too far to plot."};
        }
    }
    // The longer span is fitted to 5000 twips. Spans of 10 in x and 4 in y give 500 and 1250, and
    // the scale is 500.
    const double sx = 5000.0 / spanX;
    const double sy = 5000.0 / spanY;
    plan.plotScale = sy > sx ? sx : sy;
    // A span near the bottom of the double range makes the scale infinite.
    if (!std::isfinite(plan.plotScale)) {
        return Failure{"Mesh size: the cells are too small to plot."};
    }

    // Every position is a straight function of the data, so its ends lie at the ends of the
    // ranges; each must be a finite single for the picture.
    for (double u : {double(xmin), double(xmax), xmin + m, xmax + m}) {
        if (!FitsSingle(plan.X(u))) return Failure{"Mesh size: the plot is too large to draw."};
    }
    for (double v : {double(ymin), double(ymax), ymin + m, ymax + m}) {
        if (!FitsSingle(plan.Y(v))) return Failure{"Mesh size: the plot is too large to draw."};
    }
    // A bar reaches at most |arrowLength| from its point along each axis. Testing the range's
    // corners plus and minus that length therefore covers every bar.
    if (inputs.directionBars) {
        const double h = std::abs(inputs.arrowLength);
        for (double u : {double(xmin), double(xmax)}) {
            for (double v : {double(ymin), double(ymax)}) {
                if (!FitsSingle(plan.X(u) + h) || !FitsSingle(plan.X(u) - h) ||
                    !FitsSingle(plan.Y(v) + h) || !FitsSingle(plan.Y(v) - h)) {
                    return Failure{"Arrow length: " + numtext::NumberToText(inputs.arrowLength) +
                                   " twips is too long to draw."};
                }
            }
        }
    }

    // Colour scale. Equal values widen by a half each way, which makes them doubles.
    double zmaxValue = zmax;
    double zminValue = zmin;
    // When every z is equal, say 3, the scale runs from 2.5 to 3.5.
    const bool widened = zmax == zmin;
    if (widened) {
        zmaxValue = zmaxValue + 0.5;
        zminValue = zminValue - 0.5;
    }
    if (inputs.manualScale) {
        plan.scaleMax = inputs.manualMax;
        plan.scaleMin = inputs.manualMin;
    } else {
        plan.fields.scaleWritten = true;
        // When widening took place, the written Max and Min show the widened values.
        plan.fields.max = widened ? numtext::NumberToText(zmaxValue) : numtext::NumberToText(zmax);
        plan.fields.min = widened ? numtext::NumberToText(zminValue) : numtext::NumberToText(zmin);
        plan.fields.maxValue = zmaxValue;
        plan.fields.minValue = zminValue;
        plan.scaleMax = zmaxValue;
        plan.scaleMin = zminValue;
    }
    // A diverging map centres the scale on 0 at the larger magnitude, whether the scale is manual
    // or not: −2 to 5 becomes −5 to 5.
    if (inputs.colourMap == ColourMap::Diverging) {
        const double reach = std::max(std::abs(plan.scaleMax), std::abs(plan.scaleMin));
        plan.scaleMax = reach;
        plan.scaleMin = -reach;
    }
    for (int k = 0; k < kClassCount; ++k) {
        plan.classColours[static_cast<std::size_t>(k)] = ClassColour(inputs.colourMap, k);
    }
    plan.fields.division = "10";
    // The scale's span is split into kClassCount equal classes. Min plus i class widths gives
    // class limit i.
    plan.classWidth = (plan.scaleMax - plan.scaleMin) / kClassCount;
    // An infinite width comes from a span beyond the double range, such as Max 1e308 and Min
    // −1e308.
    if (!std::isfinite(plan.classWidth)) {
        return Failure{"Max and Min lie too far apart for a colour scale."};
    }
    // A width of 0 arises when the half added by widening is lost to rounding. With a map other
    // than Diverging, every z of 1e17 leaves Max and Min both at 1e17.
    if (plan.classWidth == 0.0) {
        if (inputs.manualScale) return Failure{"Max equals Min: the colour scale has no width."};
        return Failure{"Every z value is " + plan.fields.max +
                       ": too large to widen into a colour scale."};
    }
    // The eleven labels are the class limits from Min upwards, each tested for finiteness before
    // it is formatted.
    for (int i = 0; i < kLegendLabels; ++i) {
        const double limit = plan.scaleMin + i * plan.classWidth;
        if (!std::isfinite(limit))
            return Failure{"Max and Min lie too far apart for a colour scale."};
        plan.legendLabels[static_cast<std::size_t>(i)] = numtext::FormatNumber(limit, "####.####");
    }
    return plan;
}

namespace {

using picture::Across;
using picture::Down;
constexpr Rgb kInk = picture::kBlack;

// The part of the segment from (x1, y1) to (x2, y2) that lies in the plot square
// (Liang–Barsky); false when none does.
bool ClipToSquare(double& x1, double& y1, double& x2, double& y2) {
    // Each side gives a pair (towards, room): the segment at parameter t stays on the inner side
    // while towards × t ≤ room. A side the segment enters through raises enter, and a side it
    // leaves through lowers leave. A side it runs parallel to rejects it when the segment lies
    // outside. A segment that starts 100 twips left of the left edge and runs 400 twips right gets
    // enter 0.25 from that side.
    double enter = 0, leave = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double sides[4][2] = {
        {-dx, x1 - kPlotLeft}, {dx, kPlotRight - x1}, {-dy, y1 - kPlotTop}, {dy, kPlotBottom - y1}};
    for (const auto& [towards, room] : sides) {
        if (towards == 0) {
            if (room < 0) return false;
            continue;
        }
        const double t = room / towards;
        if (towards < 0) enter = std::max(enter, t);
        if (towards > 0) leave = std::min(leave, t);
    }
    if (enter > leave) return false;
    // The start is kept because x1 and y1 are overwritten before the far end is worked out from
    // it.
    const double startX = x1, startY = y1;
    x1 = startX + enter * dx;
    y1 = startY + enter * dy;
    x2 = startX + leave * dx;
    y2 = startY + leave * dy;
    return true;
}

// Draws the rows in blocks: a helper thread works out the next block's boxes or lines while
// the calling thread hands the block before to the surface, so that the arithmetic and the
// painting overlap. produce(first, last, items) appends the items of rows first to last.
template <class Item, class Produce, class Consume>
void Pipelined(std::size_t rows, const Produce& produce, const Consume& consume) {
    // Blocks hold 32768 rows. The first block is produced on the calling thread before the loop.
    constexpr std::size_t kBlock = std::size_t{1} << 15;
    std::vector<Item> ready, coming;
    produce(1, std::min(rows, kBlock), ready);
    // Each pass starts the helper filling coming with the next block while this thread consumes
    // ready. Until the join, the helper writes only coming and this thread reads only ready; after
    // the join the two are swapped.
    for (std::size_t first = 1; first <= rows; first += kBlock) {
        const std::size_t next = first + kBlock;
        const auto produceNext = [&] {
            coming.clear();
            if (next <= rows) produce(next, std::min(rows, next + kBlock - 1), coming);
        };
        std::jthread helper;
        if (next <= rows) {
            try {
                helper = std::jthread(produceNext);
            } catch (const std::system_error&) {
                // no thread to be had: the block is worked out after this one is drawn
            }
        }
        for (const Item& item : ready) consume(item);
        if (helper.joinable()) {
            helper.join();
        } else {
            produceNext();
        }
        std::swap(ready, coming);
    }
}

// Holds a box by its two corners, or a bar by its two ends, with its colour, in twips.
struct Quad {
    float x1, y1, x2, y2;
    Rgb colour;
};

void DrawCells(const PlotPlan& plan, const ResultFile& table, picture::Surface& surface,
               const FieldView& view) {
    const PlotInputs& in = plan.inputs;
    const double m = in.meshSize;
    const auto produce = [&](std::size_t first, std::size_t last, std::vector<Quad>& boxes) {
        // The whole view takes each box just as the plan places it, with no clipping.
        if (view.whole()) {
            ForRows(
                table, first, last, in.xColumn, in.yColumn, in.zColumn,
                [&](double x, double y, double z) {
                    boxes.push_back({static_cast<float>(plan.X(x)), static_cast<float>(plan.Y(y)),
                                     static_cast<float>(plan.X(x + m)),
                                     static_cast<float>(plan.Y(y + m)), plan.CellColour(z)});
                });
            return;
        }
        // Only what lies in the square, cut at its edges.
        ForRows(table, first, last, in.xColumn, in.yColumn, in.zColumn,
                [&](double x, double y, double z) {
                    // The corners pass through the view's mapping and are then sorted with min and
                    // max, since the corner at y + m may map above or below the one at y.
                    const double x1 = view.X(plan.X(x)), x2 = view.X(plan.X(x + m));
                    const double y1 = view.Y(plan.Y(y)), y2 = view.Y(plan.Y(y + m));
                    const double left = std::max(std::min(x1, x2), kPlotLeft);
                    const double right = std::min(std::max(x1, x2), kPlotRight);
                    const double top = std::max(std::min(y1, y2), kPlotTop);
                    const double bottom = std::min(std::max(y1, y2), kPlotBottom);
                    // Boxes wholly outside the square are dropped; the negated test drops NaN
                    // corners too.
                    if (!(left <= right && top <= bottom)) return;
                    boxes.push_back({static_cast<float>(left), static_cast<float>(top),
                                     static_cast<float>(right), static_cast<float>(bottom),
                                     plan.CellColour(z)});
                });
    };
    Pipelined<Quad>(table.rowCount(), produce, [&surface](const Quad& box) {
        surface.FilledBox(box.x1, box.y1, box.x2, box.y2, box.colour);
    });
}

void DrawBars(const PlotPlan& plan, const ResultFile& table, picture::Surface& surface,
              const FieldView& view) {
    const PlotInputs& in = plan.inputs;
    const double h = in.arrowLength;
    const auto produce = [&](std::size_t first, std::size_t last, std::vector<Quad>& bars) {
        ForRows(table, first, last, in.xColumn, in.yColumn, in.vectorColumn,
                [&](double x, double y, double direction) {
                    // The direction is in degrees from the x axis. dy is subtracted towards the
                    // second end because the picture's y grows downwards, so 90 gives an upright
                    // bar. The bar is centred on the row's (x, y) point and is 2 × arrowLength
                    // long, so 30 and 210 draw the same line.
                    const double theta = kPi * direction / 180.0;
                    const double dx = std::cos(theta) * h;
                    const double dy = std::sin(theta) * h;
                    const double X = view.X(plan.X(x));
                    const double Y = view.Y(plan.Y(y));
                    double x1 = X - dx, y1 = Y + dy, x2 = X + dx, y2 = Y - dy;
                    // Only a zoomed view clips; in the whole view a bar may stick out past the
                    // square.
                    if (!view.whole() && !ClipToSquare(x1, y1, x2, y2)) return;
                    bars.push_back({static_cast<float>(x1), static_cast<float>(y1),
                                    static_cast<float>(x2), static_cast<float>(y2), kWhite});
                });
    };
    Pipelined<Quad>(table.rowCount(), produce, [&surface](const Quad& bar) {
        surface.Line(bar.x1, bar.y1, bar.x2, bar.y2, bar.colour);
    });
}

// A frame round the square with the coordinates shown along its bottom and left edges. The
// y numbers run upwards, so that they fit between the legend and the square.
void DrawAxes(const PlotPlan& plan, const FieldView& view, picture::Surface& surface) {
    constexpr double kTick = 60, kGap = 80;
    surface.Box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kInk);
    // The axes cover only what the square shows. Each edge is mapped back through the view and the
    // plan to file units, and each tick is mapped forward again to its place on the square.
    const picture::ChartAxis across =
        picture::AxisBetween(plan.U(view.WholeX(kPlotLeft)), plan.U(view.WholeX(kPlotRight)),
                             "x, in the file's length unit");
    for (std::size_t i = 0; i < across.ticks.size(); ++i) {
        const auto at = static_cast<float>(view.X(plan.X(across.ticks[i])));
        surface.Line(at, kPlotBottom, at, kPlotBottom + kTick, kInk);
        surface.PlacedText(at, kPlotBottom + kGap, across.tickLabels[i], kInk,
                           {Across::Centre, Down::Top});
    }
    const picture::ChartAxis up =
        picture::AxisBetween(plan.V(view.WholeY(kPlotBottom)), plan.V(view.WholeY(kPlotTop)),
                             "y, in the file's length unit");
    for (std::size_t i = 0; i < up.ticks.size(); ++i) {
        const auto at = static_cast<float>(view.Y(plan.Y(up.ticks[i])));
        surface.Line(kPlotLeft - kTick, at, kPlotLeft, at, kInk);
        surface.PlacedText(kPlotLeft - kGap, at, up.tickLabels[i], kInk,
                           {Across::Centre, Down::Bottom, true});
    }
    surface.PlacedText((kPlotLeft + kPlotRight) / 2, kPictureHeightTwips - 20, across.title, kInk,
                       {Across::Centre, Down::Bottom});
    surface.PlacedText(kPlotLeft, kPlotTop - 40, up.title, kInk, {Across::Left, Down::Bottom});
}

// The legend: a white ground, the swatches from class 9 at the top down to class 0 (or a
// bar of the continuous map from Max down to Min), and the class limits from Min at the
// bottom up to Max.
void DrawLegend(const PlotPlan& plan, picture::Surface& surface) {
    const ColourMap map = plan.inputs.colourMap;
    // A white ground from x 100 to 1400 and y 3250 to 5500 covers any cells beneath the legend.
    surface.FilledBox(100, 3250, 1400, 5500, kWhite);
    if (IsContinuous(map)) {
        // Each label stands beside the place of its value on the bar, 200 twips apart.
        constexpr float kTop = 3400, kBottom = 5400, kStep = 10;
        // Steps of 10 twips, the top one in the map's high end and the bottom one in its low.
        for (float top = kTop; top < kBottom; top += kStep) {
            // Strips start every 10 twips from 3400 to 5390, 200 of them. The one at 3400 gets
            // fraction (5390 − 3400) / 1990 = 1, the map's high end, and the one at 5390 gets 0.
            const double fraction = (kBottom - kStep - top) / (kBottom - kTop - kStep);
            surface.FilledBox(200, top, 500, top + kStep, ContinuousColour(map, fraction));
        }
        surface.Box(200, kTop, 500, kBottom, kInk);
        // Eleven ticks run from 5400 up to 3400, one every 200 twips.
        for (int i = 0; i < kLegendLabels; ++i) {
            const float y = kBottom - 200.0f * static_cast<float>(i);
            surface.Line(500, y, 560, y, kInk);
        }
    } else {
        for (int k = kClassCount - 1; k >= 0; --k) {
            // The top swatch, class kClassCount − 1, starts at 3450, and each lower class starts
            // 200 twips further down. Each swatch is 150 high, leaving a gap of 50.
            const float top = static_cast<float>(3450 + 200 * (kClassCount - 1 - k));
            surface.FilledBox(200, top, 500, top + 150, ClassColour(map, k));
        }
    }
    for (int i = 1; i <= kLegendLabels; ++i) {
        // Label i − 1 stands at 5500 − 200 i, so Min, the first label, is lowest at 5300 and the
        // eleventh is highest at 3300.
        surface.Text(600, static_cast<float>(5500 - 200 * i),
                     plan.legendLabels[static_cast<std::size_t>(i - 1)], kInk);
    }
}

// The report's legend right of the square: the column's name over the colours from Max at
// the top down to Min, each class limit at its edge between two colours.
void DrawReportLegend(const PlotPlan& plan, picture::Surface& surface) {
    constexpr float kLeft = 7000, kRight = 7300, kTop = 800, kClassHeight = 250;
    // The bar is kClassCount classes of 250 twips each, running downwards from 800.
    constexpr float kBottom = kTop + kClassHeight * kClassCount;
    const ColourMap map = plan.inputs.colourMap;
    surface.PlacedText(kLeft, kTop - 120, ValueName(plan.inputs), kInk,
                       {Across::Left, Down::Bottom});
    if (IsContinuous(map)) {
        constexpr float kStep = 10;
        for (float top = kTop; top < kBottom; top += kStep) {
            // This uses the same fraction as the window's legend: 1 for the top strip, 0 for the
            // bottom one.
            const double fraction = (kBottom - kStep - top) / (kBottom - kTop - kStep);
            surface.FilledBox(kLeft, top, kRight, top + kStep, ContinuousColour(map, fraction));
        }
    } else {
        for (int k = 0; k < kClassCount; ++k) {
            // Class k's box ends k class heights above the bar's bottom, so class 0 sits at the
            // bottom.
            const float bottom = kBottom - kClassHeight * static_cast<float>(k);
            surface.FilledBox(kLeft, bottom - kClassHeight, kRight, bottom, ClassColour(map, k));
        }
    }
    surface.Box(kLeft, kTop, kRight, kBottom, kInk);
    std::vector<double> limits;
    // The limits are worked out again from Min and the class width. StepLabels labels them with
    // the width as its step, rather than with the window legend's fixed format.
    for (int i = 0; i < kLegendLabels; ++i) limits.push_back(plan.scaleMin + i * plan.classWidth);
    const std::vector<std::string> texts = picture::StepLabels(limits, plan.classWidth);
    for (int i = 0; i < kLegendLabels; ++i) {
        const float y = kBottom - kClassHeight * static_cast<float>(i);
        surface.Line(kRight, y, kRight + 60, y, kInk);
        surface.PlacedText(kRight + 100, y, texts[static_cast<std::size_t>(i)], kInk,
                           {Across::Left, Down::Middle});
    }
}

}  // namespace

std::string ValueName(const PlotInputs& inputs) {
    return "z (column " + std::to_string(inputs.zColumn) + ")";
}

// The layer holds the shared table and copies of the plan and view, so it can be drawn after the
// caller's objects are gone. Unlike DrawPlot, it always draws the axes and puts the legend right
// of the square.
picture::Drawing FieldReportPicture(std::shared_ptr<const ResultFile> table, const PlotPlan& plan,
                                    const FieldView& view) {
    picture::Drawing drawing;
    drawing.widthTwips = kReportWidthTwips;
    drawing.heightTwips = kPictureHeightTwips;
    drawing.background = kWhite;
    drawing.layers.push_back([table = std::move(table), plan, view](picture::Surface& surface) {
        DrawCells(plan, *table, surface, view);
        if (plan.inputs.directionBars) DrawBars(plan, *table, surface, view);
        DrawAxes(plan, view, surface);
        DrawReportLegend(plan, surface);
    });
    return drawing;
}

void DrawPlot(const PlotPlan& plan, const ResultFile& table, picture::Surface& surface,
              const FieldView& view) {
    DrawCells(plan, table, surface, view);
    if (plan.inputs.directionBars) DrawBars(plan, table, surface, view);
    // The axes are drawn only when zoomed in. The legend comes last, so its white ground lies over
    // any cells beneath it.
    if (!view.whole()) DrawAxes(plan, view, surface);
    DrawLegend(plan, surface);
}

picture::Drawing FieldPicture(std::shared_ptr<const ResultFile> table, const PlotPlan& plan,
                              const FieldView& view) {
    picture::Drawing drawing;
    drawing.widthTwips = kPictureWidthTwips;
    drawing.heightTwips = kPictureHeightTwips;
    drawing.background = kPictureGround;
    // The layer keeps the table alive through its shared pointer and copies the plan and view.
    drawing.layers.push_back([table = std::move(table), plan, view](picture::Surface& surface) {
        DrawPlot(plan, *table, surface, view);
    });
    return drawing;
}

}  // namespace femview
