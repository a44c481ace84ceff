// Three-dimensional stress: principal stresses by Jacobi rotations with the tool's tie rules,
// direction angles, frame transformations, the E-N plane, and the steps of the stereographic
// plot. Values are compared as the window shows them where the text is what matters.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numtext/number_format.h"
#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereo_plot.h"

namespace {

using stress::StressComponents;

// Formats with the pattern "####0.00", so a value is checked as its two-decimal text rather than
// as a double. For example 1.5708 × 57.2958 ≈ 90.00007 passes as "90.00".
std::string Shown(double value) { return numtext::FormatNumber(value, "####0.00"); }

// One table row: six components in the order sigE, sigN, sigV, tauEN, tauNV, tauVE, and the nine
// texts the window would show for them.
struct PrincipalCase {
    const char* name;
    StressComponents components;
    const char* expected[9];  // s1, phai, theta, s2, phai, theta, s3, phai, theta
};

// The rows reach each path of the ordering. The all-zero row ties every diagonal value, and the
// tie rules give s1 the direction phai 90, s2 the vertical and s3 the E axis. The "only sigV" row
// puts s1 on the vertical. The equal-diagonal row takes the fixed rotation angle. The first two
// rows need real rotations.
const PrincipalCase kPrincipalCases[] = {
    {"general",
     {10, 5, 3, 2, 1, 0.5},
     {"10.79", "20.05", "84.04", "4.64", "112.70", "66.07", "2.57", "276.96", "24.75"}},
    {"compressive",
     {-10, -20, -30, 5, -4, 3},
     {"-7.85", "21.32", "86.54", "-19.80", "289.69", "64.90", "-32.35", "118.65", "25.37"}},
    {"no shear, no rotation",
     {10, 0, 0, 0, 0, 0},
     {"10.00", "0.00", "90.00", "0.00", "270.00", "0.00", "0.00", "90.00", "90.00"}},
    {"all zero, tie rules",
     {0, 0, 0, 0, 0, 0},
     {"0.00", "90.00", "90.00", "0.00", "270.00", "0.00", "0.00", "0.00", "90.00"}},
    {"only sigV",
     {0, 0, 10, 0, 0, 0},
     {"10.00", "270.00", "0.00", "0.00", "90.00", "90.00", "0.00", "0.00", "90.00"}},
    {"equal diagonal, fixed angle",
     {3, 3, 0, 1, 0, 0},
     {"4.00", "45.00", "90.00", "2.00", "315.00", "90.00", "0.00", "270.00", "0.00"}},
};

TEST(PrincipalStresses3D, ShowsTheValuesAndDirectionsOfTheWindow) {
    for (const PrincipalCase& c : kPrincipalCases) {
        SCOPED_TRACE(c.name);
        const auto result = stress::PrincipalStresses3D(c.components);
        ASSERT_TRUE(result) << result.error();
        // i advances through expected in the struct's order, three texts per stress, so it runs
        // from 0 to 8 across s1, s2 and s3.
        int i = 0;
        for (const stress::PrincipalStress& s : {result->s1, result->s2, result->s3}) {
            EXPECT_EQ(Shown(s.value), c.expected[i++]);
            EXPECT_EQ(Shown(s.phai), c.expected[i++]);
            EXPECT_EQ(Shown(s.theta), c.expected[i++]);
        }
    }
}

// A horizontal axis gets theta as the product 1.5708 × 57.2958, about 90.00007, not 90 exactly,
// and the field still reads "90.00". The vertical s2 likewise gets phai 3 × 1.5708 × 57.2958,
// about 270.0007, which the table shows as "270.00".
TEST(PrincipalStresses3D, HorizontalAxisIsSlightlyAboveNinetyDegrees) {
    const auto result = stress::PrincipalStresses3D({10, 0, 0, 0, 0, 0});
    ASSERT_TRUE(result);
    EXPECT_GT(result->s1.theta, 90.0);  // 1.5708 × 57.2958
    EXPECT_NEAR(result->s1.theta, 1.5708 * 57.2958, 1e-12);
    EXPECT_EQ(Shown(result->s1.theta), "90.00");
    EXPECT_NEAR(result->s2.phai, 3 * 1.5708 * 57.2958, 1e-9);  // vertical: phai 270.0007
}

// rotations counts the Jacobi steps taken before every off-diagonal element is under the
// tolerance, so a diagonal input gives zero steps.
TEST(JacobiRotations, StopsOnlyBelowTheTolerance) {
    // All shear zero: no rotation at all.
    EXPECT_EQ(stress::JacobiRotations({10, 5, 3, 0, 0, 0}).rotations, 0);
    // The tolerance is strict: an off-diagonal of exactly 1e-05 is still rotated away.
    EXPECT_EQ(stress::JacobiRotations({10, 5, 3, 1e-05, 0, 0}).rotations, 1);
    EXPECT_EQ(stress::JacobiRotations({10, 5, 3, 0.99e-05, 0, 0}).rotations, 0);
    // Equal diagonal elements take the fixed angle 0.785398, not π/4.
    const auto fixed = stress::JacobiRotations({3, 3, 0, 1, 0, 0});
    // With only tauEN nonzero, a single rotation clears it. The first column of v is then (cos θ,
    // sin θ, 0) with θ = 0.785398. That differs from π/4 by about 1.6e-7, which EXPECT_DOUBLE_EQ
    // can tell apart.
    EXPECT_EQ(fixed.rotations, 1);
    EXPECT_DOUBLE_EQ(fixed.v[0][0], std::cos(0.785398));
    EXPECT_DOUBLE_EQ(fixed.v[1][0], std::sin(0.785398));
}

TEST(JacobiRotations, RunOutAtRoundingLevelAndAreUsed) {
    // At this magnitude rounding keeps an off-diagonal element above the absolute tolerance.
    const double m = 1e200;
    // A matrix with every element m has the values 3m, 0 and 0. Once the rotations stop at their
    // limit of 100, converged is false, while settled reports that only rounding remains.
    const auto jacobi = stress::JacobiRotations({m, m, m, m, m, m});
    EXPECT_EQ(jacobi.rotations, 100);
    EXPECT_FALSE(jacobi.converged);
    // What is left is rounding: the matrix has settled, and is used as it stands.
    EXPECT_TRUE(jacobi.settled);
    const auto result = stress::PrincipalStresses3D({m, m, m, m, m, m});
    ASSERT_TRUE(result) << result.error();
    // The result is accepted to a relative 1e-12, so s1 still lands on 3m and the trace stays 3m
    // after the unfinished rotations.
    EXPECT_NEAR(result->s1.value, 3 * m, 1e-12 * m);
    EXPECT_NEAR(result->s1.value + result->s2.value + result->s3.value, 3 * m, 1e-12 * m);
}

TEST(PrincipalStresses3D, RefusesValuesBeyondTheRange) {
    // The ordering finds no smallest value when all three are 1E+30 or more.
    for (const StressComponents& c : {StressComponents{1e31, 2e31, 3e31, 0, 0, 0},
                                      StressComponents{1e30, 1e30, 1e30, 0, 0, 0}}) {
        const auto result = stress::PrincipalStresses3D(c);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find("1E+30 or more"), std::string::npos) << result.error();
    }
    // One value below 1E+30 is enough for the ordering.
    const auto mixed = stress::PrincipalStresses3D({1e31, 2e31, -1, 0, 0, 0});
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->s3.value, -1);
    EXPECT_EQ(mixed->s1.value, 2e31);
    // Overflow inside the rotations gives a message, never inf or nan.
    const auto overflow = stress::PrincipalStresses3D({1.7e308, 1.7e308, 0, 1.7e308, 0, 0});
    ASSERT_FALSE(overflow);
    EXPECT_EQ(overflow.error(), "The results are too large to show: use smaller stresses.");
}

// Each row gives a direction's three components and the angles expected from them. A downward
// vector is read as its upward end. A component at the 1e-06 threshold counts as zero. phai is not
// moved into [0, 360) here.
TEST(DirectionAngles, FollowTheTableOfComponents) {
    const struct {
        double e, n, v;
        double phai, theta;  // degrees, before 360 is added to a negative phai
    } cases[] = {
        {0, 0, 1, 3 * 1.5708 * 57.2958, 0},              // vertical: 1.5708 turned half round
        {0, 0, -1, 3 * 1.5708 * 57.2958, 0},             // its downward end gives the same
        {1, 0, 0, 0, 1.5708 * 57.2958},                  // E
        {-1, 0, 0, 0, 1.5708 * 57.2958},                 // W is the same axis
        {0, -1, 0, 1.5708 * 57.2958, 1.5708 * 57.2958},  // S as N
        {1, -1, 0, -45, 1.5708 * 57.2958},               // negative phai is left to the caller
        {1, 1, std::sqrt(2.0), 45, 45},
        {-1, -1, std::sqrt(2.0), 225, 45},  // negative theta turns half round
        {0, -1, 1, 270, 45},
        {2, 0, -2, 180, 45},                 // upward end of (−2, 0, 2)
        {1, 1e-06, 0, 0, 1.5708 * 57.2958},  // at the threshold counts as zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.e << ", " << c.n << ", " << c.v);
        const stress::DirectionAngle angles = stress::DirectionAngles(c.e, c.n, c.v);
        // 57.2958 and 1.5708 are short constants: compare to 1e-3 degrees.
        EXPECT_NEAR(angles.phai, c.phai, 1e-3);
        EXPECT_NEAR(angles.theta, c.theta, 1e-3);
    }
}

// s1 and s2 come from the mean and the radius of the E-N block. For (5, 10, 2) the mean 7.5 and
// radius √(2.5² + 2²) ≈ 3.20 give 10.70 and 4.30. Alpha stays in [−90, 90), so (1, 2, 0), with s1
// along N, reads −90.00 rather than 90.
TEST(PrincipalStressesEN, TableOfThePlane) {
    const struct {
        double sigE, sigN, tauEN;
        const char* s1;
        const char* s2;
        const char* alpha;
    } cases[] = {
        {5, 10, 2, "10.70", "4.30", "70.67"}, {5, 10, -2, "10.70", "4.30", "-70.67"},
        {1, 2, 0, "2.00", "1.00", "-90.00"},  {3, 3, 1, "4.00", "2.00", "45.00"},
        {3, 3, -1, "4.00", "2.00", "-45.00"}, {3, 3, 0, "3.00", "3.00", "0.00"},
        {10, 5, 2, "10.70", "4.30", "19.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sigE << ", " << c.sigN << ", " << c.tauEN);
        const auto plane = stress::PrincipalStressesEN(c.sigE, c.sigN, c.tauEN);
        EXPECT_EQ(Shown(plane.s1), c.s1);
        EXPECT_EQ(Shown(plane.s2), c.s2);
        EXPECT_EQ(Shown(plane.alpha), c.alpha);
        EXPECT_GE(plane.alpha, -90.0);
        EXPECT_LT(plane.alpha, 90.0);
    }
}

TEST(FrameTransform, AxesMatrixUsesTheRowsAsTheyAre) {
    // The third row is the cross product of the first two and is not scaled: (2, 0, 0) × (1, 3, 0)
    // = (0, 0, 6).
    const stress::Matrix3 t = stress::AxesMatrix({2, 0, 0}, {1, 3, 0});
    EXPECT_EQ(t[0], (stress::Vector3{2, 0, 0}));
    EXPECT_EQ(t[1], (stress::Vector3{1, 3, 0}));
    EXPECT_EQ(t[2], (stress::Vector3{0, 0, 6}));
    // A theta of 0 is the vertical, so phai has no effect and the vertical cosine is exactly 1.
    const stress::Vector3 up = stress::DirectionCosines(123, 0);
    EXPECT_DOUBLE_EQ(up[2], 1.0);
    const stress::Vector3 north = stress::DirectionCosines(90, 90);
    EXPECT_NEAR(north[0], 0, 1e-6);  // π is 3.141593: off by a few 1e-7
    EXPECT_NE(north[0], 0);
    EXPECT_NEAR(north[1], 1, 1e-12);
}

TEST(FrameTransform, ToAxesAndBackAreTransposes) {
    // The axes at (30, 60) and (120, 90) are perpendicular. Their direction cosines, (0.75, 0.433,
    // 0.5) and (−0.5, 0.866, 0), have a dot product of −0.375 + 0.375 = 0.
    const stress::Matrix3 s = stress::TensorOf(StressComponents{10, 5, 3, 2, 1, 0.5});
    const stress::Matrix3 t =
        stress::AxesMatrix(stress::DirectionCosines(30, 60), stress::DirectionCosines(120, 90));
    // Going to the axes and back with the same matrix must restore the tensor, and the turned
    // tensor must stay exactly symmetric.
    const stress::Matrix3 turned = stress::TransformToAxes(s, t);
    const stress::Matrix3 back = stress::TransformFromAxes(turned, t);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(back[i][j], s[i][j], 1e-5);  // T is orthonormal to about 1e-7
            EXPECT_DOUBLE_EQ(turned[i][j], turned[j][i]);
        }
    }
}

TEST(FrameTransform, InitialAxesCopyTheComponents) {
    // Default-constructed axes give back the E, N, V components unchanged and count as
    // perpendicular.
    const auto result = stress::ComponentsToAxes({10, 5, 3, 2, 1, 0.5}, stress::UserAxes{});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->perpendicular);
    const stress::AxesComponents& c = result->components;
    EXPECT_EQ(Shown(c.sigx), "10.00");
    EXPECT_EQ(Shown(c.sigy), "5.00");
    EXPECT_EQ(Shown(c.sigz), "3.00");
    EXPECT_EQ(Shown(c.tauxy), "2.00");
    EXPECT_EQ(Shown(c.tauyz), "1.00");
    EXPECT_EQ(Shown(c.tauzx), "0.50");
}

TEST(FrameTransform, ExampleOutAlongUserAxesAndBackFromTheTexts) {
    // Both axes are horizontal, 90 degrees apart, so the frame turns 30 degrees about the vertical
    // and sigz keeps 3.00. The E-N plane results come from the E and N components: 19.33 is the
    // alpha of (10, 5, 2), while the x-y values (10.48, 4.52, −1.17) would give about −10.7.
    const stress::UserAxes axes{{30, 90}, {120, 90}};
    const auto out = stress::ComponentsToAxes({10, 5, 3, 2, 1, 0.5}, axes);
    ASSERT_TRUE(out);
    const stress::AxesComponents& c = out->components;
    EXPECT_EQ(Shown(c.sigx), "10.48");
    EXPECT_EQ(Shown(c.sigy), "4.52");
    EXPECT_EQ(Shown(c.sigz), "3.00");
    EXPECT_EQ(Shown(c.tauxy), "-1.17");
    EXPECT_EQ(Shown(c.tauyz), "0.62");
    EXPECT_EQ(Shown(c.tauzx), "0.93");
    EXPECT_EQ(Shown(out->plane.s1), "10.70");
    EXPECT_EQ(Shown(out->plane.s2), "4.30");
    EXPECT_EQ(Shown(out->plane.alpha), "19.33");

    // The inverse starts from the two-decimal texts, so the E, N, V components return only to
    // within that rounding, though they still show the original two decimals.
    const auto back = stress::ComponentsFromAxes({10.48, 4.52, 3.00, -1.17, 0.62, 0.93}, axes);
    ASSERT_TRUE(back);
    const StressComponents& e = back->components;
    EXPECT_EQ(Shown(e.sigE), "10.00");
    EXPECT_EQ(Shown(e.sigN), "5.00");
    EXPECT_EQ(Shown(e.sigV), "3.00");
    EXPECT_EQ(Shown(e.tauEN), "2.00");
    EXPECT_EQ(Shown(e.tauNV), "1.00");
    EXPECT_EQ(Shown(e.tauVE), "0.50");
    EXPECT_EQ(Shown(back->plane.s1), "10.70");
    EXPECT_EQ(Shown(back->plane.s2), "4.30");
    EXPECT_EQ(Shown(back->plane.alpha), "19.28");  // from the unrounded result
}

TEST(FrameTransform, PerpendicularityLimit) {
    // The limit on |x · y| lies between cos 89.5° ≈ 0.0087 and cos 89.4° ≈ 0.0105. Because 90.5
    // gives −0.0087, the sign does not matter. Identical axes give a product of 1.
    EXPECT_FALSE(stress::AxesPerpendicular({{0, 90}, {89.4, 90}}));  // x · y about 0.0105
    EXPECT_TRUE(stress::AxesPerpendicular({{0, 90}, {89.5, 90}}));   // about 0.0087
    EXPECT_TRUE(stress::AxesPerpendicular({{0, 90}, {90.5, 90}}));
    EXPECT_FALSE(stress::AxesPerpendicular({{0, 90}, {0, 90}}));
    // Non-perpendicular axes still give results.
    const auto result = stress::ComponentsToAxes({10, 5, 3, 2, 1, 0.5}, {{0, 90}, {89.4, 90}});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->perpendicular);
}

TEST(FrameTransform, ComponentsFromTheRoundedPrincipalTable) {
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    // Each value passes through its shown text, as a user copying the table would see it.
    auto read = [](double value) { return std::stod(Shown(value)); };
    // Only s3's value is passed. Its direction is not read, because it follows from the other two
    // axes.
    const auto result = stress::ComponentsFromPrincipal(
        read(principal->s1.value), {read(principal->s1.phai), read(principal->s1.theta)},
        read(principal->s2.value), {read(principal->s2.phai), read(principal->s2.theta)},
        read(principal->s3.value));
    ASSERT_TRUE(result);
    EXPECT_EQ(Shown(result->sigE), "10.00");
    EXPECT_EQ(Shown(result->sigN), "5.00");
    EXPECT_EQ(Shown(result->sigV), "3.00");
    EXPECT_EQ(Shown(result->tauEN), "2.00");
    EXPECT_EQ(Shown(result->tauNV), "1.00");
    EXPECT_EQ(Shown(result->tauVE), "0.50");
}

TEST(FrameTransform, OverflowGivesAMessage) {
    // The 45 and 135 degree axes combine sigE, sigN and tauEN into a value of about 2e308, beyond
    // the double range.
    const auto result =
        stress::ComponentsToAxes({1e308, 1e308, 0, 1e308, 0, 0}, {{45, 90}, {135, 90}});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "The results are too large to show: use smaller stresses.");
}

// Each case's expected point fits x = −200 tan(θ/2) cos φ and y = 200 tan(θ/2) sin φ, so the lower
// end of an axis is plotted and y grows southward. At θ = 70.528779, tan(θ/2) = 0.7071 gives a
// radius of 141.42, which places phai 45 at (−100, 100).
TEST(StereoPlot, ProjectionPutsAxesWhereTheirLowerEndsFall) {
    const struct {
        const char* name;
        double phai, theta, x, y;
    } cases[] = {
        {"vertical at the centre", 270.0007, 0, 0, 0},
        {"E on the W side", 0, 90, -200, 0},
        {"N on the S side", 90, 90, 0, 200},
        {"NE, tan(theta/2) = 1/sqrt(2)", 45, 70.528779, -100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const stress::PlotPoint p = stress::ProjectAxis(c.phai, c.theta);
        EXPECT_NEAR(p.x, c.x, 0.01);
        EXPECT_NEAR(p.y, c.y, 0.01);
    }
    // The example's axes, from the unrounded angles.
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    const stress::PlotPoint s1 = stress::ProjectAxis(principal->s1.phai, principal->s1.theta);
    const stress::PlotPoint s2 = stress::ProjectAxis(principal->s2.phai, principal->s2.theta);
    const stress::PlotPoint s3 = stress::ProjectAxis(principal->s3.phai, principal->s3.theta);
    EXPECT_NEAR(s1.x, -169.29, 0.01);
    EXPECT_NEAR(s1.y, 61.78, 0.01);
    EXPECT_NEAR(s2.x, 50.20, 0.01);
    EXPECT_NEAR(s2.y, 119.99, 0.01);
    EXPECT_NEAR(s3.x, -5.32, 0.01);
    EXPECT_NEAR(s3.y, -43.56, 0.01);
}

// The texts of a plot, in order, with their positions.
std::vector<stress::PlotText> Texts(const std::vector<stress::PlotStep>& steps) {
    std::vector<stress::PlotText> texts;
    for (const auto& step : steps) {
        // Keeps only the text steps, in the order they are drawn.
        if (const auto* text = std::get_if<stress::PlotText>(&step)) texts.push_back(*text);
    }
    return texts;
}

TEST(StereoPlot, StepsOfTheExample) {
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    const auto steps = stress::StereoPlotSteps(*principal, {});
    // The counts are four letters, then the net as a circle and two lines, one s1 circle, three s2
    // lines, one s3 box, and six caption texts, in that order.
    ASSERT_EQ(steps.size(), 4u + 3u + 1u + 3u + 1u + 6u);
    // Letters, net, axes, in this order.
    const auto texts = Texts(steps);
    EXPECT_EQ(texts[0].text, "N");
    EXPECT_EQ(texts[3].text, "W");
    EXPECT_EQ(texts[3].x, -270);
    const auto& net = std::get<stress::PlotCircle>(steps[4]);
    EXPECT_EQ(net.radius, 200);
    // The net's lines reach 25 units beyond its circle of radius 200.
    const auto& horizontal = std::get<stress::PlotLine>(steps[5]);
    EXPECT_EQ(horizontal.x1, -225);
    EXPECT_EQ(horizontal.x2, 225);
    // s1 circle, s2 triangle of three lines pointing up, s3 square.
    const auto& s1 = std::get<stress::PlotCircle>(steps[7]);
    EXPECT_NEAR(s1.x, -169.29, 0.01);
    EXPECT_NEAR(s1.y, 61.78, 0.01);
    EXPECT_EQ(s1.radius, 16);
    const auto& base = std::get<stress::PlotLine>(steps[8]);
    const auto& apexLine = std::get<stress::PlotLine>(steps[9]);
    // The triangle's base starts 17 units left of and 10 below the point, and its apex is 20
    // above. Smaller y lies toward N.
    EXPECT_NEAR(base.x1, 50.20 - 17, 0.01);
    EXPECT_NEAR(base.y1, 119.99 + 10, 0.01);
    EXPECT_NEAR(apexLine.x2, 50.20, 0.01);
    EXPECT_NEAR(apexLine.y2, 119.99 - 20, 0.01);
    const auto& s3 = std::get<stress::PlotBox>(steps[11]);
    // The s3 square has a half-side of 15 units.
    EXPECT_NEAR(s3.x1, -5.32 - 15, 0.01);
    EXPECT_NEAR(s3.y2, -43.56 + 15, 0.01);
    // Captions: name with the zone separator, value 80 units further on the same line.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[4].text, "S1");
    EXPECT_EQ(texts[4].separator, numtext::Separator::Zone);
    EXPECT_NEAR(texts[4].x, -169.29 - 20, 0.01);
    EXPECT_NEAR(texts[4].y, 61.78 + 20, 0.01);
    EXPECT_EQ(texts[5].text, "10.79");
    EXPECT_EQ(texts[5].separator, numtext::Separator::LineEnd);
    // The name sits 20 units left and 20 below the marker, and the value sits 60 units right of
    // the marker.
    EXPECT_NEAR(texts[5].x, -169.29 + 60, 0.01);
    EXPECT_EQ(texts[5].y, texts[4].y);
    EXPECT_EQ(texts[7].text, "4.64");
    EXPECT_EQ(texts[9].text, "2.57");
}

TEST(StereoPlot, OptionsChooseLettersAndCaptions) {
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    auto textsOf = [&](stress::PlotLetters letters, stress::PlotCaptions captions) {
        std::string joined;
        for (const auto& text : Texts(stress::StereoPlotSteps(*principal, {letters, captions}))) {
            joined += text.text + " ";
        }
        return joined;
    };
    using stress::PlotCaptions;
    using stress::PlotLetters;
    EXPECT_EQ(textsOf(PlotLetters::Compass, PlotCaptions::NamesAndValues),
              "N S E W S1 10.79 S2 4.64 S3 2.57 ");
    // XY letters write only "y" and "x", in that order, in place of the four compass letters.
    EXPECT_EQ(textsOf(PlotLetters::XY, PlotCaptions::NamesAndValues),
              "y x S1 10.79 S2 4.64 S3 2.57 ");
    EXPECT_EQ(textsOf(PlotLetters::Compass, PlotCaptions::NamesOnly), "N S E W S1 S2 S3 ");
    EXPECT_EQ(textsOf(PlotLetters::XY, PlotCaptions::None), "y x ");
}

}  // namespace
