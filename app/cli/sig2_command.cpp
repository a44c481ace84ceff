/*
 * Runs the sig2 command. It reads a plane stress state and an optional turn angle, then checks the
 * option values and the Mohr picture request before computing anything. It writes the picture,
 * then prints the principal fields, and prints the turned-axes fields only when --alpha is given.
 */
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "stress/mohr_picture.h"
#include "stress/sig2_texts.h"

namespace cli {

int RunSig2(const CommandSpec& spec, const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::PlaneStress stress{values.Double("sigx"), values.Double("sigy"),
                                     values.Double("tauxy")};
    const bool turn = arguments.Has("alpha");
    const double alpha = turn ? values.Double("alpha") : 0.0;
    if (values.failed()) return values.Report();
    PictureOptions pictures(spec, arguments);
    std::optional<PictureRequest> mohr = pictures.Read("mohr");
    pictures.ReadScale("--mohr", ScaleLimit::AboveZeroToTwenty, {&mohr});
    if (pictures.failed()) return pictures.exitCode();

    const auto principal = stress::Sig2PrincipalTexts(stress);
    if (!principal) return Fail(principal.error());
    // Computed even without --alpha, at an angle of zero, but its failure ends the command only
    // when a turn was asked for.
    const auto turned = stress::Sig2TurnedTexts(stress, alpha);
    if (turn && !turned) return Fail(turned.error());
    if (mohr) {
        const auto drawing =
            stress::PlaneMohrPicture(stress, turn ? std::optional(alpha) : std::nullopt);
        if (const int status = WritePicture(*mohr, drawing)) return status;
    }
    PrintFields(*principal);
    if (turn) PrintFields(*turned);
    return 0;
}

}  // namespace cli
