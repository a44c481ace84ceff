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
    if (const int refused = plan.Check(spec, false)) return refused;

    // Without --sigma3-max the range of c′ and φ′ is the fit's own: an empty text.
    const envelope::RockMassTexts texts{
        arguments.Value("gsi"), arguments.Value("d"),
        arguments.Has("sigma3-max") ? arguments.Value("sigma3-max") : std::string()};
    const auto rock = envelope::ReadRockMass(texts, {"--gsi", "--d", "--sigma3-max"});
    if (!rock) return Fail(rock.error());

    std::vector<envelope::StressPair> pairs;
    std::string notes;  // of skipped rows, told once every file has been read
    for (const std::string& file : files) {
        const auto read = envelope::ReadPairFile(file);
        if (!read) return Fail(read.error());
        if (const std::string note = envelope::SkippedNote(*read); !note.empty()) {
            notes += note + '\n';
        }
        pairs.insert(pairs.end(), read->pairs.begin(), read->pairs.end());
    }
    std::cerr << notes;

    const envelope::EnvelopeFit fit = envelope::FitEnvelope(pairs, *rock);
    PrintFields(envelope::ResultTexts(fit, envelope::TextStyle::Cli));
    if (!fit.ok()) std::cerr << fit.messages() << '\n';
    if (both) {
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
