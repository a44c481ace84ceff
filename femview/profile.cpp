#include "femview/profile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "femview/axis_ticks.h"
#include "numtext/field_reading.h"
#include "numtext/number_format.h"

namespace femview {

namespace {

using picture::Across;
using picture::Anchor;
using picture::Down;
using picture::Point;

constexpr Rgb kInk = picture::kBlack;
constexpr Rgb kGrid{200, 200, 200};
constexpr Rgb kCurve{0, 70, 160};

std::string Number(double value) { return numtext::NumberToText(value); }

}  // namespace

LoadedField::LoadedField(std::shared_ptr<const ResultFile> table, const PlotPlan& plan)
    : table(std::move(table)),
      plan(plan),
      index(*this->table, plan.inputs.xColumn, plan.inputs.yColumn, plan.inputs.meshSize) {}

std::optional<float> LoadedField::ValueAt(double u, double v) const {
    const std::size_t row = index.RowAt(u, v);
    if (row == 0) return std::nullopt;
    return table->At(row, plan.inputs.zColumn);
}

std::string ProbeValueText(const LoadedField& field, double u, double v) {
    const std::optional<float> value = field.ValueAt(u, v);
    return value ? numtext::NumberToText(*value) : "-";
}

std::string PointerStatus(const LoadedField& field, double u, double v, double resolution,
                          bool readCell) {
    const double step = DecadeBelow(resolution);
    std::string status = "x " + RoundedText(u, step) + "   y " + RoundedText(v, step);
    const std::size_t row = readCell ? field.index.RowAt(u, v) : 0;
    if (row == 0) return status;
    const PlotPlan& plan = field.plan;
    const float z = field.table->At(row, plan.inputs.zColumn);
    status += "   value " + numtext::NumberToText(z) + "   class " +
              std::to_string(ColourClass(z, plan.scaleMin, plan.classWidth));
    if (plan.inputs.directionBars) {
        status +=
            "   direction " + numtext::NumberToText(field.table->At(row, plan.inputs.vectorColumn));
    }
    return status;
}

std::vector<ProfileSample> SampleProfile(const LoadedField& field, const ProfileLine& line,
                                         int count) {
    std::vector<ProfileSample> samples;
    const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    for (int k = 0; k < count; ++k) {
        const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0.0;
        ProfileSample sample;
        sample.distance = t * length;
        sample.x = line.x1 + t * (line.x2 - line.x1);
        sample.y = line.y1 + t * (line.y2 - line.y1);
        sample.value = field.ValueAt(sample.x, sample.y);
        samples.push_back(sample);
    }
    return samples;
}

std::string ProfileCsv(const std::vector<ProfileSample>& samples) {
    std::string csv = "distance,x,y,value\n";
    for (const ProfileSample& s : samples) {
        csv += Number(s.distance) + ',' + Number(s.x) + ',' + Number(s.y) + ',' +
               (s.value ? numtext::NumberToText(*s.value) : "") + '\n';
    }
    return csv;
}

picture::Drawing ProfilePicture(const std::vector<ProfileSample>& samples, const ProfileLine& line,
                                const std::string& valueName) {
    // The chart's frame in twips of the picture.
    constexpr double kLeft = 1500, kRight = 8600, kTop = 700, kBottom = 4800;
    constexpr double kTick = 60, kGap = 90;

    double low = INFINITY, high = -INFINITY;
    for (const ProfileSample& s : samples) {
        if (!s.value) continue;
        low = std::min(low, static_cast<double>(*s.value));
        high = std::max(high, static_cast<double>(*s.value));
    }
    const bool anyValue = low <= high;
    if (!anyValue) low = 0, high = 1;
    if (low == high) low -= 0.5, high += 0.5;  // a flat profile, as the colour scale widens
    const double margin = (high - low) * 0.05;
    low -= margin;
    high += margin;
    const double length = samples.empty() ? 0.0 : samples.back().distance;
    const double far = length > 0 ? length : 1.0;

    const auto X = [=](double d) { return static_cast<float>(kLeft + (kRight - kLeft) * d / far); };
    const auto Y = [=](double v) {
        return static_cast<float>(kBottom - (kBottom - kTop) * (v - low) / (high - low));
    };

    picture::Drawing drawing;
    drawing.widthTwips = kProfileWidthTwips;
    drawing.heightTwips = kProfileHeightTwips;
    drawing.background = picture::kWhite;
    drawing.layers.push_back([=](picture::Surface& surface) {
        const AxisTicks across = RoundTicks(0, far, 8);
        const AxisTicks up = RoundTicks(low, high, 6);
        for (const double d : across.values) {
            const Point grid[] = {{X(d), static_cast<float>(kTop)},
                                  {X(d), static_cast<float>(kBottom)}};
            surface.Polyline(grid, kGrid, picture::Stroke::Dotted);
            surface.Line(X(d), kBottom, X(d), static_cast<float>(kBottom + kTick), kInk);
            surface.PlacedText(X(d), kBottom + kGap, RoundedText(d, across.step), kInk,
                               Anchor{Across::Centre, Down::Top});
        }
        for (const double v : up.values) {
            const Point grid[] = {{static_cast<float>(kLeft), Y(v)},
                                  {static_cast<float>(kRight), Y(v)}};
            surface.Polyline(grid, kGrid, picture::Stroke::Dotted);
            surface.Line(static_cast<float>(kLeft - kTick), Y(v), kLeft, Y(v), kInk);
            surface.PlacedText(kLeft - kGap, Y(v), RoundedText(v, up.step), kInk,
                               Anchor{Across::Right, Down::Middle});
        }
        // The curve, broken where no cell covers the line.
        std::vector<Point> run;
        const auto finish = [&] {
            if (run.size() >= 2) surface.Polyline(run, kCurve);
            if (run.size() == 1) {
                const Point dot[] = {run[0], {run[0].x + 15, run[0].y}};
                surface.Polyline(dot, kCurve);
            }
            run.clear();
        };
        for (const ProfileSample& s : samples) {
            if (s.value) {
                run.push_back({X(s.distance), Y(*s.value)});
            } else {
                finish();
            }
        }
        finish();
        surface.Box(kLeft, kTop, kRight, kBottom, kInk);
        if (!anyValue) {
            surface.PlacedText((kLeft + kRight) / 2, (kTop + kBottom) / 2,
                               "No cell lies on the line.", kInk,
                               Anchor{Across::Centre, Down::Middle});
        }
        surface.PlacedText((kLeft + kRight) / 2, 250,
                           "Profile from A (" + Number(line.x1) + ", " + Number(line.y1) +
                               ") to B (" + Number(line.x2) + ", " + Number(line.y2) + ")",
                           kInk, Anchor{Across::Centre, Down::Top});
        surface.PlacedText((kLeft + kRight) / 2, kProfileHeightTwips - 250,
                           "Distance from A, in the file's length unit", kInk,
                           Anchor{Across::Centre, Down::Bottom});
        surface.PlacedText(250, (kTop + kBottom) / 2, valueName, kInk,
                           Anchor{Across::Centre, Down::Top, true});
    });
    return drawing;
}

numtext::Result<std::vector<double>> ReadCoordinates(std::string_view text, std::size_t count,
                                                     const std::string& name,
                                                     const std::string& form) {
    std::vector<double> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma - start);
        double value = 0;
        if (!numtext::ParseDouble(part, value)) break;
        numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (numbers.size() != count ||
        std::count(text.begin(), text.end(), ',') + 1 != static_cast<std::ptrdiff_t>(count)) {
        return numtext::Failure{name + ": \"" + std::string(text) + "\" is not " + form};
    }
    return numbers;
}

numtext::Result<int> ReadSampleCount(std::string_view text, const std::string& name) {
    const auto count = numtext::TextToDouble(text, name);
    if (!count) return numtext::Failure{count.error()};
    if (!(*count >= 2 && *count <= kMostSamples) || *count != std::floor(*count)) {
        return numtext::Failure{name + ": \"" + std::string(text) +
                                "\" must be a whole number from 2 to " +
                                std::to_string(kMostSamples)};
    }
    return static_cast<int>(*count);
}

}  // namespace femview
