/*
 * Fits the Mohr–Coulomb line and the intact Hoek–Brown curve to the same (σ3, σ1) tests. It
 * derives the rock-mass parameters, strengths and moduli from the Hoek–Brown fit, reads the
 * rock-mass inputs from typed text, and turns the results into named text lines. FitEnvelope runs
 * FitMohrCoulomb and FitHoekBrown separately, so one can fail with its message while the other's
 * results stand. FitHoekBrown hands its intact σci and mi to DeriveRockMass, which fills the rest
 * of the same HoekBrownFit from a RockMass that ReadRockMass accepted and that TakeMeanModulus may
 * have given an Ei. ResultTexts and the messages only read the finished EnvelopeFit.
 */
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

// Compares each σ3 with the first; callers test size() < 2 first, so front() exists here. Tests
// (5, 40) and (5, 42) share one σ3 and give false: their Sxx is 0, which FitLine divides by.
bool TwoDifferentMinorStresses(std::span<const StressPair> pairs) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const StressPair& p) { return p.sigma3 != pairs.front().sigma3; });
}

// Both fits fail with this same text, so EnvelopeFit::messages() finds the two messages equal and
// tells the text once.
constexpr const char* kTooFewTests =
    "no fit: the envelopes need at least 2 tests with two different σ3";

// Regresses the chosen stress on σ3 of each pair; the captureless lambda that FitMohrCoulomb
// passes converts to this function pointer.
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

// Catches the infinity or NaN that overflowing centred sums give, before they reach φ and c.
bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

std::string Text6g(double value) {
    if (value == 0) return "0";  // also −0, as from −a ÷ k with a = 0
    // to_chars writes what printf's %.6g writes, but never follows the locale: a window runs
    // under the user's locale, which may write a decimal comma.
    char text[32];
    // The 32-byte buffer holds any six-digit text, the longest being like "-1.23457e+308"; ptr
    // marks the end, as no terminator is written. Example: 1234567 gives "1.23457e+06", 0.5 gives
    // "0.5".
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

std::string OrderFault(const StressPair& pair) {
    // Equal stresses pass; only σ1 below σ3 gives a text.
    if (pair.sigma1 >= pair.sigma3) return {};
    return "σ1 = " + Text6g(pair.sigma1) + " is less than σ3 = " + Text6g(pair.sigma3);
}

LineFit FitLine(std::span<const double> x, std::span<const double> y) {
    LineFit fit;
    fit.moments = numtext::CentredMomentsOf(x, y);
    const numtext::CentredMoments& m = fit.moments;
    // Needs Sxx ≠ 0, that is two different x. r² is the squared correlation: 1 for points on one
    // line, NaN when all y are equal (0 ÷ 0).
    fit.slope = m.sxy / m.sxx;
    fit.intercept = m.meanY - fit.slope * m.meanX;
    fit.r2 = m.sxy * m.sxy / (m.sxx * m.syy);
    return fit;
}

MohrCoulombFit FitMohrCoulomb(std::span<const StressPair> pairs) {
    MohrCoulombFit fit;
    // The size test runs first, so TwoDifferentMinorStresses never sees an empty span.
    if (pairs.size() < 2 || !TwoDifferentMinorStresses(pairs)) {
        fit.message = kTooFewTests;
        return fit;
    }
    const LineFit line = FitPairs(pairs, [](const StressPair& p) { return p.sigma1; });
    if (!AllFinite({line.intercept, line.slope})) {
        fit.message = "no Mohr–Coulomb fit: the stresses are too large to add up";
        return fit;
    }
    // Set before the slope check, so a line with k ≤ 1 is still reported and drawn, though φ and c
    // are not.
    fit.lineFitted = true;
    fit.intercept = line.intercept;
    fit.slope = line.slope;
    fit.r2 = line.r2;
    const double k = line.slope;
    // Written negated, so a NaN slope also stops here.
    if (!(k > 1)) {
        fit.message = "slope k = " + Text6g(k) + " ≤ 1: no positive friction angle";
        return fit;
    }
    fit.ok = true;
    // Example: intercept a = 10 MPa and k = 4 give φ = asin(3 ÷ 5) ≈ 36.87°, c = 10 ÷ (2·2) = 2.5
    // MPa and a tension cut-off of −2.5 MPa.
    fit.frictionAngle = std::asin((k - 1) / (k + 1)) * kDegreesPerRadian;
    fit.cohesion = line.intercept / (2 * std::sqrt(k));
    fit.tensionCutoff = -line.intercept / k;
    return fit;
}

HoekBrownFit FitHoekBrown(std::span<const StressPair> pairs, const RockMass& rock,
                          const FitSettings& settings) {
    HoekBrownFit fit;
    if (pairs.size() < 2 || !TwoDifferentMinorStresses(pairs)) {
        fit.message = kTooFewTests;
        return fit;
    }
    IntactFit intact = FitIntact(pairs, settings);
    // σci, mi and r² are copied before the ok test, so a failed intact fit still carries them;
    // ResultTexts shows them only when ok.
    fit.sigci = intact.sigci;
    fit.mi = intact.mi;
    fit.r2 = intact.r2;
    if (!intact.ok) {
        fit.message = std::move(intact.message);
        return fit;
    }
    // The uncertainties, note and residuals are taken only from an intact fit that held; `intact`
    // is moved from because it is not read again.
    fit.sigciUncertainty = intact.sigciUncertainty;
    fit.miUncertainty = intact.miUncertainty;
    fit.uncertaintyNote = std::move(intact.uncertaintyNote);
    fit.residuals = std::move(intact.residuals);
    // Runs before ok is set and reads only sigci and mi of the fit, both already filled.
    DeriveRockMass(fit, rock);
    fit.ok = true;
    return fit;
}

void DeriveRockMass(HoekBrownFit& fit, const RockMass& rock) {
    const double gsi = rock.gsi;
    const double d = rock.disturbance;
    // Example: GSI 50 and D 0 give mb = mi·e^(−50/28) ≈ 0.168·mi, s = e^(−50/9) ≈ 0.00387 and a ≈
    // 0.5 + (0.03567 − 0.00127) ÷ 6 ≈ 0.506. At GSI 100 and D 0 both exponents are 0, so mb = mi
    // and s = 1 exactly; the picture's one-curve test relies on this.
    fit.mb = fit.mi * std::exp((gsi - 100) / (28 - 14 * d));
    fit.s = std::exp((gsi - 100) / (9 - 3 * d));
    // GSI 100 gives exp(−20/3) twice, the same double, so a is exactly 1/2.
    fit.a = 0.5 + (std::exp(-gsi / 15) - std::exp(-20.0 / 3)) / 6;
    // tensile comes from MassCriterion, so it is the same −s·σci ÷ mb that the charts use.
    fit.ucsMass = fit.sigci * std::pow(fit.s, fit.a);
    fit.tensile = MassCriterion(fit).tensile();

    // σcm must come before σ3max, since the tunnel and slope rules scale with σcm.
    fit.sigmaCm = GlobalStrength(fit.sigci, fit.mb, fit.s, fit.a);
    fit.sigma3Max = Sigma3MaxOf(rock, fit.sigci, fit.sigmaCm);
    // c′ and φ′ share the factor (s + mb·σ3n)^(a−1) and the term u = 6a·mb·that factor, with q =
    // (1 + a)(2 + a). The cohesion's denominator q·√(1 + u ÷ q) equals √(q² + q·u). Example: a =
    // 0.5 gives q = 3.75.
    const double a = fit.a, s = fit.s, mb = fit.mb;
    const double sigma3n = fit.sigma3Max / fit.sigci;
    const double power = std::pow(s + mb * sigma3n, a - 1);
    const double u = 6 * a * mb * power;
    const double q = (1 + a) * (2 + a);
    fit.cohesion =
        fit.sigci * ((1 + 2 * a) * s + (1 - a) * mb * sigma3n) * power / (q * std::sqrt(1 + u / q));
    // For u ≥ 0, sin φ′ = u ÷ (2q + u) stays below 1, so asin is defined.
    fit.frictionAngle = std::asin(u / (2 * q + u)) * kDegreesPerRadian;

    // Ei, typed or the mean of tests, takes precedence over MR × σci. modulusTests stays 0 for a
    // typed Ei, and TakeMeanModulus sets it to the count, giving e.g. "mean E of 3 uniaxial
    // tests".
    if (rock.intactModulus) {
        fit.intactModulus = rock.intactModulus;
        fit.intactModulusSource =
            rock.modulusTests == 0
                ? "Ei typed"
                : "mean E of " + std::to_string(rock.modulusTests) +
                      (rock.modulusTests == 1 ? " uniaxial test" : " uniaxial tests");
    } else if (rock.modulusRatio) {
        // MR × σci is in MPa, as σci is.
        fit.intactModulus = *rock.modulusRatio * fit.sigci;
        fit.intactModulusSource = "MR × σci, MR = " + Text6g(*rock.modulusRatio);
    } else {
        fit.intactModulusSource = "no Ei: Erm of GSI and D alone";
    }
    // In the third branch fit.intactModulus stays empty, so Erm takes the formula without Ei.
    fit.erm = DeformationModulus(gsi, d, fit.intactModulus);
}

double GlobalStrength(double sigci, double mb, double s, double a) {
    return sigci * (mb + 4 * s - a * (mb - 8 * s)) * std::pow(mb / 4 + s, a - 1) /
           (2 * (1 + a) * (2 + a));
}

double Sigma3MaxOf(const RockMass& rock, double sigci, double sigmaCm) {
    // A typed σ3max overrides the application.
    if (rock.sigma3Max) return *rock.sigma3Max;
    const double weight = rock.unitWeight * rock.height / 1000;  // γH, MPa
    // General, and any value outside the three cases, leaves the switch and falls to σci ÷ 4.
    // Example: σcm = 20 MPa and γH = 27 × 100 ÷ 1000 = 2.7 MPa give, for a tunnel,
    // 0.47·20·(7.41)^−0.94 ≈ 1.43 MPa.
    switch (rock.application) {
        case Application::Tunnel:
            return 0.47 * sigmaCm * std::pow(sigmaCm / weight, -0.94);
        case Application::Slope:
            return 0.72 * sigmaCm * std::pow(sigmaCm / weight, -0.91);
        case Application::General:
            break;
    }
    return sigci / 4;
}

double DeformationModulus(double gsi, double disturbance, std::optional<double> intactModulus) {
    const double d = disturbance;
    // Example: GSI 100 and D 0 give 100000 ÷ (1 + e^(−25/11)) ≈ 100000 ÷ 1.103 ≈ 90 660 MPa
    // without Ei. With Ei the same rock gives about 0.994·Ei.
    if (!intactModulus) return 100000 * (1 - d / 2) / (1 + std::exp((75 + 25 * d - gsi) / 11));
    return *intactModulus * (0.02 + (1 - d / 2) / (1 + std::exp((60 + 15 * d - gsi) / 11)));
}

namespace {
constexpr const char* kApplicationNames[] = {"general", "tunnel", "slope"};
}

const char* ApplicationName(Application application) {
    // Indexes by the enumerator's value, so the array must list the names in the enum's order
    // General, Tunnel, Slope.
    return kApplicationNames[static_cast<int>(application)];
}

std::optional<Application> ApplicationNamed(const std::string& name) {
    // 3 is the array's length; the match is exact and case-sensitive, so "Tunnel" gives none.
    for (int i = 0; i < 3; ++i) {
        if (name == kApplicationNames[i]) return static_cast<Application>(i);
    }
    return std::nullopt;
}

void TakeMeanModulus(RockMass& rock, std::span<const double> youngGpa) {
    // A typed Ei or MR wins, and an empty list leaves Ei empty instead of dividing by zero.
    if (rock.intactModulus || rock.modulusRatio || youngGpa.empty()) return;
    double sum = 0;
    for (const double e : youngGpa) sum += e;
    // GPa to MPa: tests of 50 and 70 GPa give Ei = 60 000 MPa and modulusTests = 2.
    rock.intactModulus = 1000 * sum / static_cast<double>(youngGpa.size());
    rock.modulusTests = youngGpa.size();
}

double HoekBrownCriterion::Sigma1(double sigma3) const {
    // Below the tensile strength the base is negative. Clamping it to 0 gives pow(0, a) = 0 and so
    // σ1 = σ3, where pow of a negative base with fractional a would be NaN.
    const double base = std::max(0.0, mb * sigma3 / sigci + s);
    return sigma3 + sigci * std::pow(base, a);
}

double HoekBrownCriterion::Slope(double sigma3) const {
    const double base = std::max(0.0, mb * sigma3 / sigci + s);
    // At the tensile strength itself the base is 0 and pow(0, a − 1) is infinite for a < 1;
    // BalmerEnvelope does not call this there.
    return 1 + a * mb * std::pow(base, a - 1);
}

// The aggregate order is sigci, mb, s, a, so the intact curve takes mb = mi, s = 1 and a = 0.5.
HoekBrownCriterion IntactCriterion(const HoekBrownFit& fit) { return {fit.sigci, fit.mi, 1, 0.5}; }

HoekBrownCriterion MassCriterion(const HoekBrownFit& fit) {
    return {fit.sigci, fit.mb, fit.s, fit.a};
}

EnvelopeFit FitEnvelope(std::span<const StressPair> pairs, const RockMass& rock,
                        const FitSettings& settings) {
    EnvelopeFit fit;
    fit.tests = pairs.size();
    // Neither fit reads the other; each keeps its own message.
    fit.mohrCoulomb = FitMohrCoulomb(pairs);
    fit.hoekBrown = FitHoekBrown(pairs, rock, settings);
    return fit;
}

std::string EnvelopeFit::messages() const {
    // Too few tests fail both fits with the same message; it is told once.
    if (hoekBrown.message.empty() || hoekBrown.message == mohrCoulomb.message) {
        return mohrCoulomb.message;
    }
    if (mohrCoulomb.message.empty()) return hoekBrown.message;
    // Both failed differently: e.g. "slope k = 0.8 ≤ 1: …", then the Hoek–Brown message on the
    // next line.
    return mohrCoulomb.message + '\n' + hoekBrown.message;
}

std::string EnvelopeFit::note() const {
    // Even when both fits hold, the remarks may add why an interval is "-".
    const std::string told =
        ok() ? "Both envelopes fitted to " + TestCount(tests) + "." : messages();
    const std::string more = remarks();
    return more.empty() ? told : told + '\n' + more;
}

std::string EnvelopeFit::remarks() const {
    return hoekBrown.ok ? hoekBrown.uncertaintyNote : std::string();
}

std::string TestCount(std::size_t tests) {
    return std::to_string(tests) + (tests == 1 ? " test" : " tests");
}

numtext::Result<RockMass> ReadRockMass(const RockMassTexts& texts, const RockMassNames& names) {
    // Builds e.g. GSI: "5" must be from 10 to 100.
    const auto outside = [](const std::string& name, const std::string& text, const char* range) {
        return numtext::Failure{name + ": \"" + text + "\" must be " + range};
    };
    RockMass rock;
    const auto gsi = numtext::TextToDouble(texts.gsi, names.gsi);
    if (!gsi) return numtext::Failure{gsi.error()};
    // The negated comparison turns down NaN along with out-of-range numbers. The fields are
    // checked in a fixed order and the first bad one is reported.
    if (!(*gsi >= 10 && *gsi <= 100)) return outside(names.gsi, texts.gsi, "from 10 to 100");
    rock.gsi = *gsi;
    const auto d = numtext::TextToDouble(texts.disturbance, names.disturbance);
    if (!d) return numtext::Failure{d.error()};
    if (!(*d >= 0 && *d <= 1)) return outside(names.disturbance, texts.disturbance, "from 0 to 1");
    rock.disturbance = *d;
    // A positive number, or none when the text is blank.
    const auto positive = [&](const std::string& text, const std::string& name,
                              std::optional<double>& value) -> std::optional<numtext::Failure> {
        // Blank means empty or only spaces and tabs; the optional is then left as it was, empty in
        // a fresh RockMass.
        if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
        const auto read = numtext::TextToDouble(text, name);
        if (!read) return numtext::Failure{read.error()};
        if (!(*read > 0)) return outside(name, text, "greater than 0");
        value = *read;
        return std::nullopt;
    };
    if (auto failed = positive(texts.sigma3Max, names.sigma3Max, rock.sigma3Max)) return *failed;
    rock.application = texts.application;
    // A σ3max typed with a tunnel or a slope fails, since the application computes it.
    if (rock.application != Application::General) {
        if (rock.sigma3Max) {
            return numtext::Failure{names.sigma3Max + ": \"" + texts.sigma3Max +
                                    "\" is typed, but the " + ApplicationName(rock.application) +
                                    " sets σ3max"};
        }
        // H and γ must be given: a blank one is "H is empty".
        const auto required = [&](const std::string& text,
                                  const std::string& name) -> numtext::Result<double> {
            const auto read = numtext::TextToDouble(text, name);
            // Only a number that was read is range-checked; a failed read passes its own error
            // through.
            if (read && !(*read > 0)) return outside(name, text, "greater than 0");
            return read;
        };
        const auto height = required(texts.height, names.height);
        if (!height) return numtext::Failure{height.error()};
        const auto unitWeight = required(texts.unitWeight, names.unitWeight);
        if (!unitWeight) return numtext::Failure{unitWeight.error()};
        // For General, H and γ keep their defaults 0 and 27, which Sigma3MaxOf does not use in
        // that case.
        rock.height = *height;
        rock.unitWeight = *unitWeight;
    }
    if (auto failed = positive(texts.intactModulus, names.intactModulus, rock.intactModulus)) {
        return *failed;
    }
    // Converted right after reading; the test below only asks whether both are present.
    if (rock.intactModulus) *rock.intactModulus *= 1000;  // GPa to MPa
    if (auto failed = positive(texts.modulusRatio, names.modulusRatio, rock.modulusRatio)) {
        return *failed;
    }
    if (rock.intactModulus && rock.modulusRatio) {
        return numtext::Failure{names.modulusRatio + ": \"" + texts.modulusRatio +
                                "\" is typed as well as " + names.intactModulus +
                                ": Erm takes one of them"};
    }
    return rock;
}

std::vector<ResultText> ResultTexts(const EnvelopeFit& fit, TextStyle style) {
    // A result that the fit does not give, or that is not a number (r² of equal σ1), is empty.
    const auto number = [](const char* name, bool given, double value) -> ResultText {
        // An empty text carries no number, so a NaN or infinity never shows as "nan" or "inf".
        if (!given || !std::isfinite(value)) return {name, {}};
        return {name, Text6g(value), value};
    };
    // Cohesions and friction angles as the cfai tool shows them.
    const auto strength = [&](const char* name, bool given, double value) -> ResultText {
        if (!given || !std::isfinite(value)) return {name, {}};
        return {
            name,
            style == TextStyle::Window ? numtext::FormatNumber(value, "####0.00") : Text6g(value),
            value};
    };
    const MohrCoulombFit& mc = fit.mohrCoulomb;
    const HoekBrownFit& hb = fit.hoekBrown;
    // A fit that held but cannot bound σci and mi shows "-"; remarks() says why.
    const auto interval = [&](const char* name, const std::optional<Uncertainty>& u,
                              double Uncertainty::*part) -> ResultText {
        if (!hb.ok) return {name, {}};
        if (!u || !std::isfinite((*u).*part)) return {name, "-"};
        return {name, Text6g((*u).*part), (*u).*part};
    };
    std::string residuals;
    // Joins with one blank: residuals 0.5 and −1.25 give "0.5 -1.25". The separator goes before
    // every value but the first.
    for (const double r : hb.residuals) (residuals += residuals.empty() ? "" : " ") += Text6g(r);
    // The order of this list is the order of the printed lines.
    return {
        {"tests", std::to_string(fit.tests), static_cast<double>(fit.tests)},
        number("mc-intercept", mc.lineFitted, mc.intercept),
        number("mc-slope", mc.lineFitted, mc.slope),
        number("mc-r2", mc.lineFitted, mc.r2),
        strength("friction-angle", mc.ok, mc.frictionAngle),
        strength("cohesion", mc.ok, mc.cohesion),
        number("mc-tension-cutoff", mc.ok, mc.tensionCutoff),
        number("hb-sigci", hb.ok, hb.sigci),
        number("hb-mi", hb.ok, hb.mi),
        number("hb-r2", hb.ok, hb.r2),
        number("hb-mb", hb.ok, hb.mb),
        number("hb-s", hb.ok, hb.s),
        number("hb-a", hb.ok, hb.a),
        number("hb-ucs-mass", hb.ok, hb.ucsMass),
        number("hb-tensile", hb.ok, hb.tensile),
        strength("hb-cohesion", hb.ok, hb.cohesion),
        strength("hb-friction-angle", hb.ok, hb.frictionAngle),
        number("sigma3-max", hb.ok, hb.sigma3Max),
        number("sigma-cm", hb.ok, hb.sigmaCm),
        number("erm", hb.ok, hb.erm),
        interval("hb-sigci-low", hb.sigciUncertainty, &Uncertainty::low),
        interval("hb-sigci-high", hb.sigciUncertainty, &Uncertainty::high),
        interval("hb-mi-low", hb.miUncertainty, &Uncertainty::low),
        interval("hb-mi-high", hb.miUncertainty, &Uncertainty::high),
        interval("hb-sigci-se", hb.sigciUncertainty, &Uncertainty::se),
        interval("hb-mi-se", hb.miUncertainty, &Uncertainty::se),
        number("ei", hb.ok && hb.intactModulus, hb.intactModulus.value_or(0) / 1000),
        {"ei-source", hb.ok ? hb.intactModulusSource : std::string()},
        {"hb-residuals", residuals},
    };
}

}  // namespace envelope
