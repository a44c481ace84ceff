// Mohr's circles and the factor of safety by hand, where the pictures put their points, and
// the two nets of the stereographic plot.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "picture/recording_surface.h"
#include "stress/mohr_picture.h"
#include "stress/stereo_plot.h"

namespace {

using picture::RecordingSurface;
using Kind = RecordingSurface::Kind;

TEST(MohrCircle, PlaneExample) {
    // σx 10, σy 20, τxy 5: centre (10 + 20)/2 = 15, radius √(5² + 5²) = 7.0711; σ1 and σ2 are
    // 15 ± 7.0711 = 22.07 and 7.93, the window's sig1 and sig2.
    const stress::MohrCircle circle = stress::PlaneMohrCircle({10, 20, 5});
    EXPECT_DOUBLE_EQ(circle.centre, 15);
    EXPECT_DOUBLE_EQ(circle.radius, std::sqrt(50.0));
    const stress::PlanePrincipal principal = stress::PlanePrincipalStresses({10, 20, 5});
    EXPECT_NEAR(circle.centre + circle.radius, principal.sig1, 1e-5);  // π of six decimals
    EXPECT_NEAR(circle.centre - circle.radius, principal.sig2, 1e-5);
}

TEST(MohrCircle, TriaxialStateHasTwoCirclesInOne) {
    // σ1 = 10, σ2 = σ3 = 4: σ1–σ3 and σ1–σ2 are one circle about 7 of radius 3, and σ2–σ3 is
    // the point 4.
    const stress::MohrCircles3D circles = stress::SpaceMohrCircles(10, 4, 4);
    EXPECT_DOUBLE_EQ(circles.major.centre, 7);
    EXPECT_DOUBLE_EQ(circles.major.radius, 3);
    EXPECT_DOUBLE_EQ(circles.upper.centre, 7);
    EXPECT_DOUBLE_EQ(circles.upper.radius, 3);
    EXPECT_DOUBLE_EQ(circles.lower.centre, 4);
    EXPECT_DOUBLE_EQ(circles.lower.radius, 0);
}

TEST(FactorOfSafety, ByHand) {
    const struct {
        double c, phi, s1, s3;
        const char* text;
        const char* note = "";
    } cases[] = {
        // p = 200, q = 100: (20 cos 30° + 200 sin 30°) / 100 = (17.3205 + 100) / 100.
        {20, 30, 300, 100, "1.17321"},
        // Cohesionless at φ = 30°, σ1/σ3 = (1 + sin φ)/(1 − sin φ) = 3: on the line.
        {0, 30, 3, 1, "1"},
        // φ = 0: c / q.
        {50, 0, 300, 100, "0.5"},
        // No shear: a point inside the line, or beyond its apex.
        {10, 30, 5, 5, "inf"},
        {10, 30, -50, -50, "-inf", stress::kBeyondTensionApex},
        // The apex lies at σ = −c / tan φ = −17.32; a centre p = −40 beyond it, q = 10:
        // (10 cos 30° − 40 sin 30°) / 10 = (8.66025 − 20) / 10.
        {10, 30, -30, -50, "-1.13397", stress::kBeyondTensionApex},
        // A centre short of the apex (p = −10, q = 20) with a circle across the line is no
        // negative factor: (8.66025 − 5) / 20.
        {10, 30, 10, -30, "0.183013"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto text = stress::FactorOfSafetyText({c.c, c.phi}, c.s1, c.s3);
        ASSERT_TRUE(text) << text.error();
        EXPECT_EQ(text->name, "fs");
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->note, c.note);
    }
    EXPECT_FALSE(stress::FactorOfSafety({0, 30}, 0, 0));  // a point on the apex
    EXPECT_TRUE(stress::CheckCoulombLine({0, 89.9}, "phi"));
    EXPECT_EQ(stress::CheckCoulombLine({0, 90}, "Friction angle").error(),
              "Friction angle: the angle must lie between -90 and 90 degrees");
    EXPECT_FALSE(stress::CheckCoulombLine({0, -90}, "phi"));
}

// The centres of the round markers of a Mohr picture: closed polylines of 25 points.
std::vector<picture::Point> MarkerCentres(const RecordingSurface& surface, picture::Rgb colour) {
    std::vector<picture::Point> centres;
    for (const auto& call : surface.Of(Kind::Polyline)) {
        if (call.points.size() != 25 || !(call.colour == colour)) continue;
        float x = 0, y = 0;
        for (int k = 0; k < 24; ++k) x += call.points[k].x, y += call.points[k].y;
        centres.push_back({x / 24, y / 24});
    }
    return centres;
}

TEST(PlaneMohrPicture, PointsWhereTheConventionPutsThem) {
    // σx 10, σy 20, τxy 5, Alpha 30. Markers in drawing order: x, y, σ1, σ2, pole; then the
    // turned x' and y' in their own colour.
    RecordingSurface surface;
    stress::PlaneMohrPicture({10, 20, 5}, 30.0).Paint(surface);
    const auto points = MarkerCentres(surface, picture::kBlack);
    ASSERT_EQ(points.size(), 5u);
    const auto [x, y, sig1, sig2, pole] =
        std::array{points[0], points[1], points[2], points[3], points[4]};
    // The circle is round: its 361 points lie at one distance from its centre, so both axes
    // have one scale.
    const picture::Point centre{(sig1.x + sig2.x) / 2, sig1.y};
    const auto circles = surface.Of(Kind::Polyline);
    const auto circle = std::find_if(circles.begin(), circles.end(),
                                     [](const auto& call) { return call.points.size() == 361; });
    ASSERT_NE(circle, circles.end());
    const float radius = sig1.x - centre.x;
    for (const picture::Point& p : circle->points) {
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 0.01 * radius);
    }
    // Compression positive to the right: σ1 right of σ2; τ positive downward: x, with
    // τxy = 5, lies below the σ axis and y above it.
    EXPECT_GT(sig1.x, sig2.x);
    EXPECT_GT(x.y, centre.y);
    EXPECT_LT(y.y, centre.y);
    // σ = 10 and 20 at centre ∓ 5 of radius √50; τ = ±5 likewise.
    const double unit = radius / std::sqrt(50.0);
    EXPECT_NEAR(x.x, centre.x - 5 * unit, 1);
    EXPECT_NEAR(x.y, centre.y + 5 * unit, 1);
    EXPECT_NEAR(y.x, centre.x + 5 * unit, 1);
    // The pole is (σx, −τxy): above the axis, straight over x.
    EXPECT_NEAR(pole.x, x.x, 1);
    EXPECT_NEAR(pole.y, centre.y - 5 * unit, 1);
    // The turned point (σx', τx'y') = (16.83, 6.83).
    const auto turned = MarkerCentres(surface, {0, 70, 170});
    ASSERT_EQ(turned.size(), 2u);
    const stress::PlaneStress expected = stress::RotatePlaneStress({10, 20, 5}, 30);
    EXPECT_NEAR(turned[0].x, centre.x + (expected.sigx - 15) * unit, 1);
    EXPECT_NEAR(turned[0].y, centre.y + expected.tauxy * unit, 1);

    std::vector<std::string> texts;
    for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
    for (const char* text :
         {"Mohr circle: centre 15.00, radius 7.07, 2θ = 135.00°", "2θ", "σ1 = 22.07", "σ2 = 7.93",
          "pole", "x (10.00, 5.00)", "y (20.00, -5.00)", "x' (16.83, 6.83)",
          "x', y': axes turned by Alpha = 30.00°",
          "Shear stress τ, positive downward (unit of input)"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

TEST(SpaceMohrPicture, ShadesBetweenTheCirclesAndDrawsTheLine) {
    RecordingSurface surface;
    stress::SpaceMohrPicture(300, 150, 100, stress::CoulombLine{20, 30}).Paint(surface);
    int shaded = 0;  // the region of possible states, in its own colour
    for (const auto& call : surface.Of(Kind::FilledPolygon))
        shaded += call.colour == picture::Rgb{205, 225, 245};
    EXPECT_EQ(shaded, 1);
    std::vector<std::string> texts;
    for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
    for (const char* text :
         {"Mohr circles: σ1 = 300.00, σ2 = 150.00, σ3 = 100.00",
          "Coulomb line: c = 20.00, φ = 30.00°, FS = 1.17321", "σ1", "σ2", "σ3"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    bool line = false;
    for (const auto& call : surface.Of(Kind::Polyline))
        line |= call.colour == picture::Rgb{180, 30, 30};
    EXPECT_TRUE(line);
}

TEST(StereoNets, EqualAreaAndEqualAngleDistances) {
    // A point at plunge p lies at R √2 sin(45° − p/2) on the equal-area net and R tan(45° − p/2)
    // on the equal-angle net; theta is 90° − p. Plunge 0 (level), 45 and 90 (vertical), axis
    // along N, drawn on the S side: R √2 sin 22.5° = 108.239, R tan 22.5° = 82.843.
    const struct {
        double theta;
        double equalArea, equalAngle;
    } cases[] = {{90, 200, 200}, {45, 108.239, 82.843}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theta);
        const stress::PlotPoint area = stress::ProjectAxis(90, c.theta, stress::PlotNet::EqualArea);
        const stress::PlotPoint angle = stress::ProjectAxis(90, c.theta);
        EXPECT_NEAR(area.y, c.equalArea, 1e-3);
        EXPECT_NEAR(angle.y, c.equalAngle, 1e-3);
        EXPECT_NEAR(area.x, 0, 1e-3);
    }
}

TEST(StereoNets, PlanesPassThroughTheOtherTwoAxes) {
    // The plane normal to s1 holds s2 and s3, and so on: each great circle passes through the
    // points of the two other axes, on either net.
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    for (stress::PlotNet net : {stress::PlotNet::EqualAngle, stress::PlotNet::EqualArea}) {
        stress::PlotOptions options;
        options.net = net;
        options.planes = true;
        std::vector<stress::PlotCurve> planes;
        for (const stress::PlotStep& step : stress::StereoPlotSteps(*principal, options)) {
            if (const auto* curve = std::get_if<stress::PlotCurve>(&step)) planes.push_back(*curve);
        }
        ASSERT_EQ(planes.size(), 3u);
        const stress::PrincipalStress axes[3] = {principal->s1, principal->s2, principal->s3};
        for (int plane = 0; plane < 3; ++plane) {
            for (int axis = 0; axis < 3; ++axis) {
                if (axis == plane) continue;
                const stress::PlotPoint p =
                    stress::ProjectAxis(axes[axis].phai, axes[axis].theta, net);
                double nearest = 1e9;
                for (const picture::Point& q : planes[plane].points) {
                    nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.y));
                }
                EXPECT_LT(nearest, 4.0) << "plane " << plane << ", axis " << axis;
            }
        }
    }
}

TEST(StereoNets, GridAndLabelOnlyWhenAsked) {
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    const auto curves = [&](const stress::PlotOptions& options) {
        int count = 0, labels = 0;
        for (const stress::PlotStep& step : stress::StereoPlotSteps(*principal, options)) {
            count += std::holds_alternative<stress::PlotCurve>(step);
            labels += std::holds_alternative<stress::PlotLabel>(step);
        }
        return std::pair{count, labels};
    };
    EXPECT_EQ(curves({}), (std::pair{0, 0}));
    stress::PlotOptions grid;
    grid.grid = true;
    // Great circles dipping 10° to 80° either way, and small circles 10° to 80° from N and S.
    EXPECT_EQ(curves(grid), (std::pair{32, 1}));
    stress::PlotOptions area;
    area.net = stress::PlotNet::EqualArea;
    EXPECT_EQ(curves(area), (std::pair{0, 1}));
}

}  // namespace
