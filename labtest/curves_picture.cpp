#include "labtest/curves_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numtext/number_format.h"
#include "picture/chart.h"

namespace labtest {

namespace {

using picture::Across;
using picture::Anchor;
using picture::Down;
using picture::Point;
using picture::Rgb;

// A palette that stays apart for colour-blind readers and in grey print.
constexpr Rgb kAxialColour{0, 114, 178};
constexpr Rgb kLateralColour{213, 94, 0};
constexpr Rgb kVolumetricColour{0, 158, 115};
constexpr Rgb kCompositeColour{204, 121, 167};
constexpr Rgb kFitRangeColour{222, 229, 242};
constexpr Rgb kGridColour{228, 228, 228};
constexpr Rgb kZeroColour{160, 160, 160};
constexpr Rgb kTextColour{0, 0, 0};
constexpr Rgb kHintColour{120, 120, 120};

// The plot area inside the picture, in twips: room for three rows of legend above, the tick
// labels and titles to the left and below.
constexpr float kPlotLeft = 1080;
constexpr float kPlotRight = kCurvesPictureWidth - 240;
constexpr float kPlotTop = 1080;
constexpr float kPlotBottom = kCurvesPictureHeight - 720;
constexpr float kTick = 70;
constexpr float kMarker = 75;  // half the width of a marker's diamond

// Where data go in the picture.
struct Frame {
    picture::ChartAxis strain;  // across
    picture::ChartAxis stress;  // up

    float X(double strainValue) const {
        return static_cast<float>(kPlotLeft + (strainValue - strain.low) /
                                                  (strain.high - strain.low) *
                                                  (kPlotRight - kPlotLeft));
    }
    float Y(double stressValue) const {
        return static_cast<float>(kPlotBottom - (stressValue - stress.low) /
                                                    (stress.high - stress.low) *
                                                    (kPlotBottom - kPlotTop));
    }
};

struct Series {
    std::string name;
    Rgb colour;
    picture::Stroke stroke;
    std::vector<double> strain;
};

// In the legend's order; drawn from the last to the first, so that the axial curve lies on
// top. The composite strain is the gauge's up to the end of the fit range: it lies under the
// axial curve there, dashed, and shows where the corrected stroke takes over.
std::vector<Series> SeriesOf(const StressStrainCurve& curve) {
    std::vector<double> volumetric(curve.axial.size());
    for (std::size_t k = 0; k < volumetric.size(); ++k) volumetric[k] = curve.Volumetric(k);
    std::vector<Series> series = {
        {"Axial εa", kAxialColour, picture::Stroke::Solid, curve.axial},
        {"Lateral εl", kLateralColour, picture::Stroke::Solid, curve.lateral},
        {"Volumetric εv", kVolumetricColour, picture::Stroke::Solid, std::move(volumetric)},
    };
    if (!curve.composite.empty()) {
        series.push_back({"Composite εa (gauge to " + numtext::NumberToText(curve.fitRange.to) +
                              " %, then corrected stroke)",
                          kCompositeColour, picture::Stroke::Dashed, curve.composite});
    }
    return series;
}

Frame FrameFor(const StressStrainCurve& curve, const std::vector<Series>& series) {
    double strainLow = 0, strainHigh = 0;
    for (const Series& s : series) {
        for (double e : s.strain) {
            strainLow = std::min(strainLow, e);
            strainHigh = std::max(strainHigh, e);
        }
    }
    const double margin = 0.04 * (strainHigh - strainLow);
    double stressLow = 0, stressHigh = 0;
    for (double s : curve.stress) {
        stressLow = std::min(stressLow, s);
        stressHigh = std::max(stressHigh, s);
    }
    // Room above the peak for its mark.
    stressHigh += 0.05 * (stressHigh - stressLow);
    return {picture::WholeStepAxis(strainLow - margin, strainHigh + margin, ""),
            picture::WholeStepAxis(stressLow, stressHigh, "")};
}

void Diamond(picture::Surface& surface, float x, float y, Rgb colour) {
    const Point points[] = {{x, y - kMarker}, {x + kMarker, y}, {x, y + kMarker}, {x - kMarker, y}};
    surface.FilledPolygon(points, colour);
}

void DrawFitRange(picture::Surface& surface, const Frame& frame, const StressStrainCurve& curve) {
    const double peak = curve.stress[curve.peak];
    const float low = frame.Y(curve.fitRange.from / 100 * peak);
    const float high = frame.Y(curve.fitRange.to / 100 * peak);
    const Point band[] = {
        {kPlotLeft, low}, {kPlotRight, low}, {kPlotRight, high}, {kPlotLeft, high}};
    surface.FilledPolygon(band, kFitRangeColour);
}

void DrawAxes(picture::Surface& surface, const Frame& frame, StressStrainCurve::Kind kind) {
    const picture::ChartAxis& x = frame.strain;
    const picture::ChartAxis& y = frame.stress;
    // Grid lines at the ticks between the ends; the ends are the frame.
    for (std::size_t k = 1; k + 1 < x.ticks.size(); ++k) {
        const float at = frame.X(x.ticks[k]);
        surface.Line(at, kPlotTop, at, kPlotBottom, kGridColour);
    }
    for (std::size_t k = 1; k + 1 < y.ticks.size(); ++k) {
        const float at = frame.Y(y.ticks[k]);
        surface.Line(kPlotLeft, at, kPlotRight, at, kGridColour);
    }
    if (x.low < 0 && x.high > 0) {
        surface.Line(frame.X(0), kPlotTop, frame.X(0), kPlotBottom, kZeroColour);
    }
    if (y.low < 0 && y.high > 0) {
        surface.Line(kPlotLeft, frame.Y(0), kPlotRight, frame.Y(0), kZeroColour);
    }
    surface.Box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kTextColour);
    for (std::size_t k = 0; k < x.ticks.size(); ++k) {
        const float at = frame.X(x.ticks[k]);
        surface.Line(at, kPlotBottom, at, kPlotBottom + kTick, kTextColour);
        surface.PlacedText(at, kPlotBottom + kTick + 30, x.tickLabels[k], kTextColour,
                           {Across::Centre, Down::Top});
    }
    for (std::size_t k = 0; k < y.ticks.size(); ++k) {
        const float at = frame.Y(y.ticks[k]);
        surface.Line(kPlotLeft - kTick, at, kPlotLeft, at, kTextColour);
        surface.PlacedText(kPlotLeft - kTick - 40, at, y.tickLabels[k], kTextColour,
                           {Across::Right, Down::Middle});
    }
    surface.PlacedText((kPlotLeft + kPlotRight) / 2, kCurvesPictureHeight - 90, "Strain (%)",
                       kTextColour, {Across::Centre, Down::Bottom});
    const char* stressTitle = kind == StressStrainCurve::Kind::Uniaxial
                                  ? "Axial stress σ (MPa)"
                                  : "Deviator stress σa − pc (MPa)";
    surface.PlacedText(90, (kPlotTop + kPlotBottom) / 2, stressTitle, kTextColour,
                       {Across::Centre, Down::Top, true});
}

void DrawSeries(picture::Surface& surface, const Frame& frame, const StressStrainCurve& curve,
                const Series& series) {
    std::vector<Point> points(series.strain.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        points[k] = {frame.X(series.strain[k]), frame.Y(curve.stress[k])};
    }
    surface.Polyline(points, series.colour, series.stroke);
}

// The peak on the axial curve, and the crack-damage point on the volumetric curve with a
// dotted line across at its stress.
void DrawMarks(picture::Surface& surface, const Frame& frame, const StressStrainCurve& curve,
               const MoreResults& more) {
    if (more.crackDamageStress) {
        const std::size_t k = more.crackDamage;
        const float y = frame.Y(curve.stress[k]);
        const Point across[] = {{kPlotLeft, y}, {kPlotRight, y}};
        surface.Polyline(across, kVolumetricColour, picture::Stroke::Dotted);
        Diamond(surface, frame.X(curve.Volumetric(k)), y, kVolumetricColour);
    }
    Diamond(surface, frame.X(curve.axial[curve.peak]), frame.Y(curve.stress[curve.peak]),
            kTextColour);
}

// What the legend explains: a curve by a short line, the fit range by a swatch, a mark by its
// diamond.
struct LegendEntry {
    enum class Sample { Line, Swatch, Diamond } sample;
    Rgb colour;
    picture::Stroke stroke = picture::Stroke::Solid;
    std::string text;
};

std::vector<LegendEntry> LegendOf(const std::vector<Series>& series, const StressStrainCurve& curve,
                                  const MoreResults& more, bool hasPeak) {
    std::vector<LegendEntry> entries;
    for (const Series& s : series) {
        entries.push_back({LegendEntry::Sample::Line, s.colour, s.stroke, s.name});
    }
    if (!hasPeak) return entries;
    const auto megapascals = [](double stress) {
        return numtext::FormatNumber(stress, "####0.00") + " MPa";
    };
    // The triaxial peak and ratios are of the deviator: the labels say which peak it is.
    const bool triaxial = curve.kind == StressStrainCurve::Kind::Triaxial;
    entries.push_back({LegendEntry::Sample::Swatch, kFitRangeColour, picture::Stroke::Solid,
                       "Fit range " + numtext::NumberToText(curve.fitRange.from) + "–" +
                           numtext::NumberToText(curve.fitRange.to) +
                           (triaxial ? " % of peak deviator" : " % of peak")});
    entries.push_back(
        {LegendEntry::Sample::Diamond, kTextColour, picture::Stroke::Solid,
         (triaxial ? "Peak deviator " : "Peak ") + megapascals(curve.stress[curve.peak])});
    if (more.crackDamageStress) {
        entries.push_back({LegendEntry::Sample::Diamond, kVolumetricColour, picture::Stroke::Solid,
                           "Crack damage " + megapascals(*more.crackDamageStress)});
    }
    return entries;
}

// The entries above the plot, row after row. Text can't be measured here, so each entry is
// given room for a generous width of its characters.
void DrawLegend(picture::Surface& surface, const std::vector<LegendEntry>& entries) {
    constexpr float kLeft = 240;
    constexpr float kFirstRow = 170, kRowPitch = 300;
    constexpr float kSample = 360, kGap = 90, kSpacing = 300;
    constexpr float kCharacter = 110;  // wider than the picture font's average character
    float x = kLeft, y = kFirstRow;
    for (const LegendEntry& entry : entries) {
        // A character of UTF-8 is one byte that does not continue another.
        const auto characters = std::count_if(entry.text.begin(), entry.text.end(),
                                              [](char c) { return (c & 0xC0) != 0x80; });
        const float width = kSample + kGap + characters * kCharacter;
        if (x > kLeft && x + width > kPlotRight) {
            x = kLeft;
            y += kRowPitch;
        }
        switch (entry.sample) {
            case LegendEntry::Sample::Line: {
                const Point sample[] = {{x, y}, {x + kSample, y}};
                surface.Polyline(sample, entry.colour, entry.stroke);
                break;
            }
            case LegendEntry::Sample::Swatch: {
                const Point swatch[] = {
                    {x, y - 70}, {x + kSample, y - 70}, {x + kSample, y + 70}, {x, y + 70}};
                surface.FilledPolygon(swatch, entry.colour);
                break;
            }
            case LegendEntry::Sample::Diamond:
                Diamond(surface, x + kSample / 2, y, entry.colour);
                break;
        }
        surface.PlacedText(x + kSample + kGap, y, entry.text, kTextColour,
                           {Across::Left, Down::Middle});
        x += width + kSpacing;
    }
}

}  // namespace

picture::Drawing CurvesFrame() {
    picture::Drawing drawing;
    drawing.widthTwips = kCurvesPictureWidth;
    drawing.heightTwips = kCurvesPictureHeight;
    drawing.layers.push_back([](picture::Surface& surface) {
        surface.PlacedText(kCurvesPictureWidth / 2.0f, kCurvesPictureHeight / 2.0f,
                           "\"Go!\" draws the stress-strain curves here.", kHintColour,
                           {Across::Centre, Down::Middle});
    });
    return drawing;
}

picture::Drawing CurvesPicture(std::shared_ptr<const StressStrainCurve> curve,
                               const MoreResults& more) {
    picture::Drawing drawing = CurvesFrame();
    drawing.layers.clear();
    if (!curve || curve->stress.empty()) return drawing;
    auto series = std::make_shared<const std::vector<Series>>(SeriesOf(*curve));
    const Frame frame = FrameFor(*curve, *series);
    const bool hasPeak = curve->peak < curve->stress.size();
    const std::vector<LegendEntry> legend = LegendOf(*series, *curve, more, hasPeak);
    drawing.layers.push_back(
        [curve, series, frame, more, hasPeak, legend](picture::Surface& surface) {
            if (hasPeak) DrawFitRange(surface, frame, *curve);
            DrawAxes(surface, frame, curve->kind);
            for (auto s = series->rbegin(); s != series->rend(); ++s) {
                DrawSeries(surface, frame, *curve, *s);
            }
            if (hasPeak) DrawMarks(surface, frame, *curve, more);
            DrawLegend(surface, legend);
        });
    return drawing;
}

}  // namespace labtest
