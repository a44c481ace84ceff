#include "envelope/envelope_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "numtext/constants.h"
#include "numtext/field_reading.h"
#include "numtext/number_format.h"

namespace envelope {

namespace {

// Degrees as every tool of the toolbox turns radians into them, with its six-decimal π.
constexpr double kDegreesPerRadian = 180 / numtext::kPi;

bool TwoDifferentMinorStresses(std::span<const StressPair> pairs) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const StressPair& p) { return p.sigma3 != pairs.front().sigma3; });
}

constexpr const char* kTooFewTests =
    "no fit: the envelopes need at least 2 tests with two different σ3";

LineFit FitPairs(std::span<const StressPair> pairs, double (*y)(const StressPair&)) {
    std::vector<double> xs, ys;
    xs.reserve(pairs.size());
    ys.reserve(pairs.size());
    for (const StressPair& p : pairs) {
        xs.push_back(p.sigma3);
        ys.push_back(y(p));
    }
    return FitLine(xs, ys);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

std::string Text6g(double value) {
    if (value == 0) return "0";  // also −0, as from −a ÷ k with a = 0
    // to_chars writes what printf's %.6g writes, but never follows the locale: a window runs
    // under the user's locale, which may write a decimal comma.
    char text[32];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

std::string OrderFault(const StressPair& pair) {
    if (pair.sigma1 >= pair.sigma3) return {};
    return "σ1 = " + Text6g(pair.sigma1) + " is less than σ3 = " + Text6g(pair.sigma3);
}

LineFit FitLine(std::span<const double> x, std::span<const double> y) {
    LineFit fit;
    fit.moments = numtext::CentredMomentsOf(x, y);
    const numtext::CentredMoments& m = fit.moments;
    fit.slope = m.sxy / m.sxx;
    fit.intercept = m.meanY - fit.slope * m.meanX;
    fit.r2 = m.sxy * m.sxy / (m.sxx * m.syy);
    return fit;
}

MohrCoulombFit FitMohrCoulomb(std::span<const StressPair> pairs) {
    MohrCoulombFit fit;
    if (pairs.size() < 2 || !TwoDifferentMinorStresses(pairs)) {
        fit.message = kTooFewTests;
        return fit;
    }
    const LineFit line = FitPairs(pairs, [](const StressPair& p) { return p.sigma1; });
    if (!AllFinite({line.intercept, line.slope})) {
        fit.message = "no Mohr–Coulomb fit: the stresses are too large to add up";
        return fit;
    }
    fit.lineFitted = true;
    fit.intercept = line.intercept;
    fit.slope = line.slope;
    fit.r2 = line.r2;
    const double k = line.slope;
    if (!(k > 1)) {
        fit.message = "slope k = " + Text6g(k) + " ≤ 1: no positive friction angle";
        return fit;
    }
    fit.ok = true;
    fit.frictionAngle = std::asin((k - 1) / (k + 1)) * kDegreesPerRadian;
    fit.cohesion = line.intercept / (2 * std::sqrt(k));
    fit.tensionCutoff = -line.intercept / k;
    return fit;
}

HoekBrownFit FitHoekBrown(std::span<const StressPair> pairs, const RockMass& rock) {
    HoekBrownFit fit;
    if (pairs.size() < 2 || !TwoDifferentMinorStresses(pairs)) {
        fit.message = kTooFewTests;
        return fit;
    }
    // (σ1 − σ3)² = σci²·s + mi·σci·σ3 for intact rock: a straight line in σ3 whose intercept
    // is σci² and whose slope is mi·σci.
    const LineFit line = FitPairs(pairs, [](const StressPair& p) {
        const double deviator = p.sigma1 - p.sigma3;
        return deviator * deviator;
    });
    if (!AllFinite({line.intercept, line.slope})) {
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
    DeriveRockMass(fit, rock);
    fit.ok = true;
    return fit;
}

void DeriveRockMass(HoekBrownFit& fit, const RockMass& rock) {
    const double gsi = rock.gsi;
    const double d = rock.disturbance;
    fit.mb = fit.mi * std::exp((gsi - 100) / (28 - 14 * d));
    fit.s = std::exp((gsi - 100) / (9 - 3 * d));
    // GSI 100 gives exp(−20/3) twice, the same double, so a is exactly 1/2.
    fit.a = 0.5 + (std::exp(-gsi / 15) - std::exp(-20.0 / 3)) / 6;
    fit.ucsMass = fit.sigci * std::pow(fit.s, fit.a);
    fit.tensile = MassCriterion(fit).tensile();

    fit.sigma3Max = rock.sigma3Max.value_or(fit.sigci / 4);
    const double a = fit.a, s = fit.s, mb = fit.mb;
    const double sigma3n = fit.sigma3Max / fit.sigci;
    const double power = std::pow(s + mb * sigma3n, a - 1);
    const double u = 6 * a * mb * power;
    const double q = (1 + a) * (2 + a);
    fit.cohesion =
        fit.sigci * ((1 + 2 * a) * s + (1 - a) * mb * sigma3n) * power / (q * std::sqrt(1 + u / q));
    fit.frictionAngle = std::asin(u / (2 * q + u)) * kDegreesPerRadian;
}

double HoekBrownCriterion::Sigma1(double sigma3) const {
    const double base = std::max(0.0, mb * sigma3 / sigci + s);
    return sigma3 + sigci * std::pow(base, a);
}

double HoekBrownCriterion::Slope(double sigma3) const {
    const double base = std::max(0.0, mb * sigma3 / sigci + s);
    return 1 + a * mb * std::pow(base, a - 1);
}

HoekBrownCriterion IntactCriterion(const HoekBrownFit& fit) { return {fit.sigci, fit.mi, 1, 0.5}; }

HoekBrownCriterion MassCriterion(const HoekBrownFit& fit) {
    return {fit.sigci, fit.mb, fit.s, fit.a};
}

EnvelopeFit FitEnvelope(std::span<const StressPair> pairs, const RockMass& rock) {
    EnvelopeFit fit;
    fit.tests = pairs.size();
    fit.mohrCoulomb = FitMohrCoulomb(pairs);
    fit.hoekBrown = FitHoekBrown(pairs, rock);
    return fit;
}

std::string EnvelopeFit::messages() const {
    // Too few tests fail both fits with the same message; it is told once.
    if (hoekBrown.message.empty() || hoekBrown.message == mohrCoulomb.message) {
        return mohrCoulomb.message;
    }
    if (mohrCoulomb.message.empty()) return hoekBrown.message;
    return mohrCoulomb.message + '\n' + hoekBrown.message;
}

std::string EnvelopeFit::note() const {
    return ok() ? "Both envelopes fitted to " + TestCount(tests) + "." : messages();
}

std::string TestCount(std::size_t tests) {
    return std::to_string(tests) + (tests == 1 ? " test" : " tests");
}

numtext::Result<RockMass> ReadRockMass(const RockMassTexts& texts, const RockMassNames& names) {
    const auto outside = [](const std::string& name, const std::string& text, const char* range) {
        return numtext::Failure{name + ": \"" + text + "\" must be " + range};
    };
    RockMass rock;
    const auto gsi = numtext::TextToDouble(texts.gsi, names.gsi);
    if (!gsi) return numtext::Failure{gsi.error()};
    if (!(*gsi >= 10 && *gsi <= 100)) return outside(names.gsi, texts.gsi, "from 10 to 100");
    rock.gsi = *gsi;
    const auto d = numtext::TextToDouble(texts.disturbance, names.disturbance);
    if (!d) return numtext::Failure{d.error()};
    if (!(*d >= 0 && *d <= 1)) return outside(names.disturbance, texts.disturbance, "from 0 to 1");
    rock.disturbance = *d;
    if (texts.sigma3Max.find_first_not_of(" \t") != std::string::npos) {
        const auto top = numtext::TextToDouble(texts.sigma3Max, names.sigma3Max);
        if (!top) return numtext::Failure{top.error()};
        if (!(*top > 0)) return outside(names.sigma3Max, texts.sigma3Max, "greater than 0");
        rock.sigma3Max = *top;
    }
    return rock;
}

std::vector<ResultText> ResultTexts(const EnvelopeFit& fit, TextStyle style) {
    // A result that the fit does not give, or that is not a number (r² of equal σ1), is empty.
    const auto number = [](bool given, double value) {
        return given && std::isfinite(value) ? Text6g(value) : std::string();
    };
    // Cohesions and friction angles as the cfai tool shows them.
    const auto strength = [&](bool given, double value) {
        if (!given || !std::isfinite(value)) return std::string();
        return style == TextStyle::Window ? numtext::FormatNumber(value, "####0.00")
                                          : Text6g(value);
    };
    const MohrCoulombFit& mc = fit.mohrCoulomb;
    const HoekBrownFit& hb = fit.hoekBrown;
    return {
        {"tests", std::to_string(fit.tests)},
        {"mc-intercept", number(mc.lineFitted, mc.intercept)},
        {"mc-slope", number(mc.lineFitted, mc.slope)},
        {"mc-r2", number(mc.lineFitted, mc.r2)},
        {"friction-angle", strength(mc.ok, mc.frictionAngle)},
        {"cohesion", strength(mc.ok, mc.cohesion)},
        {"mc-tension-cutoff", number(mc.ok, mc.tensionCutoff)},
        {"hb-sigci", number(hb.ok, hb.sigci)},
        {"hb-mi", number(hb.ok, hb.mi)},
        {"hb-r2", number(hb.ok, hb.r2)},
        {"hb-mb", number(hb.ok, hb.mb)},
        {"hb-s", number(hb.ok, hb.s)},
        {"hb-a", number(hb.ok, hb.a)},
        {"hb-ucs-mass", number(hb.ok, hb.ucsMass)},
        {"hb-tensile", number(hb.ok, hb.tensile)},
        {"hb-cohesion", strength(hb.ok, hb.cohesion)},
        {"hb-friction-angle", strength(hb.ok, hb.frictionAngle)},
    };
}

}  // namespace envelope
