/*
 * Reads values off a loaded field through its cell index, taking a row of 0 from RowAt as no
 * covering cell. ValueAt, ProbeValueText and PointerStatus look up one point. SampleProfile reads
 * evenly spaced points along a line, and its samples then feed ProfileCsv, CheckProfileMeetsField
 * and ProfilePicture, each of which treats a sample without a value as a gap. ReadCoordinates and
 * ReadSampleCount parse the texts that give the points and the number of samples.
 */
#include "femview/profile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "numtext/csv_text.h"
#include "numtext/field_reading.h"
#include "numtext/number_format.h"
#include "picture/chart.h"

namespace femview {

namespace {

using picture::Across;
using picture::Anchor;
using picture::Down;

constexpr Rgb kInk = picture::kBlack;
constexpr Rgb kCurve{0, 70, 160};

std::string Number(double value) { return numtext::NumberToText(value); }

// A point of the field as its coordinates are kept, in single precision: a point picked off
// the picture, 0.456999999999999, shows as 0.457.
std::string FieldNumber(double value) { return numtext::NumberToText(static_cast<float>(value)); }

// The power of ten at or below `size`: the last digit shown of a length of `size`.
double DecadeBelow(double size) {
    // The negated test sends NaN to 1.0, as it does zero, negative and infinite sizes. For a size
    // of 0.037, log10 is about −1.43 and its floor is −2, so the decade is 0.01.
    if (!(size > 0) || !std::isfinite(size)) return 1.0;
    return std::pow(10.0, std::floor(std::log10(size)));
}

// The value rounded to the last digit that `decade` shows, in the general number form: 0.1 +
// 0.2 shows as 0.3, never as 0.30000000000000004.
std::string Rounded(double value, double decade) {
    // The decade's exponent, negated, gives the number of decimals: 0.01 gives 2, while 100 gives
    // −2 and so 0.
    const int decimals = std::max(0, -static_cast<int>(std::lround(std::log10(decade))));
    const double scale = std::pow(10.0, decimals);
    double rounded = decimals > 0 ? std::round(value * scale) / scale : value;
    // With no decimals the value is rounded to whole decades instead: 1234.6 with a decade of 100
    // gives 1200. Magnitudes of 1e15 or more are left as they are.
    if (decimals == 0 && std::abs(value) < 1e15) rounded = std::round(value / decade) * decade;
    // The test turns a negative zero, such as −0.004 rounded to two decimals, into plain 0.
    return numtext::NumberToText(rounded == 0.0 ? 0.0 : rounded);
}

}  // namespace

// The index is built from this->table, the member, because the parameter of the same name has just
// been moved from. The members are set up in the order they are declared, table first and index
// last.
LoadedField::LoadedField(std::shared_ptr<const ResultFile> table, const PlotPlan& plan)
    : table(std::move(table)),
      plan(plan),
      index(*this->table, plan.inputs.xColumn, plan.inputs.yColumn, plan.inputs.meshSize) {}

std::optional<float> LoadedField::ValueAt(double u, double v) const {
    const std::size_t row = index.RowAt(u, v);
    // Table rows are numbered from 1, so a row of 0 stands for no covering cell.
    if (row == 0) return std::nullopt;
    return table->At(row, plan.inputs.zColumn);
}

std::string ProbeValueText(const LoadedField& field, double u, double v) {
    const std::optional<float> value = field.ValueAt(u, v);
    return value ? numtext::NumberToText(*value) : "-";
}

std::string PointerStatus(const LoadedField& field, double u, double v, double resolution,
                          bool readCell) {
    // A pixel of 0.037 units gives a decade of 0.01, so x and y show two decimals.
    const double decade = DecadeBelow(resolution);
    std::string status = "x " + Rounded(u, decade) + "   y " + Rounded(v, decade);
    // Without readCell the index is not searched at all, and the row is taken as 0.
    const std::size_t row = readCell ? field.index.RowAt(u, v) : 0;
    if (row == 0) return status;
    const PlotPlan& plan = field.plan;
    // The class comes from the plan's scale minimum and class width.
    const float z = field.table->At(row, plan.inputs.zColumn);
    status += "   value " + numtext::NumberToText(z) + "   class " +
              std::to_string(ColourClass(z, plan.scaleMin, plan.classWidth));
    if (plan.inputs.directionBars) {
        status +=
            "   direction " + numtext::NumberToText(field.table->At(row, plan.inputs.vectorColumn));
    }
    return status;
}

// A count below 1 gives no samples, and a count of 1 gives a single sample at A. The range of 2
// upwards is enforced by ReadSampleCount, not here.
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
    numtext::CsvText csv;
    csv.Row({"distance", "x", "y", "value"});
    for (const ProfileSample& sample : samples) {
        const ProfileSampleTexts texts = SampleTexts(sample);
        // A sample with no value writes an empty cell, so every row keeps four fields.
        csv.Row({texts.distance, texts.x, texts.y, texts.value.value_or("")});
    }
    return csv.text();
}

ProfileSampleTexts SampleTexts(const ProfileSample& sample) {
    return {Number(sample.distance), Number(sample.x), Number(sample.y),
            sample.value ? std::optional(numtext::NumberToText(*sample.value)) : std::nullopt};
}

numtext::Status CheckProfileMeetsField(const std::vector<ProfileSample>& samples,
                                       const ProfileLine& line) {
    // One sample on a cell is enough; an empty list of samples fails.
    if (std::any_of(samples.begin(), samples.end(),
                    [](const ProfileSample& sample) { return sample.value.has_value(); })) {
        return {};
    }
    return numtext::Failure{"the profile from (" + Number(line.x1) + ", " + Number(line.y1) +
                            ") to (" + Number(line.x2) + ", " + Number(line.y2) +
                            ") lies wholly outside the field"};
}

picture::Drawing ProfilePicture(const std::vector<ProfileSample>& samples, const ProfileLine& line,
                                const std::string& valueName) {
    std::vector<double> values;
    for (const ProfileSample& s : samples) {
        if (s.value) values.push_back(*s.value);
    }
    // When FiniteRange gives none, the value axis runs from 0 to 1 and a notice stands in for the
    // curve.
    const auto range = picture::FiniteRange(values);
    // The distance axis ends at the last sample's distance, the line's length. An empty profile,
    // or a line from A to itself, gets 0 to 1 so that the axis still has a span.
    const double length = samples.empty() ? 0.0 : samples.back().distance;
    picture::ChartFrame frame = picture::ChartFrameFor(
        kProfileWidthTwips, kProfileHeightTwips,
        picture::AxisBetween(0, length > 0 ? length : 1.0,
                             "Distance from A, in the file's length unit", 8),
        picture::RoundAxis(range ? range->first : 0, range ? range->second : 1, valueName));
    // This is set after the frame is made, so it moves the plotting area's top down, below the
    // title drawn at 250.
    frame.top = 700;  // room for the title

    picture::Drawing drawing;
    drawing.widthTwips = kProfileWidthTwips;
    drawing.heightTwips = kProfileHeightTwips;
    drawing.background = picture::kWhite;
    // The layer copies the samples, frame, range and line, because it is drawn after this function
    // has returned.
    drawing.layers.push_back([=](picture::Surface& surface) {
        picture::DrawAxes(surface, frame);
        // The curve, broken where no cell covers the line.
        for (std::size_t k = 1; k < samples.size(); ++k) {
            const ProfileSample& a = samples[k - 1];
            const ProfileSample& b = samples[k];
            // A segment needs values at both ends, so a lone covered sample between two gaps draws
            // nothing.
            if (a.value && b.value) {
                picture::DrawSegment(surface, frame, a.distance, *a.value, b.distance, *b.value,
                                     kCurve);
            }
        }
        if (!range) {
            surface.PlacedText((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2,
                               "No cell lies on the line.", kInk,
                               Anchor{Across::Centre, Down::Middle});
        }
        surface.PlacedText((frame.left + frame.right) / 2, 250,
                           "Profile from A (" + FieldNumber(line.x1) + ", " + FieldNumber(line.y1) +
                               ") to B (" + FieldNumber(line.x2) + ", " + FieldNumber(line.y2) +
                               ")",
                           kInk, Anchor{Across::Centre, Down::Top});
    });
    return drawing;
}

// Splits the text at commas and stops at the first part that does not parse. When no comma
// follows, substr takes the rest of the text.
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
    // Both counts must match. With a count of 2, "1,2," has three parts by its commas, so it fails
    // whatever its empty last part reads as.
    if (numbers.size() != count ||
        std::count(text.begin(), text.end(), ',') + 1 != static_cast<std::ptrdiff_t>(count)) {
        return numtext::Failure{name + ": \"" + std::string(text) + "\" is not " + form};
    }
    return numbers;
}

numtext::Result<int> ReadSampleCount(std::string_view text, const std::string& name) {
    // The count is read as a number, so a text that reads as 200.0 is taken as 200. A text of 2.5
    // fails the whole-number test, and NaN fails the range test.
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
