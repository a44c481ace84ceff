// Principal directions and invariants against LAPACK's symmetric eigensolver (dsyev), an
// exact reference to rounding: the directions agree at every scale of the stresses, and the
// rotations report a matrix that has not settled instead of showing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "stress/invariants.h"
#include "stress/principal_stress_3d.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* w, double* work, const int* lwork, int* info);

namespace {

using stress::StressComponents;

struct Eigen {
    std::array<double, 3> values;               // ascending
    std::array<std::array<double, 3>, 3> axes;  // axes[k] belongs to values[k]
};

Eigen Reference(const StressComponents& c) {
    // Column-major; the matrix is symmetric, so the order does not matter.
    double a[9] = {c.sigE, c.tauEN, c.tauVE, c.tauEN, c.sigN, c.tauNV, c.tauVE, c.tauNV, c.sigV};
    Eigen eigen{};
    double work[64];
    const int n = 3, lda = 3, lwork = 64;
    int info = 0;
    dsyev_("V", "U", &n, a, &lda, eigen.values.data(), work, &lwork, &info);
    EXPECT_EQ(info, 0);
    for (int k = 0; k < 3; ++k) eigen.axes[k] = {a[3 * k], a[3 * k + 1], a[3 * k + 2]};
    return eigen;
}

// Azimuth from E toward N and angle from the upward vertical, of the axis's upward end, in
// degrees with the full π.
std::pair<double, double> AzimuthAndTheta(std::array<double, 3> axis) {
    if (axis[2] < 0) axis = {-axis[0], -axis[1], -axis[2]};
    const double degrees = 180 / std::numbers::pi;
    double azimuth = std::atan2(axis[1], axis[0]) * degrees;
    if (azimuth < 0) azimuth += 360;
    return {azimuth, std::acos(std::min(1.0, axis[2])) * degrees};
}

double AngleApart(double a, double b, double period) {
    const double d = std::fmod(std::fabs(a - b), period);
    return std::min(d, period - d);
}

StressComponents Scaled(const StressComponents& c, double k) {
    return {c.sigE * k, c.sigN * k, c.sigV * k, c.tauEN * k, c.tauNV * k, c.tauVE * k};
}

// Checks each principal axis of the tool against the reference, where its value stands apart
// from the others by more than 1e-06 of the largest |component|.
void ExpectDirectionsAgree(const StressComponents& c) {
    const auto shown = stress::PrincipalStresses3D(c);
    ASSERT_TRUE(shown) << shown.error();
    const Eigen eigen = Reference(c);
    const double separation = 1e-6 * stress::LargestComponent(c);
    const stress::PrincipalStress* tool[3] = {&shown->s3, &shown->s2, &shown->s1};  // ascending
    for (int k = 0; k < 3; ++k) {
        const bool apart = (k == 0 || eigen.values[k] - eigen.values[k - 1] > separation) &&
                           (k == 2 || eigen.values[k + 1] - eigen.values[k] > separation);
        if (!apart) continue;
        const auto [azimuth, theta] = AzimuthAndTheta(eigen.axes[k]);
        SCOPED_TRACE(testing::Message()
                     << "axis " << k << ": reference " << azimuth << ", " << theta << "; tool "
                     << tool[k]->phai << ", " << tool[k]->theta);
        EXPECT_NEAR(tool[k]->theta, theta, 0.01);
        // The azimuth of a steep axis is poorly defined; a level one has two upward ends.
        if (theta > 5) {
            EXPECT_LE(AngleApart(tool[k]->phai, azimuth, theta > 89.99 ? 180 : 360), 0.01);
        }
    }
}

const StressComponents kExample{10, 5, 3, 2, 1, 0.5};

// The scales that a soil in MPa, a rock in kPa or a model in Pa put the components at. With
// the absolute tolerance of old, s1 of the example read 19.33 instead of 20.05 at 1e-4, and
// random states at 1e-6 were up to 7° off.
class DirectionsAtScale : public testing::TestWithParam<double> {};

TEST_P(DirectionsAtScale, AgreeWithAnExactEigensolver) {
    const double scale = GetParam();
    {
        SCOPED_TRACE("the example");
        ExpectDirectionsAgree(Scaled(kExample, scale));
    }
    std::mt19937 generator(1729);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    for (int round = 0; round < 200; ++round) {
        const StressComponents c{component(generator), component(generator), component(generator),
                                 component(generator), component(generator), component(generator)};
        SCOPED_TRACE(testing::Message() << "random state " << round);
        ExpectDirectionsAgree(Scaled(c, scale));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DirectionsAtScale,
                         testing::Values(1e-9, 1e-6, 1e-4, 1e-3, 1.0, 1e3, 1e6));

TEST(PrincipalStresses3D, TextsFromAScaleOfOneUpAreAsBefore) {
    // The tolerance is 1e-05 itself from a largest |component| of 1: the rotations, and so
    // every digit, are those of the tool's absolute rule.
    for (const StressComponents& c :
         {kExample, Scaled(kExample, 1e3), StressComponents{1, 0.5, 0.2, 0.1, 0.05, 0.02}}) {
        const stress::JacobiLimits limits = stress::ToolLimits(c);
        EXPECT_EQ(limits.tolerance, 1e-05);
        EXPECT_EQ(limits.equalDiagonal, 1e-10);
        EXPECT_EQ(limits.rotationLimit, 100);
    }
    EXPECT_EQ(stress::ToolLimits(Scaled(kExample, 1e-3)).tolerance, 1e-05 * 1e-2);
}

TEST(JacobiRotations, RunningOutUnsettledIsReported) {
    // Two rotations cannot bring the example's off-diagonal part down: the half-rotated matrix
    // is never taken for principal stresses.
    const auto jacobi = stress::JacobiRotations(kExample, {1e-05, 1e-10, 2});
    EXPECT_EQ(jacobi.rotations, 2);
    EXPECT_FALSE(jacobi.converged);
    EXPECT_FALSE(jacobi.settled);
    const auto result = stress::OrderedPrincipalStresses(jacobi);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "The principal stresses did not settle within 2 rotations.");
}

// σ2 = σ3 about an axis of any direction, σ = σ3 I + (σ1 − σ3) n nᵀ, from six numbers.
StressComponents Triaxial(const StressComponents& c) {
    const double length = std::sqrt(c.sigE * c.sigE + c.sigN * c.sigN + c.sigV * c.sigV);
    const double n[3] = {c.sigE / length, c.sigN / length, c.sigV / length};
    const double low = c.tauEN, extra = c.tauNV - c.tauEN;
    return {low + extra * n[0] * n[0], low + extra * n[1] * n[1], low + extra * n[2] * n[2],
            extra * n[0] * n[1],       extra * n[1] * n[2],       extra * n[2] * n[0]};
}

// The invariants against the reference's eigenvalues, each relative to the largest
// |component| raised to its degree.
TEST(Invariants, AgreeWithAnExactEigensolver) {
    std::mt19937 generator(31337);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    for (double scale : {1e-6, 1.0, 1e4}) {
        for (int round = 0; round < 100; ++round) {
            StressComponents c{component(generator), component(generator), component(generator),
                               component(generator), component(generator), component(generator)};
            if (round % 4 == 0) c = Triaxial(c);
            c = Scaled(c, scale);
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", round " << round);
            const auto v = stress::Invariants(c);
            ASSERT_TRUE(v) << v.error();
            const auto [l3, l2, l1] = Reference(c).values;  // l1 the largest
            const double large = stress::LargestComponent(c);
            const double p = (l1 + l2 + l3) / 3;
            const double j2 =
                ((l1 - l2) * (l1 - l2) + (l2 - l3) * (l2 - l3) + (l3 - l1) * (l3 - l1)) / 6;
            const double rule = 1e-9;
            EXPECT_NEAR(v->i1, l1 + l2 + l3, rule * large);
            EXPECT_NEAR(v->i2, l1 * l2 + l2 * l3 + l3 * l1, rule * large * large);
            EXPECT_NEAR(v->i3, l1 * l2 * l3, rule * large * large * large);
            EXPECT_NEAR(v->p, p, rule * large);
            EXPECT_NEAR(v->j2, j2, rule * large * large);
            EXPECT_NEAR(v->j3, (l1 - p) * (l2 - p) * (l3 - p), rule * large * large * large);
            EXPECT_NEAR(v->q, std::sqrt(3 * j2), rule * large);
            EXPECT_NEAR(v->tauOct, std::sqrt(2 * j2 / 3), rule * large);
            EXPECT_NEAR(v->tauMax, (l1 - l3) / 2, rule * large);
            // The Lode angle as its definition gives it, from the sine of 3θ.
            const double j3 = (l1 - p) * (l2 - p) * (l3 - p);
            const double sine =
                std::clamp(-1.5 * std::sqrt(3.0) * j3 / std::pow(j2, 1.5), -1.0, 1.0);
            ASSERT_TRUE(v->lodeAngle);
            EXPECT_NEAR(*v->lodeAngle, std::asin(sine) / 3 * 180 / std::numbers::pi, 1e-5);
            EXPECT_GE(*v->lodeAngle, -30.0);
            EXPECT_LE(*v->lodeAngle, 30.0);
        }
    }
}

}  // namespace
