// The charts of the envelope pictures: round axes, equal scales where circles are drawn,
// curves kept inside the frame, the Hoek–Brown envelope in τ–σn touching the Mohr circles, and
// what each picture paints, recorded call by call.

#include "envelope/envelope_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "envelope/chart.h"
#include "picture/recording_surface.h"

using envelope::Chart;
using envelope::ChartPoint;
using envelope::FrameBox;
using envelope::StressPair;
using picture::AxisWithStep;
using picture::ChartAxis;
using picture::RecordingSurface;
using Kind = picture::RecordingSurface::Kind;

namespace {

std::vector<StressPair> IntactSeries() {
    std::vector<StressPair> pairs;
    for (const double sigma3 : {0.0, 5.0, 10.0, 20.0, 30.0}) {
        pairs.push_back({sigma3, sigma3 + 100 * std::sqrt(0.1 * sigma3 + 1)});
    }
    return pairs;
}

bool HasText(const RecordingSurface& surface, const std::string& text) {
    const auto texts = surface.Of(Kind::PlacedText);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& call) { return call.text == text; });
}

}  // namespace

// The numbers under the ticks: as many decimals as the step needs, zero as a plain "0" and
// never "-0", and an exponent with the step's digits where plain digits would run long.
TEST(Chart, TickNumbers) {
    const struct {
        ChartAxis x;
        std::vector<std::string> labels;
    } cases[] = {
        {AxisWithStep(-20, 20, 10, "x"), {"-20", "-10", "0", "10", "20"}},
        {AxisWithStep(-0.1, 0.1, 0.05, "x"), {"-0.10", "-0.05", "0", "0.05", "0.10"}},
        {AxisWithStep(0, 3e7, 1e7, "x"), {"0", "1e+07", "2e+07", "3e+07"}},
        {AxisWithStep(0, 2e-6, 5e-7, "x"), {"0", "5.0e-07", "1.0e-06", "1.5e-06", "2.0e-06"}},
    };
    for (const auto& c : cases) {
        const Chart chart({1000, 300, 7000, 4000}, c.x, AxisWithStep(0, 1, 1, "y"));
        RecordingSurface surface;
        chart.PaintAxes(surface);
        std::vector<std::string> labels;
        for (const auto& call : surface.Of(Kind::PlacedText)) {
            // The numbers of the horizontal axis stand centred under their ticks.
            if (call.anchor.across == picture::Across::Centre &&
                call.anchor.down == picture::Down::Top && call.text != "x") {
                labels.push_back(call.text);
            }
        }
        EXPECT_EQ(labels, c.labels) << c.x.step;
    }
}

// One MPa is as long across as up, the frame ends on whole steps, lies in the space given and
// fills it to within one step.
TEST(Chart, EqualScalesKeepCirclesRound) {
    const FrameBox space{1000, 300, 7000, 4100};
    for (const auto& [low, high] : std::vector<std::pair<ChartPoint, ChartPoint>>{
             {{-12, 0}, {260, 120}}, {{0, 0}, {40, 90}}, {{-3, 0}, {4.5, 1.2}}}) {
        const Chart chart = Chart::EqualScales(space, low, high, "σn", "τ");
        const auto origin = chart.At(0, 0), right = chart.At(1, 0), up = chart.At(0, 1);
        EXPECT_NEAR(right.x - origin.x, origin.y - up.y, 1e-3);
        EXPECT_LE(chart.x().low, low.x);
        EXPECT_GE(chart.x().high, high.x);
        EXPECT_LE(chart.y().low, low.y);
        EXPECT_GE(chart.y().high, high.y);
        const FrameBox& frame = chart.frame();
        EXPECT_EQ(frame.left, space.left);
        EXPECT_EQ(frame.bottom, space.bottom);
        EXPECT_LE(frame.right, space.right + 0.01f);
        EXPECT_GE(frame.top, space.top - 0.01f);
        const double stepTwips = right.x - origin.x;
        EXPECT_TRUE(space.right - frame.right < stepTwips * chart.x().step + 0.01 ||
                    frame.top - space.top < stepTwips * chart.y().step + 0.01);
        for (const ChartAxis* axis : {&chart.x(), &chart.y()}) {
            const double steps = (axis->high - axis->low) / axis->step;
            EXPECT_NEAR(steps, std::round(steps), 1e-9);
        }
    }
}

// A line from far left to far right of the frame is cut at the frame; a curve that leaves and
// comes back is painted as two pieces.
TEST(Chart, CurvesAreCutAtTheFrame) {
    const Chart chart({1000, 1000, 3000, 2000}, AxisWithStep(0, 10, 2, "x"),
                      AxisWithStep(0, 10, 2, "y"));
    RecordingSurface surface;
    const ChartPoint across[] = {{-10, 5}, {20, 5}};
    chart.PaintCurve(surface, across, picture::kBlack);
    const ChartPoint out_and_back[] = {{2, 2}, {5, 20}, {8, 2}};
    chart.PaintCurve(surface, out_and_back, picture::kBlack);
    const ChartPoint outside[] = {{-5, -5}, {-1, 20}};
    chart.PaintCurve(surface, outside, picture::kBlack);

    const auto lines = surface.Of(Kind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].points.front().x, 1000);
    EXPECT_FLOAT_EQ(lines[0].points.back().x, 3000);
    EXPECT_FLOAT_EQ(lines[0].points.back().y, 1500);
    // y = 10 is 8/18 of the way up from (2, 2) to (5, 20): x = 2 + 3·8/18 = 10/3, and on
    // the way back down to (8, 2) x = 20/3; one unit across is 200 twips.
    EXPECT_FLOAT_EQ(lines[1].points.back().y, 1000);
    EXPECT_FLOAT_EQ(lines[2].points.front().y, 1000);
    EXPECT_NEAR(lines[1].points.back().x, 1000 + 10.0 / 3 * 200, 1e-3);
    EXPECT_NEAR(lines[2].points.front().x, 1000 + 20.0 / 3 * 200, 1e-3);
}

// Balmer's point of each σ3 lies on that test's Mohr circle and touches it: with D = σ1 − σ3
// and k = dσ1/dσ3 the distance from the centre σ3 + D/2 is
// D·√((1 − k)² + 4k) ÷ (2(k + 1)) = D/2. The envelope begins at (σt, 0).
TEST(EnvelopePicture, BalmerEnvelopeLiesOnTheMohrCircles) {
    const auto fit = envelope::FitEnvelope(IntactSeries(), envelope::RockMass{50, 0, {}});
    ASSERT_TRUE(fit.hoekBrown.ok);
    const auto mass = envelope::MassCriterion(fit.hoekBrown);
    const auto envelope = envelope::BalmerEnvelope(mass, 60, 50);
    const auto curve = envelope::HoekBrownCurve(mass, 60, 50);
    ASSERT_EQ(envelope.size(), curve.size());
    EXPECT_DOUBLE_EQ(envelope.front().x, fit.hoekBrown.tensile);
    EXPECT_DOUBLE_EQ(envelope.front().y, 0);
    EXPECT_DOUBLE_EQ(curve.front().x, fit.hoekBrown.tensile);
    EXPECT_DOUBLE_EQ(curve.back().x, 60);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const double sigma3 = curve[i].x, sigma1 = curve[i].y;
        const double centre = (sigma1 + sigma3) / 2, radius = (sigma1 - sigma3) / 2;
        EXPECT_NEAR(std::hypot(envelope[i].x - centre, envelope[i].y), radius, 1e-9 * radius);
        EXPECT_GT(envelope[i].x, envelope[i - 1].x);
        EXPECT_GT(envelope[i].y, envelope[i - 1].y);
    }
}

TEST(EnvelopePicture, BothChartsHaveTitlesLegendsAndTheirCurves) {
    const auto pairs = IntactSeries();
    const auto fit = envelope::FitEnvelope(pairs, envelope::RockMass{});
    ASSERT_TRUE(fit.ok());
    RecordingSurface surface;
    envelope::BothPictures(pairs, fit).Paint(surface);
    for (const char* text :
         {"σ3 (MPa)", "σ1 (MPa)", "Normal stress σn (MPa)", "Shear stress τ (MPa)", "5 tests",
          "Mohr circles of 5 tests", "Hoek–Brown, σci = 100 MPa, mi = 10"}) {
        EXPECT_TRUE(HasText(surface, text)) << text;
    }
    // One dot a test, in the left picture; the right picture begins at 7200 twips.
    const auto dots = surface.Of(Kind::FilledPolygon);
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(),
                            [](const auto& d) { return d.points.front().x < 7200; }),
              5 + 1);  // and the dot of the legend
    for (const auto& call : surface.calls) {
        for (const auto& p : call.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 2 * envelope::kPictureWidthTwips);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, envelope::kPictureHeightTwips);
        }
    }
}

// Without a Hoek–Brown fit the pictures leave out its curve and its legend, and keep the tests
// and the Mohr–Coulomb line.
TEST(EnvelopePicture, AFailedFitLeavesOutItsCurve) {
    const std::vector<StressPair> pairs{{10, 20}, {20, 40}};
    const auto fit = envelope::FitEnvelope(pairs, envelope::RockMass{});
    ASSERT_FALSE(fit.hoekBrown.ok);
    RecordingSurface surface;
    envelope::BothPictures(pairs, fit).Paint(surface);
    const auto texts = surface.Of(Kind::PlacedText);
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
        return t.text.find("Hoek–Brown") != std::string::npos;
    }));
    EXPECT_TRUE(HasText(surface, "Mohr–Coulomb, c = 0 MPa, φ = 19.5°"));
    EXPECT_TRUE(HasText(surface, "Mohr circles of 2 tests"));
}

// Below GSI 100 the rock mass's curve is another one than the tests': both are drawn.
TEST(EnvelopePicture, TheRockMassCurveJoinsTheTestsCurveBelowGsi100) {
    const auto pairs = IntactSeries();
    for (const auto& [gsi, drawn] : {std::pair{100.0, false}, std::pair{50.0, true}}) {
        const auto fit = envelope::FitEnvelope(pairs, envelope::RockMass{gsi, 0, {}});
        RecordingSurface surface;
        envelope::BothPictures(pairs, fit).Paint(surface);
        // mb = 1.67677, s = 0.00386592, a = 0.505734 for GSI 50 (see the fit's tests).
        EXPECT_EQ(HasText(surface, "Rock mass, mb = 1.68, s = 0.00387, a = 0.506"), drawn) << gsi;
        EXPECT_TRUE(HasText(surface, "Hoek–Brown, σci = 100 MPa, mi = 10")) << gsi;
    }
}

// The rock mass's curve ends at the σ3max of the application, and σ1 against σ3 reaches that
// far: with σ3max = 80 MPa typed, beyond the tests' 30 MPa, the curve's last point stands
// under the tick "80"; with σci ÷ 4 = 25 MPa it ends left of the tests' curve.
TEST(EnvelopePicture, TheRockMassCurveEndsAtSigma3Max) {
    const auto pairs = IntactSeries();
    const auto curveEnd = [](const RecordingSurface& surface, picture::Stroke stroke) {
        float end = 0;
        std::size_t most = 0;
        for (const auto& call : surface.Of(Kind::Polyline)) {
            if (call.stroke == stroke && call.points.size() > most) {
                most = call.points.size();
                end = call.points.back().x;
            }
        }
        return end;
    };
    RecordingSurface far;
    const auto wide = envelope::FitEnvelope(pairs, envelope::RockMass{50, 0, 80.0});
    envelope::PrincipalStressPicture(pairs, wide).Paint(far);
    const auto ticks = far.Of(Kind::PlacedText);
    const auto tick = std::find_if(ticks.begin(), ticks.end(), [](const auto& call) {
        return call.text == "80" && call.anchor.down == picture::Down::Top;
    });
    ASSERT_NE(tick, ticks.end());
    EXPECT_NEAR(curveEnd(far, picture::Stroke::Dotted), tick->x1, 1);

    RecordingSurface near;
    const auto general = envelope::FitEnvelope(pairs, envelope::RockMass{50, 0, {}});
    envelope::PrincipalStressPicture(pairs, general).Paint(near);
    EXPECT_LT(curveEnd(near, picture::Stroke::Dotted), curveEnd(near, picture::Stroke::Dashed));
}
