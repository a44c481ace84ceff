#include "stress/mohr_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
constexpr double kCharacterTwips = 95;  // about, of the picture's font, for keeping labels in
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

void Marker(picture::Surface& surface, Point at, Rgb colour, bool filled = true) {
    std::vector<Point> ring;
    for (int k = 0; k <= 24; ++k) {
        const double t = 2 * kPi * k / 24;
        ring.push_back({static_cast<float>(at.x + kMarkerTwips * std::cos(t)),
                        static_cast<float>(at.y + kMarkerTwips * std::sin(t))});
    }
    if (filled) surface.FilledPolygon(ring, colour);
    surface.Polyline(ring, colour);
}

void Segment(picture::Surface& surface, Point from, Point to, Rgb colour,
             picture::Stroke stroke = picture::Stroke::Solid) {
    const Point line[] = {from, to};
    surface.Polyline(line, colour, stroke);
}

std::size_t Characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
    return count;
}

// A label beside a point, on the side away from `from` (twips of the picture).
void LabelAway(picture::Surface& surface, Point at, Point from, const std::string& text,
               Rgb colour) {
    const double dx = at.x - from.x;
    const double dy = at.y - from.y;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 1;
    const double uy = length > 0 ? dy / length : -1;
    Anchor anchor;
    anchor.across = ux > 0.35 ? Across::Left : ux < -0.35 ? Across::Right : Across::Centre;
    anchor.down = uy > 0.35 ? Down::Top : uy < -0.35 ? Down::Bottom : Down::Middle;
    double x = at.x + kLabelGap * ux;
    // A label that would run off the picture goes to the other side of its point.
    const double width = kCharacterTwips * Characters(text);
    if (anchor.across == Across::Left && x + width > kMohrPictureWidthTwips - 60) {
        anchor.across = Across::Right;
        x = at.x - kLabelGap;
    } else if (anchor.across == Across::Right && x - width < 60) {
        anchor.across = Across::Left;
        x = at.x + kLabelGap;
    }
    surface.PlacedText(static_cast<float>(x), static_cast<float>(at.y + kLabelGap * uy), text,
                       colour, anchor);
}

// A label over a point above the σ axis, or under one below it; beside one on the axis.
void LabelOverOrUnder(picture::Surface& surface, Point at, Point centre, const std::string& text,
                      Rgb colour) {
    if (at.y == centre.y) return LabelAway(surface, at, centre, text, colour);
    const bool over = at.y < centre.y;
    surface.PlacedText(at.x, static_cast<float>(at.y + (over ? -kLabelGap : kLabelGap)), text,
                       colour, {Across::Centre, over ? Down::Bottom : Down::Top});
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

struct PlaneMohr {
    PlaneStress stress;
    std::optional<double> alpha;

    void operator()(picture::Surface& surface) const {
        const MohrCircle circle = PlaneMohrCircle(stress);
        const PlanePrincipal principal = PlanePrincipalStresses(stress);
        const double c = circle.centre;
        const double r = circle.radius;
        const double pad = r > 0 ? 0.25 * r : 0;
        const EqualScaleChart chart(kPlotArea, SigmaRange(c - r, c + r, 0.65 * r),
                                    {-r - pad, r + pad}, true, false);
        chart.PaintFrame(surface, kSigmaTitle, "Shear stress τ, positive downward (unit of input)");
        const Point centre = chart.At(c, 0);
        surface.Polyline(Arc(chart, c, 0, r, 0, 2 * kPi), picture::kBlack);

        const Point x = chart.At(stress.sigx, stress.tauxy);
        const Point y = chart.At(stress.sigy, -stress.tauxy);
        const Point pole = chart.At(stress.sigx, -stress.tauxy);
        const Point sig1 = chart.At(c + r, 0);
        const Point sig2 = chart.At(c - r, 0);
        Segment(surface, x, y, picture::kBlack);
        // The pole's lines to the principal points run along the planes that σ1 and σ2 act on.
        Segment(surface, pole, sig1, picture::kBlack, picture::Stroke::Dotted);
        Segment(surface, pole, sig2, picture::kBlack, picture::Stroke::Dotted);

        // 2θ, turning from x to σ1 as the element turns from x to the direction of σ1.
        const double twoTheta = 2 * principal.alpha * kPi / 180;
        if (r > 0 && twoTheta != 0) {
            surface.Polyline(Arc(chart, c, 0, 0.3 * r, 0, twoTheta, 60), picture::kBlack);
            const Point middle =
                chart.At(c + 0.3 * r * std::cos(twoTheta / 2), 0.3 * r * std::sin(twoTheta / 2));
            LabelAway(surface, middle, centre, "2θ = " + ShownValue(2 * principal.alpha) + "°",
                      picture::kBlack);
        }

        if (alpha) DrawTurned(surface, chart, pole);

        Marker(surface, x, picture::kBlack);
        Marker(surface, y, picture::kBlack);
        Marker(surface, sig1, picture::kBlack);
        Marker(surface, sig2, picture::kBlack);
        Marker(surface, pole, picture::kBlack, false);
        LabelOverOrUnder(surface, x, centre, "x " + Pair(stress.sigx, stress.tauxy),
                         picture::kBlack);
        LabelOverOrUnder(surface, y, centre, "y " + Pair(stress.sigy, -stress.tauxy),
                         picture::kBlack);
        LabelAway(surface, sig1, {sig1.x - 1, sig1.y + 1}, "σ1 = " + ShownValue(principal.sig1),
                  picture::kBlack);
        LabelAway(surface, sig2, {sig2.x + 1, sig2.y + 1}, "σ2 = " + ShownValue(principal.sig2),
                  picture::kBlack);
        LabelAway(surface, pole, {pole.x, centre.y}, "pole", picture::kBlack);
        Heading(surface, "Mohr circle: centre " + ShownValue(c) + ", radius " + ShownValue(r),
                alpha ? "x', y': axes turned by Alpha = " + ShownValue(*alpha) + "°" : "", kTurned);
    }

    void DrawTurned(picture::Surface& surface, const EqualScaleChart& chart, Point pole) const {
        const PlaneStress turned = RotatePlaneStress(stress, *alpha);
        const Point centre = chart.At(PlaneMohrCircle(stress).centre, 0);
        const Point x = chart.At(turned.sigx, turned.tauxy);
        const Point y = chart.At(turned.sigy, -turned.tauxy);
        Segment(surface, x, y, kTurned, picture::Stroke::Dashed);
        Segment(surface, pole, x, kTurned, picture::Stroke::Dotted);
        Marker(surface, x, kTurned);
        Marker(surface, y, kTurned);
        LabelOverOrUnder(surface, x, centre, "x' " + Pair(turned.sigx, turned.tauxy), kTurned);
        LabelOverOrUnder(surface, y, centre, "y' " + Pair(turned.sigy, -turned.tauxy), kTurned);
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
            surface.Polyline(Arc(chart, circle.centre, 0, circle.radius, 0, kPi), picture::kBlack);
        }
        const std::pair<const char*, double> points[] = {{"σ1", s1}, {"σ2", s2}, {"σ3", s3}};
        for (const auto& [name, value] : points) {
            const Point at = chart.At(value, 0);
            Marker(surface, at, picture::kBlack);
            surface.PlacedText(at.x, static_cast<float>(at.y - kLabelGap), name, picture::kBlack,
                               {Across::Centre, Down::Bottom});
        }
        const std::string heading = "Mohr circles: σ1 = " + ShownValue(s1) +
                                    ", σ2 = " + ShownValue(s2) + ", σ3 = " + ShownValue(s3);
        std::string lineText;
        if (line) {
            if (const auto ends = ClippedLine(chart, *line)) {
                Segment(surface, ends->first, ends->second, kCoulomb);
                surface.PlacedText(ends->second.x - 60, ends->second.y + 60, "τ = c + σ tan φ",
                                   kCoulomb, {Across::Right, Down::Top});
            }
            lineText = "Coulomb line: c = " + ShownValue(line->cohesion) +
                       ", φ = " + ShownValue(line->frictionAngle) + "°";
            if (const auto fs = FactorOfSafetyText(*line, s1, s3)) {
                lineText += ", FS = " + fs->text;
                // Under the heading there is no room left: the note goes in the chart's top
                // corner, which the circles (at most 1/1.2 of its height) leave free.
                if (!fs->note.empty()) {
                    surface.PlacedText(static_cast<float>(kPlotArea.left + 60),
                                       static_cast<float>(kPlotArea.top + 60), fs->note, kCoulomb,
                                       {Across::Left, Down::Top});
                }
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
