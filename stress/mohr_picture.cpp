#include "stress/mohr_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "picture/label_placement.h"
#include "stress/chart_frame.h"
#include "stress/shown_texts.h"

namespace stress {

namespace {

using picture::Across;
using picture::Anchor;
using picture::Down;
using picture::Point;
using picture::Rgb;

constexpr Rgb kTurned{0, 70, 170};
constexpr Rgb kCoulomb{180, 30, 30};
constexpr Rgb kAdmissible{205, 225, 245};
constexpr double kMarkerTwips = 45;
constexpr double kLabelGap = 90;
constexpr int kCircleSteps = 360;

constexpr ChartArea kPlotArea{1150, 650, kMohrPictureWidthTwips - 1150 - 300,
                              kMohrPictureHeightTwips - 650 - 900};
constexpr const char* kSigmaTitle = "Normal stress σ, compression positive (unit of input)";

// σ from `low` to `high`, taking in σ = 0 when it lies within two spans of the range, so that
// the τ axis shows unless the circles lie far from it, with `room` more on either side for the
// labels of the points at the ends.
ChartRange SigmaRange(double low, double high, double room) {
    const double span = high - low;
    if (low > 0 && low <= 2 * span) low = 0;
    if (high < 0 && -high <= 2 * span) high = 0;
    const double pad = std::max(room, 0.08 * (high - low));
    return {low - pad, high + pad};
}

// Points of the arc about (σ, τ) from angle `from` to `to` (radians, measured in the chart's
// σ–τ axes).
std::vector<Point> Arc(const EqualScaleChart& chart, double centreX, double centreY, double radius,
                       double from, double to, int steps = kCircleSteps) {
    std::vector<Point> points;
    for (int k = 0; k <= steps; ++k) {
        const double t = from + (to - from) * k / steps;
        points.push_back(chart.At(centreX + radius * std::cos(t), centreY + radius * std::sin(t)));
    }
    return points;
}

void Marker(picture::Surface& surface, picture::LabelPlacer& placer, Point at, Rgb colour,
            bool filled = true) {
    placer.AvoidPoint(at, static_cast<float>(kMarkerTwips));
    std::vector<Point> ring;
    for (int k = 0; k <= 24; ++k) {
        const double t = 2 * kPi * k / 24;
        ring.push_back({static_cast<float>(at.x + kMarkerTwips * std::cos(t)),
                        static_cast<float>(at.y + kMarkerTwips * std::sin(t))});
    }
    if (filled) surface.FilledPolygon(ring, colour);
    surface.Polyline(ring, colour);
}

void Segment(picture::Surface& surface, picture::LabelPlacer& placer, Point from, Point to,
             Rgb colour, picture::Stroke stroke = picture::Stroke::Solid) {
    placer.AvoidLine(from, to);
    const Point line[] = {from, to};
    surface.Polyline(line, colour, stroke);
}

// The side of `at` that faces away from `from`.
picture::Side SideAway(Point at, Point from) {
    const double dx = at.x - from.x;
    const double dy = at.y - from.y;
    if (std::fabs(dx) >= std::fabs(dy)) return dx >= 0 ? picture::Side::Right : picture::Side::Left;
    return dy > 0 ? picture::Side::Below : picture::Side::Above;
}

// Labels keep clear of the frame, and of every curve and point drawn; the caller adds those
// before placing the labels. The grey zero lines and the grid may run under a label.
picture::LabelPlacer PlacerFor(const EqualScaleChart& chart) {
    constexpr float kFrameRoom = 40;
    const ChartArea& area = chart.area();
    return picture::LabelPlacer({static_cast<float>(area.left) + kFrameRoom,
                                 static_cast<float>(area.top) + kFrameRoom,
                                 static_cast<float>(area.left + area.width) - kFrameRoom,
                                 static_cast<float>(area.top + area.height) - kFrameRoom});
}

std::string Pair(double sigma, double tau) {
    return "(" + ShownValue(sigma) + ", " + ShownValue(tau) + ")";
}

// Two lines over the plot: what the picture shows, and what was added to it.
void Heading(picture::Surface& surface, const std::string& text, const std::string& more = {},
             Rgb moreColour = picture::kBlack) {
    surface.PlacedText(static_cast<float>(kPlotArea.left), 60, text, picture::kBlack,
                       {Across::Left, Down::Top});
    if (more.empty()) return;
    surface.PlacedText(static_cast<float>(kPlotArea.left), 320, more, moreColour,
                       {Across::Left, Down::Top});
}

// The chart of a circle about (c, 0) of radius r, with room beside the circle for the label
// of a point on its edge: a third of the radius at least, and some 1900 twips, whatever the
// scale comes to.
EqualScaleChart PlaneChart(double c, double r) {
    constexpr double kLabelRoom = 1900;
    const double pad = r > 0 ? 0.25 * r : 0;
    double room = 1.3 * r;
    EqualScaleChart chart(kPlotArea, SigmaRange(c - r, c + r, room), {-r - pad, r + pad}, true,
                          false);
    // The room grows the σ range and so shrinks the scale: a few rounds settle it.
    for (int round = 0; round < 4 && room * chart.TwipsPerUnit() < kLabelRoom; ++round) {
        room = kLabelRoom / chart.TwipsPerUnit();
        chart = EqualScaleChart(kPlotArea, SigmaRange(c - r, c + r, room), {-r - pad, r + pad},
                                true, false);
    }
    return chart;
}

struct PlaneMohr {
    PlaneStress stress;
    std::optional<double> alpha;

    void operator()(picture::Surface& surface) const {
        const MohrCircle circle = PlaneMohrCircle(stress);
        const PlanePrincipal principal = PlanePrincipalStresses(stress);
        const double c = circle.centre;
        const double r = circle.radius;
        const EqualScaleChart chart = PlaneChart(c, r);
        chart.PaintFrame(surface, kSigmaTitle, "Shear stress τ, positive downward (unit of input)");
        picture::LabelPlacer placer = PlacerFor(chart);
        const Point centre = chart.At(c, 0);
        const std::vector<Point> ring = Arc(chart, c, 0, r, 0, 2 * kPi);
        surface.Polyline(ring, picture::kBlack);
        placer.AvoidCurve(ring);

        const Point x = chart.At(stress.sigx, stress.tauxy);
        const Point y = chart.At(stress.sigy, -stress.tauxy);
        const Point pole = chart.At(stress.sigx, -stress.tauxy);
        const Point sig1 = chart.At(c + r, 0);
        const Point sig2 = chart.At(c - r, 0);
        Segment(surface, placer, x, y, picture::kBlack);
        // The pole's lines to the principal points run along the planes that σ1 and σ2 act on.
        Segment(surface, placer, pole, sig1, picture::kBlack, picture::Stroke::Dotted);
        Segment(surface, placer, pole, sig2, picture::kBlack, picture::Stroke::Dotted);

        // 2θ, turning from x to σ1 as the element turns from x to the direction of σ1.
        const double twoTheta = 2 * principal.alpha * kPi / 180;
        std::optional<Point> twoThetaMiddle;
        if (r > 0 && twoTheta != 0) {
            const std::vector<Point> arc = Arc(chart, c, 0, 0.3 * r, 0, twoTheta, 60);
            surface.Polyline(arc, picture::kBlack);
            placer.AvoidCurve(arc);
            twoThetaMiddle =
                chart.At(c + 0.3 * r * std::cos(twoTheta / 2), 0.3 * r * std::sin(twoTheta / 2));
        }

        std::optional<PlaneStress> turned;
        if (alpha) {
            turned = RotatePlaneStress(stress, *alpha);
            const Point turnedX = chart.At(turned->sigx, turned->tauxy);
            Segment(surface, placer, turnedX, chart.At(turned->sigy, -turned->tauxy), kTurned,
                    picture::Stroke::Dashed);
            Segment(surface, placer, pole, turnedX, kTurned, picture::Stroke::Dotted);
        }

        for (const Point at : {x, y, sig1, sig2}) Marker(surface, placer, at, picture::kBlack);
        Marker(surface, placer, pole, picture::kBlack, false);
        if (turned) {
            Marker(surface, placer, chart.At(turned->sigx, turned->tauxy), kTurned);
            Marker(surface, placer, chart.At(turned->sigy, -turned->tauxy), kTurned);
        }

        // The labels last: those of the points on the circle's edge, which have room outside
        // it, first; then the principal points, the pole and the angle.
        const float gap = static_cast<float>(kLabelGap);
        placer.Write(surface, x, "x " + Pair(stress.sigx, stress.tauxy), picture::kBlack, gap,
                     SideAway(x, centre));
        placer.Write(surface, y, "y " + Pair(stress.sigy, -stress.tauxy), picture::kBlack, gap,
                     SideAway(y, centre));
        if (turned) {
            const Point turnedX = chart.At(turned->sigx, turned->tauxy);
            const Point turnedY = chart.At(turned->sigy, -turned->tauxy);
            placer.Write(surface, turnedX, "x' " + Pair(turned->sigx, turned->tauxy), kTurned, gap,
                         SideAway(turnedX, centre));
            placer.Write(surface, turnedY, "y' " + Pair(turned->sigy, -turned->tauxy), kTurned, gap,
                         SideAway(turnedY, centre));
        }
        placer.Write(surface, sig1, "σ1 = " + ShownValue(principal.sig1), picture::kBlack, gap,
                     picture::Side::Right);
        placer.Write(surface, sig2, "σ2 = " + ShownValue(principal.sig2), picture::kBlack, gap,
                     picture::Side::Left);
        placer.Write(surface, pole, "pole", picture::kBlack, gap, SideAway(pole, centre));
        if (twoThetaMiddle) {
            placer.Write(surface, *twoThetaMiddle, "2θ", picture::kBlack, gap,
                         SideAway(*twoThetaMiddle, centre));
        }
        // The angle's value goes in the heading: inside the circle there is seldom room for it.
        Heading(surface,
                "Mohr circle: centre " + ShownValue(c) + ", radius " + ShownValue(r) +
                    (twoThetaMiddle ? ", 2θ = " + ShownValue(2 * principal.alpha) + "°" : ""),
                alpha ? "x', y': axes turned by Alpha = " + ShownValue(*alpha) + "°" : "", kTurned);
    }
};

// Where the line τ = c + σ tan φ crosses the chart, if it does.
std::optional<std::pair<Point, Point>> ClippedLine(const EqualScaleChart& chart,
                                                   const CoulombLine& line) {
    const double slope = std::tan(kPi * line.frictionAngle / 180);
    double from = chart.x().low;
    double to = chart.x().high;
    // Keep the part with low ≤ c + σ slope ≤ high.
    for (double bound : {chart.y().low, chart.y().high}) {
        const bool below = bound == chart.y().low;
        if (slope == 0) {
            if (below ? line.cohesion < bound : line.cohesion > bound) return std::nullopt;
            continue;
        }
        const double crossing = (bound - line.cohesion) / slope;
        if ((slope > 0) == below) {
            from = std::max(from, crossing);
        } else {
            to = std::min(to, crossing);
        }
    }
    if (!(from < to)) return std::nullopt;
    return std::pair{chart.At(from, line.cohesion + from * slope),
                     chart.At(to, line.cohesion + to * slope)};
}

struct SpaceMohr {
    double s1, s2, s3;
    std::optional<CoulombLine> line;

    void operator()(picture::Surface& surface) const {
        const MohrCircles3D circles = SpaceMohrCircles(s1, s2, s3);
        const double r = circles.major.radius;
        double top = r > 0 ? 1.2 * r : 0;
        if (line) {
            // Show the line above the big circle too, within reason.
            const double atCentre =
                line->cohesion + circles.major.centre * std::tan(kPi * line->frictionAngle / 180);
            if (atCentre > top && r > 0) top = std::min(atCentre * 1.1, 3 * r);
        }
        const EqualScaleChart chart(kPlotArea, SigmaRange(s3, s1, 0), {0, top}, false, true);
        chart.PaintFrame(surface, kSigmaTitle, "Shear stress τ (unit of input)");
        picture::LabelPlacer placer = PlacerFor(chart);

        if (r > 0) {
            // The possible states: inside σ1–σ3 and outside the two smaller circles.
            std::vector<Point> region = Arc(chart, circles.major.centre, 0, r, 0, kPi);
            for (const MohrCircle& small : {circles.lower, circles.upper}) {
                const auto arc = Arc(chart, small.centre, 0, small.radius, kPi, 0);
                region.insert(region.end(), arc.begin(), arc.end());
            }
            surface.FilledPolygon(region, kAdmissible);
        }
        for (const MohrCircle& circle : {circles.major, circles.upper, circles.lower}) {
            const std::vector<Point> arc = Arc(chart, circle.centre, 0, circle.radius, 0, kPi);
            surface.Polyline(arc, picture::kBlack);
            placer.AvoidCurve(arc);
        }
        const std::pair<const char*, double> points[] = {{"σ1", s1}, {"σ2", s2}, {"σ3", s3}};
        for (const auto& [name, value] : points)
            Marker(surface, placer, chart.At(value, 0), picture::kBlack);
        // The points lie on the σ axis, the bottom of the plot: their names stand beside a spot
        // above each, σ1 outward to the right, σ3 to the left, where no circle passes.
        for (const auto& [name, value] : points) {
            const Point at = chart.At(value, 0);
            const Point above{at.x, at.y - static_cast<float>(kLabelGap + kMarkerTwips)};
            placer.Write(surface, above, name, picture::kBlack, static_cast<float>(kLabelGap),
                         value == s3 ? picture::Side::Left : picture::Side::Right);
        }
        const std::string heading = "Mohr circles: σ1 = " + ShownValue(s1) +
                                    ", σ2 = " + ShownValue(s2) + ", σ3 = " + ShownValue(s3);
        std::string lineText;
        if (line) {
            const auto ends = ClippedLine(chart, *line);
            if (ends) Segment(surface, placer, ends->first, ends->second, kCoulomb);
            lineText = "Coulomb line: c = " + ShownValue(line->cohesion) +
                       ", φ = " + ShownValue(line->frictionAngle) + "°";
            if (const auto fs = FactorOfSafetyText(*line, s1, s3)) {
                lineText += ", FS = " + fs->text;
                // Under the heading there is no room left: the note goes near the chart's top
                // left corner, which the circles (at most 1/1.2 of its height) leave free.
                if (!fs->note.empty()) {
                    const Point corner{static_cast<float>(kPlotArea.left + 60),
                                       static_cast<float>(kPlotArea.top + 180)};
                    placer.Write(surface, corner, fs->note, kCoulomb, 0, picture::Side::Right);
                }
            }
            if (ends) {
                placer.Write(surface, ends->second, "τ = c + σ tan φ", kCoulomb,
                             static_cast<float>(kLabelGap), picture::Side::Below);
            }
        }
        Heading(surface, heading, lineText, kCoulomb);
    }
};

}  // namespace

picture::Drawing MohrFrame() {
    picture::Drawing drawing;
    drawing.widthTwips = kMohrPictureWidthTwips;
    drawing.heightTwips = kMohrPictureHeightTwips;
    drawing.background = picture::kWhite;
    return drawing;
}

picture::Drawing PlaneMohrPicture(const PlaneStress& stress, std::optional<double> alphaDegrees) {
    picture::Drawing drawing = MohrFrame();
    drawing.layers.push_back(PlaneMohr{stress, alphaDegrees});
    return drawing;
}

picture::Drawing SpaceMohrPicture(double s1, double s2, double s3,
                                  const std::optional<CoulombLine>& line) {
    picture::Drawing drawing = MohrFrame();
    drawing.layers.push_back(SpaceMohr{s1, s2, s3, line});
    return drawing;
}

}  // namespace stress
