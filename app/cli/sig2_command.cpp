#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "numtext/number_format.h"
#include "stress/plane_stress.h"

#include <cmath>

namespace cli {

namespace {
const CommandSpec kSpec{
    "sig2",
    "Principal stresses of a plane stress state; with --alpha also the components in axes\n"
    "turned by Alpha degrees. Prints sig1, sig2, alpha [, sigx', sigy', taux'y'].",
    "",
    {{"sigx", "X", "sigx", ""},
     {"sigy", "Y", "sigy", ""},
     {"tauxy", "T", "tauxy", ""},
     {"alpha", "A", "Alpha, degrees, for the turned components", ""}}};

std::string Shown(double value) { return numtext::FormatNumber(value, "####0.00"); }
}  // namespace

int RunSig2(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    OptionValues values(*arguments);
    const stress::PlaneStress stress{values.Double("sigx"), values.Double("sigy"),
                                     values.Double("tauxy")};
    const bool turn = arguments->Has("alpha");
    const double alpha = turn ? values.Double("alpha") : 0.0;
    if (values.failed()) return values.Report();

    const auto principal = stress::PlanePrincipalStresses(stress);
    const auto turned = stress::RotatePlaneStress(stress, alpha);
    for (double v : {principal.sig1, principal.sig2, principal.alpha, turned.sigx, turned.sigy,
                     turned.tauxy}) {
        if (!std::isfinite(v)) return Fail("The results are too large to show: use smaller stresses.");
    }
    PrintField("sig1", Shown(principal.sig1));
    PrintField("sig2", Shown(principal.sig2));
    PrintField("alpha", Shown(principal.alpha));
    if (turn) {
        PrintField("sigx'", Shown(turned.sigx));
        PrintField("sigy'", Shown(turned.sigy));
        PrintField("taux'y'", Shown(turned.tauxy));
    }
    return 0;
}

}  // namespace cli
