/*
 * Runs the envelope subcommand. It checks the whole command line before reading any data, from the
 * files and picture options to the application and its options, so a bad command line exits with
 * status 2 and no results. It then reads the rock mass from the option texts, merges the stress
 * pairs and Young's moduli of every file, fits the envelope, prints its fields and writes the
 * pictures last. The exit status is 1 when a value, a file or the fit fails, and 0 otherwise.
 */
#include <iostream>
#include <optional>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "envelope/envelope_fit.h"
#include "envelope/envelope_picture.h"
#include "envelope/pair_file.h"

namespace cli {

int RunEnvelope(const CommandSpec& spec, const Arguments& arguments) {
    const std::vector<std::string>& files = arguments.positionals();
    if (files.empty()) return Refuse(spec, "give at least one FILE");
    PictureOptions pictures(spec, arguments);
    std::optional<PictureRequest> both = pictures.Read("picture");
    std::optional<PictureRequest> mohr = pictures.Read("mohr");
    pictures.ReadScale("--picture or --mohr", ScaleLimit::OneToEight, {&both, &mohr});
    if (pictures.failed()) return pictures.exitCode();
    OutputPlan plan;
    for (const std::string& file : files) plan.Input(file);
    if (both) plan.Output(both->option, both->path);
    if (mohr) plan.Output(mohr->option, mohr->path);
    // A non-zero result from Check is already the exit status to return.
    if (const int refused = plan.Check(spec, false)) return refused;

    const auto application = envelope::ApplicationNamed(arguments.Value("application"));
    if (!application) {
        return Refuse(spec, "--application \"" + arguments.Value("application") +
                                "\": use general, tunnel or slope");
    }
    // tunnel and slope both false mean the general application.
    const bool tunnel = *application == envelope::Application::Tunnel;
    const bool slope = *application == envelope::Application::Slope;
    // Each application takes its own options: a tunnel its depth, a slope its height.
    const struct {
        const char* option;
        bool taken;
        const char* needs;
    } applicationOptions[] = {
        {"depth", tunnel, "--application tunnel"},
        {"height", slope, "--application slope"},
        {"unit-weight", tunnel || slope, "--application tunnel or slope"},
        {"sigma3-max", !tunnel && !slope, "--application general"},
    };
    // Each row refuses its option when the application does not take it: --depth with
    // --application slope gives "option '--depth' needs --application tunnel".
    for (const auto& o : applicationOptions) {
        if (const int refused = RefuseWithout(spec, arguments, {o.option}, o.taken, o.needs)) {
            return refused;
        }
    }
    // Options that do not belong are refused first; only after that is a missing --depth or
    // --height refused.
    if ((tunnel && !arguments.Has("depth")) || (slope && !arguments.Has("height"))) {
        return Refuse(spec, tunnel ? "--application tunnel needs --depth"
                                   : "--application slope needs --height");
    }
    const auto method = arguments.Value("fit");
    if (method != "linear" && method != "nonlinear") {
        return Refuse(spec, "--fit \"" + method + "\": use linear or nonlinear");
    }

    // Without --sigma3-max the range of c′ and φ′ is the application's: an empty text.
    const envelope::RockMassTexts texts{
        arguments.Value("gsi"),
        arguments.Value("d"),
        arguments.Has("sigma3-max") ? arguments.Value("sigma3-max") : std::string(),
        *application,
        arguments.Value(slope ? "height" : "depth"),
        arguments.Value("unit-weight"),
        arguments.Value("ei"),
        arguments.Value("mr")};
    // The option names follow the order of the texts, with --height standing in the depth position
    // for a slope; a general application reads the --depth text there.
    auto rock = envelope::ReadRockMass(
        texts, {"--gsi", "--d", "--sigma3-max", slope ? "--height" : "--depth", "--unit-weight",
                "--ei", "--mr"});
    if (!rock) return Fail(rock.error());
    const auto level = envelope::ReadFitLevel(arguments.Value("level"), "--level");
    if (!level) return Fail(level.error());
    const envelope::FitSettings settings{
        method == "nonlinear" ? envelope::FitMethod::Nonlinear : envelope::FitMethod::Linear,
        *level};

    std::vector<envelope::StressPair> pairs;
    std::vector<double> youngModuli;  // of the uniaxial tests, GPa
    std::string notes;                // of skipped rows, told once every file has been read
    // The first file that fails to read stops the command with status 1, before any field is
    // printed and before the notes gathered so far are shown.
    for (const std::string& file : files) {
        const auto read = envelope::ReadPairFile(file);
        if (!read) return Fail(read.error());
        if (const std::string note = envelope::SkippedNote(*read); !note.empty()) {
            notes += note + '\n';
        }
        pairs.insert(pairs.end(), read->pairs.begin(), read->pairs.end());
        youngModuli.insert(youngModuli.end(), read->youngModuli.begin(), read->youngModuli.end());
    }
    std::cerr << notes;
    // The moduli of all files are handed over together, once every file has been read.
    envelope::TakeMeanModulus(*rock, youngModuli);

    const envelope::EnvelopeFit fit = envelope::FitEnvelope(pairs, *rock, settings);
    PrintFields(envelope::ResultTexts(fit, envelope::TextStyle::Cli));
    // The fields are printed even for a failed fit. Fail's status is ignored here so that the
    // pictures are still written, and the final return reflects the fit.
    if (!fit.ok()) Fail(fit.messages());
    if (const std::string remarks = fit.remarks(); !remarks.empty()) std::cerr << remarks << '\n';
    if (both) {
        // A picture that fails to write returns its status at once, so --mohr is not attempted
        // after a failed --picture.
        if (const int failed = WritePicture(*both, envelope::BothPictures(pairs, fit), files)) {
            return failed;
        }
    }
    if (mohr) {
        if (const int failed = WritePicture(*mohr, envelope::MohrPicture(pairs, fit), files)) {
            return failed;
        }
    }
    return fit.ok() ? 0 : 1;
}

}  // namespace cli
