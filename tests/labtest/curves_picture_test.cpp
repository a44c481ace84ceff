// The curves picture, recorded call by call: every curve inside the plot, the fit range and
// the marks where the axes' own tick labels say they belong, a legend entry for each curve,
// and titles with units.

#include "labtest/curves_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "picture/recording_surface.h"

namespace {

using Kind = picture::RecordingSurface::Kind;

// A uniaxial curve: σ = 10k MPa for k = 0..10, then one record after the peak; εa = σ ÷ 500,
// εl = -σ ÷ 2000 and the composite strain 0.01 % above the gauge.
std::shared_ptr<const labtest::StressStrainCurve> Curve() {
    auto curve = std::make_shared<labtest::StressStrainCurve>();
    for (int k = 0; k <= 11; ++k) {
        const double stress = k <= 10 ? 10.0 * k : 90.0;
        curve->stress.push_back(stress);
        curve->axial.push_back(k <= 10 ? stress / 500 : 0.25);
        curve->lateral.push_back(-stress / 2000);
        curve->composite.push_back(curve->axial.back() + 0.01);
    }
    curve->peak = 10;
    return curve;
}

picture::RecordingSurface Record(const picture::Drawing& drawing) {
    picture::RecordingSurface surface;
    drawing.Paint(surface);
    return surface;
}

// Where the labels of the axis's ticks stand: value → position across (x) or down (y).
std::map<double, float> TickPlaces(const picture::RecordingSurface& surface, bool across) {
    std::map<double, float> places;
    for (const auto& call : surface.Of(Kind::PlacedText)) {
        const bool isX = call.anchor.across == picture::Across::Centre &&
                         call.anchor.down == picture::Down::Top && !call.anchor.upwards;
        const bool isY = call.anchor.across == picture::Across::Right &&
                         call.anchor.down == picture::Down::Middle;
        if (across ? isX : isY) places[std::stod(call.text)] = across ? call.x1 : call.y1;
    }
    return places;
}

// The position of `value` on an axis, from the positions of two of its tick labels.
float Along(const std::map<double, float>& ticks, double value) {
    const auto low = *ticks.begin();
    const auto high = *ticks.rbegin();
    return static_cast<float>(low.second + (value - low.first) / (high.first - low.first) *
                                               (high.second - low.second));
}

TEST(CurvesPicture, EveryCurveLiesInsideThePlotAndFollowsTheAxes) {
    const auto curve = Curve();
    const labtest::MoreResults more = labtest::MoreResultsOf(*curve);
    const picture::RecordingSurface surface = Record(labtest::CurvesPicture(curve, more));
    const auto boxes = surface.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    const auto& plot = boxes.front();

    const auto xTicks = TickPlaces(surface, true);
    const auto yTicks = TickPlaces(surface, false);
    ASSERT_GE(xTicks.size(), 4u);
    ASSERT_GE(yTicks.size(), 4u);
    // The strains run from -0.05 % (lateral) to 0.26 % (composite) and the stress to 100 MPa:
    // the axes take them in, zero included.
    EXPECT_LE(xTicks.begin()->first, -0.05);
    EXPECT_GE(xTicks.rbegin()->first, 0.26);
    EXPECT_LE(yTicks.begin()->first, 0.0);
    EXPECT_GE(yTicks.rbegin()->first, 100.0);

    const auto lines = surface.Of(Kind::Polyline);
    std::size_t curves = 0;
    for (const auto& line : lines) {
        if (line.points.size() != curve->stress.size()) continue;
        ++curves;
        for (const picture::Point& p : line.points) {
            EXPECT_GE(p.x, plot.x1);
            EXPECT_LE(p.x, plot.x2);
            EXPECT_GE(p.y, plot.y1);
            EXPECT_LE(p.y, plot.y2);
        }
    }
    EXPECT_EQ(curves, 4u);  // axial, lateral, volumetric, composite
    // The last curve drawn, on top of the others, is the axial one: its peak point stands at
    // 0.2 % and 100 MPa by the tick labels.
    const auto axial = std::find_if(lines.rbegin(), lines.rend(), [&](const auto& line) {
        return line.points.size() == curve->stress.size();
    });
    ASSERT_NE(axial, lines.rend());
    EXPECT_NEAR(axial->points[10].x, Along(xTicks, 0.2), 1.0);
    EXPECT_NEAR(axial->points[10].y, Along(yTicks, 100.0), 1.0);
}

TEST(CurvesPicture, TheFitRangeIsShadedAndThePeakAndCrackDamageAreMarked) {
    auto curve = std::make_shared<labtest::StressStrainCurve>(*Curve());
    curve->fitRange = {30, 70};
    const labtest::MoreResults more = labtest::MoreResultsOf(*curve);
    const picture::RecordingSurface surface = Record(labtest::CurvesPicture(curve, more));
    const auto yTicks = TickPlaces(surface, false);
    const auto plot = surface.Of(Kind::Box).front();

    // The band spans the plot's width between 30 and 70 MPa.
    const auto polygons = surface.Of(Kind::FilledPolygon);
    const auto band = std::find_if(polygons.begin(), polygons.end(), [&](const auto& p) {
        return p.points.size() == 4 && p.points[0].x == plot.x1 && p.points[1].x == plot.x2;
    });
    ASSERT_NE(band, polygons.end());
    const auto [low, high] = std::minmax({band->points[0].y, band->points[2].y});
    EXPECT_NEAR(high, Along(yTicks, 30.0), 1.0);
    EXPECT_NEAR(low, Along(yTicks, 70.0), 1.0);

    std::vector<std::string> texts;
    for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
    auto shows = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // εv = σ ÷ 500 - σ ÷ 1000 grows to the peak: no reversal, no crack-damage mark.
    EXPECT_TRUE(shows("Peak 100.00 MPa"));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
                             [](const std::string& text) { return text.starts_with("Crack"); }));
    // The composite strain switches from the gauge to the stroke at the fit range's end.
    for (const char* legend : {"Axial εa", "Lateral εl", "Volumetric εv",
                               "Composite εa (gauge to 70 %, then corrected stroke)",
                               "Fit range 30–70 % of peak", "Strain (%)", "Axial stress σ (MPa)"}) {
        EXPECT_TRUE(shows(legend)) << legend;
    }
}

TEST(CurvesPicture, TheDashedCompositeCurveLiesUnderTheAxialCurve) {
    // Up to the switch the composite strain is the gauge's: drawn later, it would hide the
    // axial curve. It is drawn first and dashed, the axial curve solid and over it.
    auto curve = std::make_shared<labtest::StressStrainCurve>(*Curve());
    curve->composite = curve->axial;
    const picture::RecordingSurface surface =
        Record(labtest::CurvesPicture(curve, labtest::MoreResultsOf(*curve)));
    std::vector<picture::RecordingSurface::Call> curves;
    for (const auto& line : surface.Of(Kind::Polyline)) {
        if (line.points.size() == curve->stress.size()) curves.push_back(line);
    }
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves.front().stroke, picture::Stroke::Dashed);
    EXPECT_EQ(curves.back().stroke, picture::Stroke::Solid);
    for (std::size_t k = 0; k < curve->stress.size(); ++k) {
        EXPECT_EQ(curves.front().points[k].x, curves.back().points[k].x);
        EXPECT_EQ(curves.front().points[k].y, curves.back().points[k].y);
    }
    // The legend samples say which is which.
    std::map<std::string, picture::Stroke> samples;
    const auto calls = surface.calls;
    for (std::size_t k = 1; k < calls.size(); ++k) {
        if (calls[k].kind == Kind::PlacedText && calls[k - 1].kind == Kind::Polyline) {
            samples[calls[k].text] = calls[k - 1].stroke;
        }
    }
    EXPECT_EQ(samples["Axial εa"], picture::Stroke::Solid);
    EXPECT_EQ(samples["Composite εa (gauge to 60 %, then corrected stroke)"],
              picture::Stroke::Dashed);
}

TEST(CurvesPicture, ATriaxialTestHasNoCompositeCurveAndItsStressIsTheDeviator) {
    auto curve = std::make_shared<labtest::StressStrainCurve>(*Curve());
    curve->kind = labtest::StressStrainCurve::Kind::Triaxial;
    curve->composite.clear();
    const picture::RecordingSurface surface =
        Record(labtest::CurvesPicture(curve, labtest::MoreResultsOf(*curve)));
    bool deviatorTitle = false, composite = false, peakDeviator = false, rangeOfDeviator = false;
    for (const auto& call : surface.Of(Kind::PlacedText)) {
        if (call.text == "Deviator stress σa − pc (MPa)") deviatorTitle = call.anchor.upwards;
        if (call.text.starts_with("Composite")) composite = true;
        if (call.text == "Peak deviator 100.00 MPa") peakDeviator = true;
        if (call.text == "Fit range 40–60 % of peak deviator") rangeOfDeviator = true;
    }
    EXPECT_TRUE(deviatorTitle);
    EXPECT_FALSE(composite);
    EXPECT_TRUE(peakDeviator);
    EXPECT_TRUE(rangeOfDeviator);
}

}  // namespace
