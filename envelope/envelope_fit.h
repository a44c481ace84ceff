#pragma once
// Failure envelopes of a series of tests, each test a pair (σ3, σ1) of principal stresses at
// failure in MPa: the Mohr–Coulomb line σ1 = a + k·σ3 and the Hoek–Brown curve
// σ1 = σ3 + σci·(mb·σ3 ÷ σci + s)^a, both fitted by least squares on centred sums in double
// precision, with the rock-mass parameters of GSI and D and the equivalent c′ and φ′.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numtext/centred_moments.h"
#include "numtext/result.h"

namespace envelope {

struct StressPair {
    double sigma3 = 0;  // minor principal stress at failure, MPa
    double sigma1 = 0;  // major principal stress at failure, MPa
};

// Why a pair cannot be a test at failure ("σ1 = 5 is less than σ3 = 10"), or empty.
std::string OrderFault(const StressPair& pair);

// The least-squares line y = intercept + slope·x by centred sums.
struct LineFit {
    numtext::CentredMoments moments;
    double slope = 0;      // Sxy ÷ Sxx
    double intercept = 0;  // ȳ − slope·x̄
    double r2 = 0;         // Sxy² ÷ (Sxx·Syy)
};
// Needs two different x; with Syy = 0 the r² is not a number.
LineFit FitLine(std::span<const double> x, std::span<const double> y);

struct MohrCoulombFit {
    bool lineFitted = false;  // intercept, slope and r² hold
    bool ok = false;          // also φ, c and the tension cut-off
    double intercept = 0;     // a, MPa
    double slope = 0;         // k
    double r2 = 0;
    double frictionAngle = 0;  // φ = asin((k − 1) ÷ (k + 1)), degrees
    double cohesion = 0;       // c = a ÷ (2·√k), MPa
    double tensionCutoff = 0;  // −a ÷ k, MPa
    std::string message;       // why not ok
};

// What the rock mass is: GSI 10 to 100 and the disturbance D 0 to 1; σ3max bounds the range
// of the equivalent c′ and φ′, σci ÷ 4 when not given.
struct RockMass {
    double gsi = 100;
    double disturbance = 0;
    std::optional<double> sigma3Max;  // MPa, > 0
};

struct HoekBrownFit {
    bool ok = false;
    double sigci = 0;  // intact uniaxial compressive strength σci, MPa
    double mi = 0;
    double r2 = 0;
    double mb = 0;
    double s = 0;
    double a = 0;
    double ucsMass = 0;        // σci·s^a, MPa
    double tensile = 0;        // −s·σci ÷ mb, MPa
    double sigma3Max = 0;      // the upper end of the range of c′ and φ′, MPa
    double cohesion = 0;       // c′, MPa
    double frictionAngle = 0;  // φ′, degrees
    std::string message;       // why not ok
};

struct EnvelopeFit {
    std::size_t tests = 0;
    MohrCoulombFit mohrCoulomb;
    HoekBrownFit hoekBrown;
    bool ok() const { return mohrCoulomb.ok && hoekBrown.ok; }
    // The messages of the fits that failed, one a line; empty when both hold.
    std::string messages() const;
    // What a window tells after the fit: "Both envelopes fitted to 4 tests.", or the messages.
    std::string note() const;
};

// "1 test", "4 tests".
std::string TestCount(std::size_t tests);

// Both fits of the pairs. They need at least 2 tests with two different σ3; then the messages
// are
//   slope k = 0.8 ≤ 1: no positive friction angle
//   no Hoek–Brown fit: σci² = -12.5 ≤ 0      (or mi = … ≤ 0)
// and a failed Hoek–Brown fit leaves the Mohr–Coulomb results standing, and the other way
// round. The rock mass must have passed ReadRockMass.
EnvelopeFit FitEnvelope(std::span<const StressPair> pairs, const RockMass& rock);

MohrCoulombFit FitMohrCoulomb(std::span<const StressPair> pairs);
HoekBrownFit FitHoekBrown(std::span<const StressPair> pairs, const RockMass& rock);

// The rock-mass parameters of a fitted σci and mi: mb, s, a, the rock-mass strengths and the
// equivalent c′ and φ′ over σt ≤ σ3 ≤ σ3max (Hoek, Carranza-Torres and Corkum, 2002).
void DeriveRockMass(HoekBrownFit& fit, const RockMass& rock);

// A Hoek–Brown curve σ1 = σ3 + σci·(mb·σ3 ÷ σci + s)^a.
struct HoekBrownCriterion {
    double sigci = 0;
    double mb = 0;
    double s = 1;
    double a = 0.5;
    double tensile() const { return -s * sigci / mb; }
    // σ1 at σ3, and the slope dσ1/dσ3 there; at and below the tensile strength σ1 is σ3.
    double Sigma1(double sigma3) const;
    double Slope(double sigma3) const;
};
// The curve of the tests themselves (mb = mi, s = 1, a = 1/2), and that of the rock mass.
HoekBrownCriterion IntactCriterion(const HoekBrownFit& fit);
HoekBrownCriterion MassCriterion(const HoekBrownFit& fit);

// The inputs of a fit as typed, and the names that messages give them (the window's labels
// or the CLI's options). An empty σ3max means σci ÷ 4.
struct RockMassTexts {
    std::string gsi = "100";
    std::string disturbance = "0";
    std::string sigma3Max;
};
struct RockMassNames {
    std::string gsi = "GSI";
    std::string disturbance = "D";
    std::string sigma3Max = "σ3max";
};
// Fails naming the field: GSI: "5" must be from 10 to 100; D: "2" must be from 0 to 1;
// σ3max: "-1" must be greater than 0; or the message of a text that is not a number.
numtext::Result<RockMass> ReadRockMass(const RockMassTexts& texts, const RockMassNames& names);

// One result line: the name tamsu-cli prints and the text. The texts are %.6g; in the
// window's style the cohesions and friction angles are "####0.00", as in the cfai tool.
// Results that a failed fit does not give are empty texts.
enum class TextStyle { Cli, Window };
struct ResultText {
    const char* name;
    std::string text;
};
std::vector<ResultText> ResultTexts(const EnvelopeFit& fit, TextStyle style);

// %.6g, the texts of the results and of the numbers in messages; zero is "0", never "-0".
std::string Text6g(double value);

}  // namespace envelope
