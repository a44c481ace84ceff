#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "stress/mohr_picture.h"
#include "stress/sig2_texts.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "sig2",
    "Principal stresses of a plane stress state; with --alpha also the components in axes\n"
    "turned by Alpha degrees. Prints sig1, sig2, alpha [, sigx', sigy', taux'y']. --mohr\n"
    "writes the Mohr circle as a PNG, SVG or PDF, with the turned axes when --alpha is given.",
    "",
    {{"sigx", "X", "sigx", ""},
     {"sigy", "Y", "sigy", ""},
     {"tauxy", "T", "tauxy", ""},
     {"alpha", "A", "Alpha, degrees, for the turned components", ""},
     {"mohr", "FILE", "write the Mohr circle; .png, .svg or .pdf", ""},
     {"scale", "N", "a PNG N times larger (above 0, at most 20)", "1"}}};

void Print(const stress::NamedTexts& texts) {
    for (const stress::NamedText& text : texts) PrintField(text.name, text.text);
}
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
    std::optional<PictureRequest> mohr = ReadPictureOption(*arguments, "mohr", exitCode);
    if (exitCode != 0) return exitCode;
    exitCode =
        ReadPictureScale(kSpec, *arguments, "--mohr", ScaleLimit::AboveZeroToTwenty, {&mohr});
    if (exitCode != 0) return exitCode;

    const auto principal = stress::Sig2PrincipalTexts(stress);
    if (!principal) return Fail(principal.error());
    const auto turned = stress::Sig2TurnedTexts(stress, alpha);
    if (turn && !turned) return Fail(turned.error());
    if (mohr) {
        const auto drawing =
            stress::PlaneMohrPicture(stress, turn ? std::optional(alpha) : std::nullopt);
        if (const int status = WritePicture(*mohr, drawing)) return status;
    }
    Print(*principal);
    if (turn) Print(*turned);
    return 0;
}

}  // namespace cli
