/*
 * Builds the stereographic plot of the principal axes as a list of PlotStep values: texts, lines,
 * circles, boxes, curves and labels. It then wraps the list in a picture::Layer that paints each
 * step through StepPainter. ProjectAxis and ProjectDownward map directions to net coordinates for
 * an equal-angle or equal-area net. StereoPicture gives the design's square drawing.
 * StereoPictureFor enlarges it for saving and adds a legend layer. The steps are computed once,
 * when the layer is made, so changing the options later does not alter plots already drawn.
 */
#include "stress/stereo_plot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numtext/number_format.h"
#include "stress/sig3_constants.h"

namespace stress {

using numtext::Separator;

namespace {

// Plot steps store their coordinates as floats.
float Single(double value) { return static_cast<float>(value); }

PlotLine Line(double x1, double y1, double x2, double y2) {
    return {Single(x1), Single(y1), Single(x2), Single(y2)};
}

// Equal area uses R·√2·sin(h) and equal angle uses R·tan(h). At h = 45°, which is a horizontal
// direction, both give R·1, so level axes land on the net circle in either net.
double NetDistance(double halfAngle, PlotNet net) {
    if (net == PlotNet::EqualArea) return kStereoNetRadius * std::sqrt(2.0) * std::sin(halfAngle);
    return kStereoNetRadius * std::tan(halfAngle);
}

}  // namespace

// theta is taken from the vertical, so half of it goes to NetDistance. The signs put the point
// opposite the phai azimuth on a screen with E at +x and N at −y. For example, phai 0 and theta 90
// on an equal-angle net give (−R, 0), on the W edge.
PlotPoint ProjectAxis(double phai, double theta, PlotNet net) {
    const double f = sig3::kPi * phai / 180;
    const double t = sig3::kPi * theta / 180;
    const double rho = NetDistance(t / 2, net);
    return {-rho * std::cos(f), rho * std::sin(f)};
}

// Expects a unit vector pointing down or level. The clamp keeps acos in range despite rounding. A
// level vector (v = 0) gives acos(0)/2 = 45°, which is the net circle. A vector with no horizontal
// part maps to the centre.
PlotPoint ProjectDownward(double e, double n, double v, PlotNet net) {
    const double horizontal = std::hypot(e, n);
    if (horizontal == 0) return {0, 0};
    const double rho = NetDistance(std::acos(std::clamp(-v, -1.0, 1.0)) / 2, net);
    return {rho * e / horizontal, -rho * n / horizontal};  // y grows toward S
}

namespace {

using Vector = std::array<double, 3>;  // E, N, V

constexpr picture::Rgb kGridGrey{170, 170, 170};
constexpr int kCurveSteps = 90;  // points every 2° along a half circle

Vector Unit(const Vector& a) {
    const double length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / length, a[1] / length, a[2] / length};
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The projected half circle cos t · a + sin t · b, t from 0 to `turn` radians; a and b are
// perpendicular unit vectors, b pointing down or level.
PlotCurve HalfCircle(const Vector& a, const Vector& b, double turn, PlotNet net,
                     picture::Rgb colour, picture::Stroke stroke) {
    PlotCurve curve{{}, colour, stroke};
    // A turn above 4 radians can only be the full 2π circle, so the step count is doubled to keep
    // points about 2° apart.
    const int steps = turn > 4 ? 2 * kCurveSteps : kCurveSteps;
    for (int k = 0; k <= steps; ++k) {
        const double t = turn * k / steps;
        const double c = std::cos(t);
        const double s = std::sin(t);
        const PlotPoint p = ProjectDownward(c * a[0] + s * b[0], c * a[1] + s * b[1],
                                            std::min(0.0, c * a[2] + s * b[2]), net);
        curve.points.push_back({Single(p.x), Single(p.y)});
    }
    return curve;
}

// The 10° net: great circles through N and S dipping 10° to 80° east and west, and small
// circles about the N-S axis 10° to 80° from either end.
void AddGrid(std::vector<PlotStep>& steps, PlotNet net) {
    for (int degrees = 10; degrees < 90; degrees += 10) {
        const double angle = sig3::kPi * degrees / 180;
        for (double side : {1.0, -1.0}) {
            // For 10°, dipping is (cos 10°, 0, −sin 10°). Together with the N axis it spans a
            // great circle through N and S that dips 10° toward the side's direction.
            const Vector dipping{side * std::cos(angle), 0, -std::sin(angle)};
            steps.push_back(
                HalfCircle({0, 1, 0}, dipping, sig3::kPi, net, kGridGrey, picture::Stroke::Solid));
            // A small circle: the cone about N (or S) is a half circle of radius sin α about
            // the point cos α along the axis.
            PlotCurve small{{}, kGridGrey, picture::Stroke::Solid};
            for (int k = 0; k <= kCurveSteps; ++k) {
                const double t = sig3::kPi * k / kCurveSteps;
                // The N part is fixed at side·cos α. The E and down parts trace sin α·(cos t, −sin
                // t) as t runs from 0 to π, keeping every point on or below level.
                const PlotPoint p =
                    ProjectDownward(std::sin(angle) * std::cos(t), side * std::cos(angle),
                                    -std::sin(angle) * std::sin(t), net);
                small.points.push_back({Single(p.x), Single(p.y)});
            }
            steps.push_back(std::move(small));
        }
    }
}

// The great circle of the plane normal to the axis: a level line of the plane and its line of
// steepest dip span it; a level plane is the whole net circle.
PlotCurve PlaneCurve(const PrincipalStress& axis, PlotNet net) {
    const double f = sig3::kPi * axis.phai / 180;
    const double t = sig3::kPi * axis.theta / 180;
    // theta is measured from the vertical, as in ProjectAxis.
    const Vector normal{std::sin(t) * std::cos(f), std::sin(t) * std::sin(f), std::cos(t)};
    // A vertical normal has no unique level line, so E is used instead.
    const Vector level =
        std::hypot(normal[0], normal[1]) < 1e-12 ? Vector{1, 0, 0} : Unit(Cross(normal, {0, 0, 1}));
    Vector dip = Unit(Cross(normal, level));
    // Flipped to point down or level, as HalfCircle requires of its second vector.
    if (dip[2] > 0) dip = {-dip[0], -dip[1], -dip[2]};
    // For a vertical normal, level is (1,0,0) and dip comes out (0,1,0), which is level. A full 2π
    // turn then traces the whole net circle.
    const double turn = std::fabs(dip[2]) < 1e-12 ? 2 * sig3::kPi : sig3::kPi;
    return HalfCircle(level, dip, turn, net, picture::kBlack, picture::Stroke::Dashed);
}

}  // namespace

std::vector<PlotStep> StereoPlotSteps(const PrincipalStresses& stresses,
                                      const PlotOptions& options) {
    std::vector<PlotStep> steps;
    // The XY letters replace only N and E. S and W get no letters.
    if (options.letters == PlotLetters::XY) {
        steps.push_back(PlotText{-10, -280, "y", Separator::LineEnd});
        steps.push_back(PlotText{270, -10, "x", Separator::LineEnd});
    } else {
        steps.push_back(PlotText{-10, -280, "N", Separator::LineEnd});
        steps.push_back(PlotText{-5, 240, "S", Separator::LineEnd});
        steps.push_back(PlotText{270, -10, "E", Separator::LineEnd});
        steps.push_back(PlotText{-270, -10, "W", Separator::LineEnd});
    }
    if (options.grid) AddGrid(steps, options.net);
    steps.push_back(PlotCircle{0, 0, static_cast<float>(kStereoNetRadius)});
    steps.push_back(Line(-225, 0, 225, 0));
    steps.push_back(Line(0, -225, 0, 225));

    const PrincipalStress* const principal[3] = {&stresses.s1, &stresses.s2, &stresses.s3};
    // Planes are added before the markers, so the markers are painted over them.
    if (options.planes) {
        for (const PrincipalStress* axis : principal)
            steps.push_back(PlaneCurve(*axis, options.net));
    }
    PlotPoint points[3];
    for (int k = 0; k < 3; ++k) {
        points[k] = ProjectAxis(principal[k]->phai, principal[k]->theta, options.net);
    }

    // S1 is a circle, S2 a triangle and S3 a box, each about 30 units across. The legend repeats
    // these shapes.
    const PlotPoint p1 = points[0];
    steps.push_back(PlotCircle{Single(p1.x), Single(p1.y), 16});
    const PlotPoint p2 = points[1];
    steps.push_back(Line(p2.x - 17, p2.y + 10, p2.x + 17, p2.y + 10));
    steps.push_back(Line(p2.x + 17, p2.y + 10, p2.x, p2.y - 20));
    steps.push_back(Line(p2.x, p2.y - 20, p2.x - 17, p2.y + 10));
    const PlotPoint p3 = points[2];
    steps.push_back(
        PlotBox{Single(p3.x - 15), Single(p3.y - 15), Single(p3.x + 15), Single(p3.y + 15)});

    static const char* const kNames[3] = {"S1", "S2", "S3"};
    // Captions go 20 units left of each marker. Unless names only is chosen, the value, formatted
    // "###0.00", goes 60 units right.
    for (int k = 0; k < 3 && options.captions != PlotCaptions::None; ++k) {
        const PlotPoint p = points[k];
        steps.push_back(PlotText{Single(p.x - 20), Single(p.y + 20), kNames[k], Separator::Zone});
        if (options.captions == PlotCaptions::NamesOnly) continue;
        steps.push_back(PlotText{Single(p.x + 60), Single(p.y + 20),
                                 numtext::FormatNumber(principal[k]->value, "###0.00"),
                                 Separator::LineEnd});
    }
    // An equal-angle net without the grid gets no name label.
    if (options.net == PlotNet::EqualArea || options.grid) {
        const char* name = options.net == PlotNet::EqualArea ? "Equal area" : "Equal angle";
        steps.push_back(PlotLabel{-295, 295, name, {picture::Across::Left, picture::Down::Bottom}});
    }
    return steps;
}

picture::Drawing StereoPicture() {
    picture::Drawing drawing;
    drawing.widthTwips = kStereoPictureTwips;
    drawing.heightTwips = kStereoPictureTwips;
    drawing.scale = {kStereoScaleLeft, kStereoScaleTop, kStereoTwipsPerUnit, kStereoTwipsPerUnit};
    drawing.background = picture::kWhite;
    return drawing;
}

namespace {

// Visited over each PlotStep variant. Every kind is painted black except curves, which keep their
// own colour and stroke.
struct StepPainter {
    picture::Surface& surface;

    void operator()(const PlotText& text) const {
        surface.Text(text.x, text.y, text.text, picture::kBlack);
    }
    void operator()(const PlotLine& line) const {
        surface.Line(line.x1, line.y1, line.x2, line.y2, picture::kBlack);
    }
    void operator()(const PlotCircle& circle) const {
        surface.Circle(circle.x, circle.y, circle.radius, picture::kBlack);
    }
    void operator()(const PlotBox& box) const {
        surface.Box(box.x1, box.y1, box.x2, box.y2, picture::kBlack);
    }
    void operator()(const PlotCurve& curve) const {
        surface.Polyline(curve.points, curve.colour, curve.stroke);
    }
    void operator()(const PlotLabel& label) const {
        surface.PlacedText(label.x, label.y, label.text, picture::kBlack, label.anchor);
    }
};

}  // namespace

picture::Layer StereoPlotLayer(const PrincipalStresses& stresses, const PlotOptions& options) {
    // The steps are captured by value, so each repaint draws exactly the plot made at this call.
    return [steps = StereoPlotSteps(stresses, options)](picture::Surface& surface) {
        const StepPainter painter{surface};
        for (const PlotStep& step : steps) std::visit(painter, step);
    };
}

namespace {

constexpr double kLegendTwips = 800;  // below the net: a row of markers, then a line of text

// The legend in the plot's units, `twipsPerUnit` twips each, under the net's lowest letter:
// each marker as the plot draws it, with its name, then "lower hemisphere".
picture::Layer StereoLegendLayer(double twipsPerUnit) {
    return [twipsPerUnit](picture::Surface& surface) {
        // Converts a length in twips to plot units at this layer's scale.
        const auto units = [twipsPerUnit](double twips) {
            return static_cast<float>(twips / twipsPerUnit);
        };
        // The design's square ends 3132 twips below its top, at 334 units.
        const float square =
            static_cast<float>(kStereoScaleTop + kStereoPictureTwips / kStereoTwipsPerUnit);
        // The marker row sits 250 twips below the square. The circle is at −150, the triangle at 0
        // and the box at +150 units, matching StereoPlotSteps' shapes.
        const float markers = square + units(250);
        const float spacing = 150;
        const float first = -spacing;
        surface.Circle(first, markers, 16, picture::kBlack);
        const float triangle = 0;
        surface.Line(triangle - 17, markers + 10, triangle + 17, markers + 10, picture::kBlack);
        surface.Line(triangle + 17, markers + 10, triangle, markers - 20, picture::kBlack);
        surface.Line(triangle, markers - 20, triangle - 17, markers + 10, picture::kBlack);
        const float box = spacing;
        surface.Box(box - 15, markers - 15, box + 15, markers + 15, picture::kBlack);
        const picture::Anchor beside{picture::Across::Left, picture::Down::Middle};
        // Each name starts 25 units plus 60 twips to the right of its marker's centre.
        const float gap = 25 + units(60);
        surface.PlacedText(first + gap, markers, "S1", picture::kBlack, beside);
        surface.PlacedText(triangle + gap, markers, "S2", picture::kBlack, beside);
        surface.PlacedText(box + gap, markers, "S3", picture::kBlack, beside);
        surface.PlacedText(0, markers + units(300), "lower hemisphere", picture::kBlack,
                           {picture::Across::Centre, picture::Down::Middle});
    };
}

}  // namespace

picture::Drawing StereoPictureFor(int widthTwips, int heightTwips,
                                  std::vector<picture::Layer> plots) {
    picture::Drawing drawing = StereoPicture();
    // At the design size or smaller, the base drawing is returned with the plots and no legend.
    if (widthTwips > kStereoPictureTwips || heightTwips > kStereoPictureTwips) {
        // The 600 units of the design's square, as large as the width and the height less the
        // legend allow, and centred across.
        const double side = std::max<double>(
            kStereoPictureTwips, std::min<double>(widthTwips, heightTwips - kLegendTwips));
        const double twipsPerUnit = kStereoTwipsPerUnit * side / kStereoPictureTwips;
        drawing.widthTwips = widthTwips;
        drawing.heightTwips = heightTwips;
        drawing.scale = {kStereoScaleLeft - (widthTwips - side) / 2 / twipsPerUnit, kStereoScaleTop,
                         twipsPerUnit, twipsPerUnit};
        // The legend is added last, so it is painted over the plots.
        plots.push_back(StereoLegendLayer(twipsPerUnit));
    }
    drawing.layers = std::move(plots);
    return drawing;
}

}  // namespace stress
