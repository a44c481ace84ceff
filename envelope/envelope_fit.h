#pragma once
// Failure envelopes of a series of tests, each test a pair (σ3, σ1) of principal stresses at
// failure in MPa: the Mohr–Coulomb line σ1 = a + k·σ3 and the Hoek–Brown curve
// σ1 = σ3 + σci·(mb·σ3 ÷ σci + s)^a, both fitted by least squares on centred sums in double
// precision, with the rock-mass parameters of GSI and D, the equivalent c′ and φ′, the rock
// mass's global strength σcm and its deformation modulus Erm.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "envelope/intact_fit.h"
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

// What the rock mass's σ3max is chosen for (Hoek, Carranza-Torres and Corkum, 2002): in
// general σci ÷ 4; under a tunnel at depth H, or in a slope of height H, from σcm ÷ γH.
enum class Application { General, Tunnel, Slope };

// "general", "tunnel", "slope"; and the application of such a name, or none.
const char* ApplicationName(Application application);
std::optional<Application> ApplicationNamed(const std::string& name);

// What the rock mass is: GSI 10 to 100 and the disturbance D 0 to 1; σ3max bounds the range
// of the equivalent c′ and φ′: as typed, or else by the application. Erm takes the intact
// modulus Ei when there is one: typed or the mean E of uniaxial tests, or MR × σci.
struct RockMass {
    double gsi = 100;
    double disturbance = 0;
    std::optional<double> sigma3Max;  // MPa, > 0
    Application application = Application::General;
    double height = 0;       // H, the tunnel's depth or the slope's height, m, > 0 (not General)
    double unitWeight = 27;  // γ, kN/m³, > 0
    std::optional<double> intactModulus{};  // Ei, MPa
    std::size_t modulusTests = 0;           // when Ei is the mean E of this many uniaxial tests
    std::optional<double> modulusRatio{};   // MR, with Ei = MR × σci
};

// Ei as the mean of the uniaxial tests' moduli (GPa) when neither Ei nor MR is given.
void TakeMeanModulus(RockMass& rock, std::span<const double> youngGpa);

struct HoekBrownFit {
    bool ok = false;
    double sigci = 0;  // intact uniaxial compressive strength σci, MPa
    double mi = 0;
    double r2 = 0;
    double mb = 0;
    double s = 0;
    double a = 0;
    double ucsMass = 0;                   // σci·s^a, MPa
    double tensile = 0;                   // −s·σci ÷ mb, MPa
    double sigma3Max = 0;                 // the upper end of the range of c′ and φ′, MPa
    double cohesion = 0;                  // c′, MPa
    double frictionAngle = 0;             // φ′, degrees
    double sigmaCm = 0;                   // global strength of the rock mass σcm, MPa
    double erm = 0;                       // deformation modulus of the rock mass, MPa
    std::optional<double> intactModulus;  // the Ei that Erm used, MPa
    std::string intactModulusSource;      // where Ei came from, or that there was none
    // Of the intact fit: the uncertainties of σci and mi, why there are none, and each test's
    // residual in σ1.
    std::optional<Uncertainty> sigciUncertainty;
    std::optional<Uncertainty> miUncertainty;
    std::string uncertaintyNote;
    std::vector<double> residuals;
    std::string message;  // why not ok
};

struct EnvelopeFit {
    std::size_t tests = 0;
    MohrCoulombFit mohrCoulomb;
    HoekBrownFit hoekBrown;
    bool ok() const { return mohrCoulomb.ok && hoekBrown.ok; }
    // The messages of the fits that failed, one a line; empty when both hold.
    std::string messages() const;
    // What a window tells after the fit: "Both envelopes fitted to 4 tests.", or the messages;
    // then the remarks, if any.
    std::string note() const;
    // Why results of a fit that held are "-", one a line; empty when none is.
    std::string remarks() const;
};

// "1 test", "4 tests".
std::string TestCount(std::size_t tests);

// Both fits of the pairs. They need at least 2 tests with two different σ3; then the messages
// are
//   slope k = 0.8 ≤ 1: no positive friction angle
//   no Hoek–Brown fit: σci² = -12.5 ≤ 0      (or mi = … ≤ 0)
// and a failed Hoek–Brown fit leaves the Mohr–Coulomb results standing, and the other way
// round. The rock mass must have passed ReadRockMass; the settings choose how the intact
// curve is fitted (see intact_fit.h).
EnvelopeFit FitEnvelope(std::span<const StressPair> pairs, const RockMass& rock,
                        const FitSettings& settings = {});

MohrCoulombFit FitMohrCoulomb(std::span<const StressPair> pairs);
HoekBrownFit FitHoekBrown(std::span<const StressPair> pairs, const RockMass& rock,
                          const FitSettings& settings = {});

// The rock-mass parameters of a fitted σci and mi: mb, s, a, the rock-mass strengths, σ3max
// and the equivalent c′ and φ′ over σt ≤ σ3 ≤ σ3max (Hoek, Carranza-Torres and Corkum, 2002),
// and Erm (Hoek and Diederichs, 2006).
void DeriveRockMass(HoekBrownFit& fit, const RockMass& rock);

// σcm = σci·(mb + 4s − a(mb − 8s))·(mb/4 + s)^(a−1) ÷ (2(1 + a)(2 + a)), MPa.
double GlobalStrength(double sigci, double mb, double s, double a);

// σ3max in MPa as typed, or else of the application: σci ÷ 4 in general; under a tunnel
// σ3max = 0.47·σcm·(σcm ÷ γH)^−0.94, in a slope 0.72·σcm·(σcm ÷ γH)^−0.91, with γH in MPa =
// γ (kN/m³) × H (m) ÷ 1000.
double Sigma3MaxOf(const RockMass& rock, double sigci, double sigmaCm);

// Erm in MPa of GSI and D: without Ei 100000·(1 − D/2) ÷ (1 + e^((75 + 25D − GSI)/11)); with
// Ei (MPa) Ei·(0.02 + (1 − D/2) ÷ (1 + e^((60 + 15D − GSI)/11))).
double DeformationModulus(double gsi, double disturbance, std::optional<double> intactModulus);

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
// or the CLI's options). An empty σ3max means that of the application; H and γ are read for a
// tunnel or a slope only. Empty Ei (GPa) and MR mean none.
struct RockMassTexts {
    std::string gsi = "100";
    std::string disturbance = "0";
    std::string sigma3Max;
    Application application = Application::General;
    std::string height{};
    std::string unitWeight = "27";
    std::string intactModulus{};
    std::string modulusRatio{};
};
struct RockMassNames {
    std::string gsi = "GSI";
    std::string disturbance = "D";
    std::string sigma3Max = "σ3max";
    std::string height = "H";
    std::string unitWeight = "γ";
    std::string intactModulus = "Ei";
    std::string modulusRatio = "MR";
};
// Fails naming the field: GSI: "5" must be from 10 to 100; D: "2" must be from 0 to 1;
// σ3max: "-1" must be greater than 0; H, γ, Ei and MR likewise; σ3max: "30" is typed, but the
// tunnel sets σ3max; MR: "300" is typed as well as Ei: Erm takes one; or the message of a text
// that is not a number.
numtext::Result<RockMass> ReadRockMass(const RockMassTexts& texts, const RockMassNames& names);

// One result line: the name tamsu-cli prints and the text. The texts are %.6g; in the
// window's style the cohesions and friction angles are "####0.00", as in the cfai tool.
// Results that a failed fit does not give are empty texts; an interval that a fit which held
// cannot give is "-", and EnvelopeFit::remarks() says why. After the names of the envelopes
// come sigma3-max, sigma-cm, erm (MPa), the intervals' hb-sigci-low, hb-sigci-high, hb-mi-low,
// hb-mi-high, hb-sigci-se, hb-mi-se, then ei (GPa, empty without one), ei-source and
// hb-residuals (each test's, in order, separated by blanks).
enum class TextStyle { Cli, Window };
struct ResultText {
    const char* name;
    std::string text;
    std::optional<double> number{};  // the value the text shows, in full precision
};
std::vector<ResultText> ResultTexts(const EnvelopeFit& fit, TextStyle style);

// %.6g, the texts of the results and of the numbers in messages; zero is "0", never "-0".
std::string Text6g(double value);

}  // namespace envelope
