#include "femview/result_plot.h"

#include <cmath>
#include <limits>

#include "numtext/field_reading.h"
#include "numtext/number_format.h"

namespace femview {

namespace {

using numtext::Failure;

// Class colours from class 0 (and below) to class 9 (and above).
constexpr std::array<Rgb, kClassCount> kClassColours{{
    {0, 0, 0},
    {0, 0, 127},
    {0, 0, 255},
    {0, 127, 255},
    {0, 255, 0},
    {127, 255, 0},
    {255, 255, 0},
    {255, 170, 0},
    {255, 85, 0},
    {255, 0, 0},
}};

constexpr Rgb kWhite = picture::kWhite;
constexpr int kLegendLabels = 11;

numtext::Result<std::int16_t> ReadColumn(const std::string& text, const std::string& name) {
    const auto column = numtext::TextToInteger(text, name);
    if (!column) return column;
    if (*column < 0 || *column > kMaxColumns) {
        return Failure{name + ": column " + std::to_string(*column) + " is outside 0 to " +
                       std::to_string(kMaxColumns) + "."};
    }
    return column;
}

bool FitsSingle(double value) { return std::isfinite(static_cast<float>(value)); }

}  // namespace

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
    inputs.meshSize = *mesh;

    inputs.manualScale = texts.manualScale;
    if (texts.manualScale) {
        const auto max = numtext::TextToDouble(texts.max, names.max);
        if (!max) return Failure{max.error()};
        const auto min = numtext::TextToDouble(texts.min, names.min);
        if (!min) return Failure{min.error()};
        if (*max == *min) {
            return Failure{names.max + " equals " + names.min + ": the colour scale has no width."};
        }
        inputs.manualMax = *max;
        inputs.manualMin = *min;
    }

    // Any number but 0 names the column of directions; the column is that number rounded.
    const auto vector = numtext::TextToDouble(texts.vector, names.vector);
    if (!vector) return Failure{vector.error()};
    inputs.directionBars = *vector != 0.0;
    if (inputs.directionBars) {
        const auto column = ReadColumn(texts.vector, names.vector);
        if (!column) return Failure{column.error()};
        const auto length = numtext::TextToDouble(texts.arrowLength, names.arrowLength);
        if (!length) return Failure{length.error()};
        inputs.vectorColumn = *column;
        inputs.arrowLength = *length;
    }
    return inputs;
}

int ColourClass(double z, double scaleMin, double classWidth) {
    const double quotient = (z - scaleMin) / classWidth;
    // Checked before the conversion: an infinite or undefined quotient has no whole number.
    if (quotient >= kClassCount - 1) return kClassCount - 1;
    if (!(quotient >= 1.0)) return 0;
    return static_cast<int>(std::floor(quotient));
}

Rgb ClassColour(int colourClass) {
    if (colourClass < 0) colourClass = 0;
    if (colourClass >= kClassCount) colourClass = kClassCount - 1;
    return kClassColours[static_cast<std::size_t>(colourClass)];
}

numtext::Result<PlotPlan> PlanPlot(const ResultFile& table, const PlotInputs& inputs) {
    PlotPlan plan;
    plan.inputs = inputs;
    const std::size_t rows = table.rowCount();
    if (rows == 0) return Failure{"The result table has no rows."};

    // Ranges of the coordinates and of the coloured value. They start from the first row, so
    // that coordinates beyond ±10^10 and values beyond ±10^30 still give their true ends.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float xmin = kInfinity, xmax = -kInfinity, ymin = kInfinity, ymax = -kInfinity;
    float zmin = kInfinity, zmax = -kInfinity;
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
    const double sx = 5000.0 / spanX;
    const double sy = 5000.0 / spanY;
    plan.plotScale = sy > sx ? sx : sy;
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
        plan.fields.max = widened ? numtext::NumberToText(zmaxValue) : numtext::NumberToText(zmax);
        plan.fields.min = widened ? numtext::NumberToText(zminValue) : numtext::NumberToText(zmin);
        plan.scaleMax = zmaxValue;
        plan.scaleMin = zminValue;
    }
    plan.fields.division = "10";
    plan.classWidth = (plan.scaleMax - plan.scaleMin) / kClassCount;
    if (!std::isfinite(plan.classWidth)) {
        return Failure{"Max and Min lie too far apart for a colour scale."};
    }
    if (plan.classWidth == 0.0) {
        if (inputs.manualScale) return Failure{"Max equals Min: the colour scale has no width."};
        return Failure{"Every z value is " + plan.fields.max +
                       ": too large to widen into a colour scale."};
    }
    for (int i = 0; i < kLegendLabels; ++i) {
        const double limit = plan.scaleMin + i * plan.classWidth;
        if (!std::isfinite(limit))
            return Failure{"Max and Min lie too far apart for a colour scale."};
        plan.legendLabels[static_cast<std::size_t>(i)] = numtext::FormatNumber(limit, "####.####");
    }
    return plan;
}

void DrawPlot(const PlotPlan& plan, const ResultFile& table, picture::Surface& surface) {
    const PlotInputs& in = plan.inputs;
    const double m = in.meshSize;
    const std::size_t rows = table.rowCount();

    for (std::size_t r = 1; r <= rows; ++r) {
        const double x = table.At(r, in.xColumn);
        const double y = table.At(r, in.yColumn);
        const double z = table.At(r, in.zColumn);
        const Rgb colour = ClassColour(ColourClass(z, plan.scaleMin, plan.classWidth));
        surface.FilledBox(static_cast<float>(plan.X(x)), static_cast<float>(plan.Y(y)),
                          static_cast<float>(plan.X(x + m)), static_cast<float>(plan.Y(y + m)),
                          colour);
    }

    if (in.directionBars) {
        const double h = in.arrowLength;
        for (std::size_t r = 1; r <= rows; ++r) {
            const double theta = kPi * table.At(r, in.vectorColumn) / 180.0;
            const double dx = std::cos(theta) * h;
            const double dy = std::sin(theta) * h;
            const double X = plan.X(table.At(r, in.xColumn));
            const double Y = plan.Y(table.At(r, in.yColumn));
            surface.Line(static_cast<float>(X - dx), static_cast<float>(Y + dy),
                         static_cast<float>(X + dx), static_cast<float>(Y - dy), kWhite);
        }
    }

    // The legend: a white ground, the swatches from class 9 at the top down to class 0, and
    // the class limits from Min at the bottom up to Max.
    surface.FilledBox(100, 3250, 1400, 5500, kWhite);
    for (int k = kClassCount - 1; k >= 0; --k) {
        const float top = static_cast<float>(3450 + 200 * (kClassCount - 1 - k));
        surface.FilledBox(200, top, 500, top + 150, ClassColour(k));
    }
    for (int i = 1; i <= kLegendLabels; ++i) {
        surface.Text(600, static_cast<float>(5500 - 200 * i),
                     plan.legendLabels[static_cast<std::size_t>(i - 1)], picture::kBlack);
    }
}

picture::Drawing FieldPicture(std::shared_ptr<const ResultFile> table, const PlotPlan& plan) {
    picture::Drawing drawing;
    drawing.widthTwips = kPictureWidthTwips;
    drawing.heightTwips = kPictureHeightTwips;
    drawing.background = kPictureGround;
    drawing.layers.push_back([table = std::move(table), plan](picture::Surface& surface) {
        DrawPlot(plan, *table, surface);
    });
    return drawing;
}

}  // namespace femview
