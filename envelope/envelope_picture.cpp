/*
 * Draws the tests and the fitted envelopes as two charts: σ1 against σ3 with the test points, the
 * Mohr–Coulomb line and the Hoek–Brown curves; and Mohr circles in shear against normal stress,
 * with the same envelopes turned into τ of σn. Each chart is a picture::Layer lambda that copies
 * the pairs and the fit, so it can be painted after the caller's span is gone. When painted, a
 * layer lists the curves and builds the legend, then widens an Extent over the data and curve ends
 * to make the axes. It then paints axes, lines, curves, points and legend in that order.
 * BothPictures puts the two layers side by side in one drawing twice as wide.
 */
#include "envelope/envelope_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "numtext/constants.h"

namespace envelope {

namespace {

constexpr picture::Rgb kTests{31, 84, 160};
constexpr picture::Rgb kMohrCoulomb{200, 40, 40};
constexpr picture::Rgb kHoekBrown{20, 130, 60};
constexpr picture::Rgb kRockMass{150, 90, 20};

// Where the frame of a chart may lie in its picture: room on the left for the numbers and
// the title of the vertical axis, below for those of the horizontal one and the legend.
FrameBox ChartSpace(float left, std::span<const LegendEntry> legend) {
    // HeightBelowFrame takes the frame's width, so left and right are set before the bottom;
    // `left` shifts the whole frame for the second chart of BothPictures.
    FrameBox space{left + 1080, 300, left + kPictureWidthTwips - 260, 0};
    space.bottom = kPictureHeightTwips - Chart::HeightBelowFrame(legend, space.right - space.left);
    return space;
}

std::string Short(double value) {
    char text[32];
    // Legend numbers keep three significant digits: 36.8699 gives "36.9".
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

struct Curve {
    HoekBrownCriterion criterion;
    LegendEntry legend;
    std::optional<double> top{};  // the σ3 where the curve ends, else the chart's edge
    double End(double edge) const { return top.value_or(edge); }
};

// The Hoek–Brown curve of the tests, and the rock mass's when GSI and D make it another one.
std::vector<Curve> HoekBrownCurves(const HoekBrownFit& hb) {
    if (!hb.ok) return {};
    std::vector<Curve> curves{
        {IntactCriterion(hb),
         {"Hoek–Brown, σci = " + Short(hb.sigci) + " MPa, mi = " + Short(hb.mi), kHoekBrown,
          LegendMark::Line, picture::Stroke::Dashed}}};
    // Exact comparison works because DeriveRockMass gives mb = mi, s = 1 and a = 0.5 exactly at
    // GSI 100 and D 0. Only then is the rock-mass curve left out, since it would lie on the intact
    // one.
    if (hb.mb != hb.mi || hb.s != 1 || hb.a != 0.5) {
        // The rock-mass curve stops at σ3max, the top of the range over which its c′ and φ′ were
        // derived.
        curves.push_back(
            {MassCriterion(hb),
             {"Rock mass, mb = " + Short(hb.mb) + ", s = " + Short(hb.s) + ", a = " + Short(hb.a),
              kRockMass, LegendMark::Line, picture::Stroke::Dotted},
             hb.sigma3Max});
    }
    return curves;
}

LegendEntry MohrCoulombEntry(const MohrCoulombFit& mc) {
    // When the line holds but k ≤ 1 there is no c or φ, so the legend names the line by its slope.
    const std::string text = mc.ok ? "Mohr–Coulomb, c = " + Short(mc.cohesion) +
                                         " MPa, φ = " + Short(mc.frictionAngle) + "°"
                                   : "Least-squares line, k = " + Short(mc.slope);
    return {text, kMohrCoulomb, LegendMark::Line};
}

// The legend: the tests, then the lines the chart draws; the Mohr–Coulomb line when `line`.
std::vector<LegendEntry> Legend(LegendEntry tests, const MohrCoulombFit& mc, bool line,
                                const std::vector<Curve>& curves) {
    std::vector<LegendEntry> legend{std::move(tests)};
    // The principal-stress chart passes lineFitted and the Mohr chart passes ok, since the line in
    // σn–τ needs c and φ.
    if (line) legend.push_back(MohrCoulombEntry(mc));
    for (const Curve& curve : curves) legend.push_back(curve.legend);
    return legend;
}

struct Extent {
    // Both ends start at 0, so every chart's range takes in zero stress.
    double low = 0;
    double high = 0;
    void Take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// The value at `t` from 0 to 1 on the way from `low` to `high`, close to `low` for small t.
double TowardsHigh(double low, double high, double t) { return low + (high - low) * t * t; }

}  // namespace

std::vector<ChartPoint> HoekBrownCurve(const HoekBrownCriterion& criterion, double high,
                                       int count) {
    std::vector<ChartPoint> curve;
    // Gives count + 1 points, from the tensile strength up to `high`.
    for (int k = 0; k <= count; ++k) {
        // t is squared, so the points crowd near the tensile end: count 4 places them at 0,
        // 0.0625, 0.25, 0.5625 and 1 of the way.
        const double sigma3 =
            TowardsHigh(criterion.tensile(), high, static_cast<double>(k) / count);
        curve.push_back({sigma3, criterion.Sigma1(sigma3)});
    }
    return curve;
}

std::vector<ChartPoint> BalmerEnvelope(const HoekBrownCriterion& criterion, double high,
                                       int count) {
    // The envelope meets τ = 0 at σn = σt. That point is set directly and the loop starts at k =
    // 1, because Slope is infinite at σ3 = σt.
    std::vector<ChartPoint> envelope{{criterion.tensile(), 0}};
    for (int k = 1; k <= count; ++k) {
        const double sigma3 =
            TowardsHigh(criterion.tensile(), high, static_cast<double>(k) / count);
        const double deviator = criterion.Sigma1(sigma3) - sigma3;
        const double slope = criterion.Slope(sigma3);
        // With k = dσ1/dσ3, the tangent point is σn = σ3 + (σ1 − σ3) ÷ (k + 1) and τ = (σ1 −
        // σ3)·√k ÷ (k + 1). A deviator of 10 MPa at k = 4 gives σn = σ3 + 2 and τ = 4.
        envelope.push_back(
            {sigma3 + deviator / (slope + 1), deviator * std::sqrt(slope) / (slope + 1)});
    }
    return envelope;
}

picture::Layer PrincipalStressLayer(std::span<const StressPair> pairs, const EnvelopeFit& fit,
                                    float left) {
    return [tests = std::vector<StressPair>(pairs.begin(), pairs.end()), fit,
            left](picture::Surface& surface) {
        const MohrCoulombFit& mc = fit.mohrCoulomb;
        const std::vector<Curve> curves = HoekBrownCurves(fit.hoekBrown);
        const auto legend =
            Legend({TestCount(tests.size()), kTests, LegendMark::Dot}, mc, mc.lineFitted, curves);

        Extent across, up;
        for (const StressPair& p : tests) {
            across.Take(p.sigma3);
            up.Take(p.sigma1);
        }
        for (const Curve& curve : curves) {
            across.Take(curve.criterion.tensile());
            if (curve.top) across.Take(*curve.top);
        }
        if (mc.ok) across.Take(mc.tensionCutoff);
        // The 1e-9 floor keeps a non-zero width when every σ3 and curve end is 0. The range is
        // then padded by 3 % on the left and 5 % on the right.
        const double span = std::max(across.high - across.low, 1e-9);
        const picture::ChartAxis x =
            picture::WholeStepAxis(across.low - 0.03 * span, across.high + 0.05 * span, "σ3 (MPa)");
        // Heights are taken at across.high, the rightmost data or curve end, before the y axis is
        // made, so the lines and curves reaching there fit under its top.
        if (mc.lineFitted) up.Take(mc.intercept + mc.slope * across.high);
        for (const Curve& curve : curves) up.Take(curve.criterion.Sigma1(across.high));
        const picture::ChartAxis y =
            picture::WholeStepAxis(up.low, up.high + 0.05 * (up.high - up.low), "σ1 (MPa)");
        const Chart chart(ChartSpace(left, legend), x, y);

        chart.PaintAxes(surface);
        if (mc.lineFitted) {
            // The line runs from edge to edge of the x axis.
            const ChartPoint line[] = {{x.low, mc.intercept + mc.slope * x.low},
                                       {x.high, mc.intercept + mc.slope * x.high}};
            chart.PaintCurve(surface, line, kMohrCoulomb);
        }
        for (const Curve& curve : curves) {
            chart.PaintCurve(surface, HoekBrownCurve(curve.criterion, curve.End(x.high)),
                             curve.legend.colour, curve.legend.stroke);
        }
        // The dots are painted after the lines, so they lie on top.
        for (const StressPair& p : tests) chart.PaintDot(surface, p.sigma3, p.sigma1, kTests);
        chart.PaintLegend(surface, legend);
    };
}

picture::Layer MohrLayer(std::span<const StressPair> pairs, const EnvelopeFit& fit, float left) {
    return [tests = std::vector<StressPair>(pairs.begin(), pairs.end()), fit,
            left](picture::Surface& surface) {
        const MohrCoulombFit& mc = fit.mohrCoulomb;
        const std::vector<Curve> curves = HoekBrownCurves(fit.hoekBrown);
        const auto legend =
            Legend({"Mohr circles of " + TestCount(tests.size()), kTests, LegendMark::Arc}, mc,
                   mc.ok, curves);

        Extent across, up;
        for (const StressPair& p : tests) {
            // A circle spans σ3 to σ1 across and rises by its radius (σ1 − σ3) ÷ 2.
            across.Take(p.sigma3);
            across.Take(p.sigma1);
            up.Take((p.sigma1 - p.sigma3) / 2);
        }
        for (const Curve& curve : curves) across.Take(curve.criterion.tensile());
        const double span = std::max(across.high - across.low, 1e-9);
        // Equal scales keep the circles round; the lines and curves use the x axis the chart made,
        // read back below.
        const Chart chart =
            Chart::EqualScales(ChartSpace(left, legend), {across.low - 0.03 * span, 0},
                               {across.high + 0.03 * span, up.high * 1.1}, "Normal stress σn (MPa)",
                               "Shear stress τ (MPa)");
        const picture::ChartAxis& x = chart.x();

        chart.PaintAxes(surface);
        for (const StressPair& p : tests) {
            chart.PaintUpperHalfCircle(surface, (p.sigma1 + p.sigma3) / 2,
                                       (p.sigma1 - p.sigma3) / 2, kTests);
        }
        if (mc.ok) {
            // τ = c + σn·tan φ, with φ turned back from degrees through the same kPi.
            const double tangent = std::tan(mc.frictionAngle * numtext::kPi / 180);
            const ChartPoint line[] = {{x.low, mc.cohesion + x.low * tangent},
                                       {x.high, mc.cohesion + x.high * tangent}};
            chart.PaintCurve(surface, line, kMohrCoulomb);
        }
        // σn ≥ σ3 on the envelope, so σ3 up to the right edge reaches past it.
        for (const Curve& curve : curves) {
            chart.PaintCurve(surface, BalmerEnvelope(curve.criterion, curve.End(x.high)),
                             curve.legend.colour, curve.legend.stroke);
        }
        chart.PaintLegend(surface, legend);
    };
}

picture::Drawing EnvelopeGround() {
    picture::Drawing drawing;
    // Every picture starts at one chart's width and height; BothPictures widens it.
    drawing.widthTwips = kPictureWidthTwips;
    drawing.heightTwips = kPictureHeightTwips;
    return drawing;
}

picture::Drawing PrincipalStressPicture(std::span<const StressPair> pairs, const EnvelopeFit& fit) {
    picture::Drawing drawing = EnvelopeGround();
    drawing.layers.push_back(PrincipalStressLayer(pairs, fit));
    return drawing;
}

picture::Drawing MohrPicture(std::span<const StressPair> pairs, const EnvelopeFit& fit) {
    picture::Drawing drawing = EnvelopeGround();
    drawing.layers.push_back(MohrLayer(pairs, fit));
    return drawing;
}

picture::Drawing BothPictures(std::span<const StressPair> pairs, const EnvelopeFit& fit) {
    picture::Drawing drawing = EnvelopeGround();
    // Twice as wide, with the Mohr layer offset one picture width to the right.
    drawing.widthTwips = 2 * kPictureWidthTwips;
    drawing.layers.push_back(PrincipalStressLayer(pairs, fit));
    drawing.layers.push_back(MohrLayer(pairs, fit, kPictureWidthTwips));
    return drawing;
}

}  // namespace envelope
