#pragma once
// The intact rock's Hoek–Brown curve σ1 = σ3 + σci·(mi·σ3 ÷ σci + 1)^½ fitted to tests at
// failure, with standard errors and confidence intervals of σci and mi and each test's
// residual in σ1. Two methods:
// - Linear: (σ1 − σ3)² = σci² + mi·σci·σ3 is a straight line in σ3, fitted exactly by least
//   squares; the covariance of its intercept and slope is carried to σci and mi through the
//   derivatives of σci = √intercept and mi = slope ÷ √intercept. Each point weighs the same in
//   (σ1 − σ3)², whose errors grow with σ3, so its intervals differ from the nonlinear ones.
// - Nonlinear: least squares on σ1 itself by Levenberg–Marquardt from the linear fit, with the
//   covariance (JᵀJ)⁻¹·s², s² = Σ residual² ÷ (n − 2).
// The intervals are estimate ± t·se with Student's t of n − 2 degrees of freedom.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numtext/result.h"

namespace envelope {

struct StressPair;

enum class FitMethod { Linear, Nonlinear };

// How the intact curve is fitted: the method and the confidence level of the intervals.
struct FitSettings {
    FitMethod method = FitMethod::Linear;
    double level = 0.95;  // 0 < level < 1
};

// A fitted constant's standard error and its confidence interval at the settings' level.
struct Uncertainty {
    double se = 0;
    double low = 0;
    double high = 0;
};

struct IntactFit {
    bool ok = false;
    double sigci = 0;  // MPa
    double mi = 0;
    // Linear: the r² of the straight line in (σ1 − σ3)²; nonlinear: 1 − Σ residual² ÷ Syy of σ1.
    double r2 = 0;
    std::optional<Uncertainty> sigciUncertainty;
    std::optional<Uncertainty> miUncertainty;
    std::string uncertaintyNote;    // why there are no intervals, when there are none
    std::vector<double> residuals;  // σ1 − fitted σ1 of each test, in the tests' order, MPa
    std::string message;            // why not ok
};

// Needs at least 2 tests with two different σ3 (the caller checks that). Fails as the linear
// fit does ("no Hoek–Brown fit: σci² = -200 ≤ 0", "… mi = -0.75 ≤ 0"), and the nonlinear one
// also with "no Hoek–Brown fit: the nonlinear fit did not settle in 200 steps". Without
// intervals (2 tests) the note is "no intervals of σci and mi: 2 tests leave no degrees of
// freedom".
IntactFit FitIntact(std::span<const StressPair> pairs, const FitSettings& settings);

// Fails naming the field: Level: "1" … as the regression tools read a confidence level.
numtext::Result<double> ReadFitLevel(const std::string& text, const std::string& name);

}  // namespace envelope
