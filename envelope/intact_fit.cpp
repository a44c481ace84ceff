#include "envelope/intact_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "envelope/envelope_fit.h"
#include "regression/distributions.h"
#include "regression/report_lines.h"

namespace envelope {

namespace {

constexpr int kMostSteps = 200;

// A symmetric 2 × 2 matrix [xx xy; xy yy].
struct Symmetric2 {
    double xx = 0, xy = 0, yy = 0;
    double determinant() const { return xx * yy - xy * xy; }
    // The inverse; its determinant must not be 0.
    Symmetric2 Inverse() const {
        const double det = determinant();
        return {yy / det, -xy / det, xx / det};
    }
};

double IntactSigma1(double sigci, double mi, double sigma3) {
    return HoekBrownCriterion{sigci, mi, 1, 0.5}.Sigma1(sigma3);
}

double SumOfSquaredResiduals(std::span<const StressPair> pairs, double sigci, double mi) {
    double sum = 0;
    for (const StressPair& p : pairs) {
        const double residual = p.sigma1 - IntactSigma1(sigci, mi, p.sigma3);
        sum += residual * residual;
    }
    return sum;
}

// JᵀJ and Jᵀr of σ1 = σ3 + √(σci² + mi·σci·σ3) in (σci, mi). Below the tensile strength the
// curve is σ1 = σ3 and moves with neither constant.
void NormalEquations(std::span<const StressPair> pairs, double sigci, double mi, Symmetric2& jtj,
                     std::array<double, 2>& jtr) {
    jtj = {};
    jtr = {0, 0};
    for (const StressPair& p : pairs) {
        const double inner = sigci * sigci + mi * sigci * p.sigma3;
        if (!(inner > 0)) continue;
        const double root = std::sqrt(inner);
        const double dSigci = (2 * sigci + mi * p.sigma3) / (2 * root);
        const double dMi = sigci * p.sigma3 / (2 * root);
        const double residual = p.sigma1 - p.sigma3 - root;
        jtj.xx += dSigci * dSigci;
        jtj.xy += dSigci * dMi;
        jtj.yy += dMi * dMi;
        jtr[0] += dSigci * residual;
        jtr[1] += dMi * residual;
    }
}

// Levenberg–Marquardt with Marquardt's scaling by the diagonal of JᵀJ, from (sigci, mi). It
// stops when a step changes neither constant by more than 1e-10 of itself, or when no step
// downhill is left; returns false when it has not stopped after kMostSteps steps.
bool Refine(std::span<const StressPair> pairs, double& sigci, double& mi) {
    double damping = 1e-3;
    double sum = SumOfSquaredResiduals(pairs, sigci, mi);
    for (int step = 0; step < kMostSteps; ++step) {
        Symmetric2 jtj;
        std::array<double, 2> jtr;
        NormalEquations(pairs, sigci, mi, jtj, jtr);
        while (true) {
            const Symmetric2 damped{jtj.xx * (1 + damping), jtj.xy, jtj.yy * (1 + damping)};
            if (!(damped.determinant() > 0)) return false;
            const Symmetric2 inverse = damped.Inverse();
            const double dSigci = inverse.xx * jtr[0] + inverse.xy * jtr[1];
            const double dMi = inverse.xy * jtr[0] + inverse.yy * jtr[1];
            const bool small =
                std::fabs(dSigci) <= 1e-10 * sigci && std::fabs(dMi) <= 1e-10 * std::fabs(mi);
            const double trialSigci = sigci + dSigci, trialMi = mi + dMi;
            const double trialSum =
                trialSigci > 0 ? SumOfSquaredResiduals(pairs, trialSigci, trialMi) : HUGE_VAL;
            if (trialSum <= sum) {
                sigci = trialSigci;
                mi = trialMi;
                sum = trialSum;
                damping = std::max(damping / 10, 1e-12);
                if (small) return true;
                break;
            }
            if (small || damping > 1e12) return true;
            damping *= 10;
        }
    }
    return false;
}

// The intervals of σci and mi from their covariance matrix (σci first) and n − 2 degrees of
// freedom.
void SetUncertainties(IntactFit& fit, const Symmetric2& covariance, std::size_t tests,
                      double level) {
    if (tests <= 2) {
        fit.uncertaintyNote =
            "no intervals of σci and mi: " + TestCount(tests) + " leave no degrees of freedom";
        return;
    }
    const auto t = regression::StudentQuantile((1 + level) / 2, static_cast<double>(tests - 2));
    if (!t || !(covariance.xx >= 0) || !(covariance.yy >= 0)) {
        fit.uncertaintyNote = "no intervals of σci and mi: their variances are not numbers";
        return;
    }
    const auto uncertainty = [&](double estimate, double variance) {
        const double se = std::sqrt(variance);
        return Uncertainty{se, estimate - *t * se, estimate + *t * se};
    };
    fit.sigciUncertainty = uncertainty(fit.sigci, covariance.xx);
    fit.miUncertainty = uncertainty(fit.mi, covariance.yy);
}

}  // namespace

IntactFit FitIntact(std::span<const StressPair> pairs, const FitSettings& settings) {
    IntactFit fit;
    // (σ1 − σ3)² = σci² + mi·σci·σ3: a straight line in σ3 whose intercept is σci² and whose
    // slope is mi·σci.
    std::vector<double> xs, ys;
    for (const StressPair& p : pairs) {
        const double deviator = p.sigma1 - p.sigma3;
        xs.push_back(p.sigma3);
        ys.push_back(deviator * deviator);
    }
    const LineFit line = FitLine(xs, ys);
    if (!std::isfinite(line.intercept) || !std::isfinite(line.slope)) {
        fit.message = "no Hoek–Brown fit: the stresses are too large to add up";
        return fit;
    }
    if (!(line.intercept > 0)) {
        fit.message = "no Hoek–Brown fit: σci² = " + Text6g(line.intercept) + " ≤ 0";
        return fit;
    }
    fit.sigci = std::sqrt(line.intercept);
    fit.mi = line.slope / fit.sigci;
    fit.r2 = line.r2;
    if (!(fit.mi > 0)) {
        fit.message = "no Hoek–Brown fit: mi = " + Text6g(fit.mi) + " ≤ 0";
        return fit;
    }

    const std::size_t n = pairs.size();
    const double dof = static_cast<double>(n) - 2;
    Symmetric2 covariance;
    if (settings.method == FitMethod::Linear) {
        // The covariance of intercept A and slope B of a straight line, with x̄ the mean σ3:
        // var B = s²/Sxx, var A = s²·(1/n + x̄²/Sxx), cov(A, B) = −x̄·s²/Sxx; then through
        // σci = √A and mi = B·A^−½ by their derivatives (1/(2√A), 0) and (−B/(2A^3/2), 1/√A).
        double residuals = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double r = ys[i] - line.intercept - line.slope * xs[i];
            residuals += r * r;
        }
        const double s2 = residuals / dof;
        const double a = line.intercept, b = line.slope;
        const numtext::CentredMoments& m = line.moments;
        const double varB = s2 / m.sxx;
        const double varA = s2 * (1.0 / static_cast<double>(n) + m.meanX * m.meanX / m.sxx);
        const double covAB = -m.meanX * s2 / m.sxx;
        const double dMiDa = -b / (2 * a * fit.sigci), dMiDb = 1 / fit.sigci;
        const double dSigciDa = 1 / (2 * fit.sigci);
        covariance.xx = dSigciDa * dSigciDa * varA;
        covariance.xy = dSigciDa * (dMiDa * varA + dMiDb * covAB);
        covariance.yy = dMiDa * dMiDa * varA + 2 * dMiDa * dMiDb * covAB + dMiDb * dMiDb * varB;
    } else {
        if (!Refine(pairs, fit.sigci, fit.mi)) {
            fit.message = "no Hoek–Brown fit: the nonlinear fit did not settle in " +
                          std::to_string(kMostSteps) + " steps";
            return fit;
        }
        if (!(fit.mi > 0)) {
            fit.message = "no Hoek–Brown fit: mi = " + Text6g(fit.mi) + " ≤ 0";
            return fit;
        }
        const double sum = SumOfSquaredResiduals(pairs, fit.sigci, fit.mi);
        double mean = 0, syy = 0;
        for (const StressPair& p : pairs) mean += p.sigma1 / static_cast<double>(n);
        for (const StressPair& p : pairs) syy += (p.sigma1 - mean) * (p.sigma1 - mean);
        fit.r2 = 1 - sum / syy;
        Symmetric2 jtj;
        std::array<double, 2> jtr;
        NormalEquations(pairs, fit.sigci, fit.mi, jtj, jtr);
        if (jtj.determinant() > 0) {
            const Symmetric2 inverse = jtj.Inverse();
            const double s2 = sum / dof;
            covariance = {inverse.xx * s2, inverse.xy * s2, inverse.yy * s2};
        } else {
            covariance = {NAN, NAN, NAN};
        }
    }
    fit.ok = true;
    SetUncertainties(fit, covariance, n, settings.level);
    for (const StressPair& p : pairs) {
        fit.residuals.push_back(p.sigma1 - IntactSigma1(fit.sigci, fit.mi, p.sigma3));
    }
    return fit;
}

numtext::Result<double> ReadFitLevel(const std::string& text, const std::string& name) {
    return regression::ReadConfidenceLevel(text, name);
}

}  // namespace envelope
