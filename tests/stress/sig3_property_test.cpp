// A property of the principal stresses over a few hundred random symmetric tensors: the three
// values sum to the trace, come ordered, and each direction v satisfies A·v ≈ λ·v within what
// the 1e-05 stopping rule leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"

namespace {

using stress::Matrix3;
using stress::Vector3;

Vector3 Times(const Matrix3& a, const Vector3& v) {
    Vector3 product{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) product[i] += a[i][j] * v[j];
    }
    return product;
}

double Residual(const Matrix3& a, const Vector3& v, double lambda) {
    const Vector3 av = Times(a, v);
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += (av[i] - lambda * v[i]) * (av[i] - lambda * v[i]);
    return std::sqrt(sum);
}

TEST(PrincipalStressProperty, RandomSymmetricTensors) {
    std::mt19937 generator(20240611);
    std::uniform_real_distribution<double> component(-100.0, 100.0);
    // When the loop stops, each column of the rotated matrix has two off-diagonal elements
    // below 1e-05, so |A·v − λ·v| is at most √2 · 1e-05 for the rotated directions.
    const double stoppingRule = std::sqrt(2.0) * 1e-05 + 1e-12;
    for (int round = 0; round < 400; ++round) {
        const stress::StressComponents c{component(generator), component(generator),
                                         component(generator), component(generator),
                                         component(generator), component(generator)};
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ": " << c.sigE << ", " << c.sigN << ", " << c.sigV
                     << ", " << c.tauEN << ", " << c.tauNV << ", " << c.tauVE);
        const Matrix3 a = stress::ComponentMatrix(c);

        const stress::JacobiRotationResult jacobi = stress::JacobiRotations(c);
        ASSERT_TRUE(jacobi.converged);
        for (int k = 0; k < 3; ++k) {
            const Vector3 v{jacobi.v[0][k], jacobi.v[1][k], jacobi.v[2][k]};
            EXPECT_LE(Residual(a, v, jacobi.a[k][k]), stoppingRule);
        }

        const auto result = stress::PrincipalStresses3D(c);
        ASSERT_TRUE(result) << result.error();
        const double trace = c.sigE + c.sigN + c.sigV;
        EXPECT_NEAR(result->s1.value + result->s2.value + result->s3.value, trace, 1e-9);
        EXPECT_GE(result->s1.value, result->s2.value);
        EXPECT_GE(result->s2.value, result->s3.value);

        // The shown angles carry the short constants 57.2958, 1.5708 and 3.141593, which move
        // a direction by up to about 1e-05 radians; A·v then moves by up to twice the largest
        // magnitude times that.
        const double largest = std::max({std::fabs(result->s1.value), std::fabs(result->s3.value)});
        const double angleRule = stoppingRule + 2 * largest * 1.2e-05;
        for (const stress::PrincipalStress& s : {result->s1, result->s2, result->s3}) {
            EXPECT_GE(s.phai, 0.0);
            EXPECT_LT(s.phai, 360.0);
            EXPECT_GE(s.theta, 0.0);
            EXPECT_LE(s.theta, 90.001);
            EXPECT_LE(Residual(a, stress::DirectionCosines(s.phai, s.theta), s.value), angleRule);
        }
    }
}

}  // namespace
