#include <iostream>
#include <optional>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "envelope/envelope_fit.h"
#include "envelope/envelope_picture.h"
#include "envelope/pair_file.h"
#include "numtext/same_file.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "envelope",
    "Fits the Mohr–Coulomb line and the Hoek–Brown curve to the tests (σ3, σ1) of all FILEs\n"
    "together. A FILE is a plain table, σ3 and σ1 in MPa on each line, or a --summary file of\n"
    "tamsu-cli uniaxial or triaxial, whose failed rows are skipped. Prints tests, mc-intercept,\n"
    "mc-slope, mc-r2, friction-angle, cohesion, mc-tension-cutoff, hb-sigci, hb-mi, hb-r2,\n"
    "hb-mb, hb-s, hb-a, hb-ucs-mass, hb-tensile, hb-cohesion and hb-friction-angle, each to 6\n"
    "significant digits; a fit that fails leaves its values empty, says why and makes the exit\n"
    "status 1.",
    "FILE...",
    {{"gsi", "G", "Geological Strength Index of the rock mass, 10 to 100", "100"},
     {"d", "D", "disturbance factor of the rock mass, 0 to 1", "0"},
     {"sigma3-max", "S", "top of the σ3 range of hb-cohesion and hb-friction-angle, MPa",
      "σci ÷ 4"},
     {"picture", "FILE", "also write σ1 against σ3 beside the Mohr circles; .png, .svg or .pdf",
      ""},
     {"mohr", "FILE", "also write the Mohr circles and envelopes alone; .png, .svg or .pdf", ""},
     {"scale", "K", "PNG pictures K times larger, 1 to 8", "1"}}};

}  // namespace

int RunEnvelope(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    const std::vector<std::string>& files = arguments->positionals();
    if (files.empty()) return Refuse(kSpec, "give at least one FILE");
    std::optional<PictureRequest> both = ReadPictureOption(*arguments, "picture", exitCode);
    if (exitCode != 0) return exitCode;
    std::optional<PictureRequest> mohr = ReadPictureOption(*arguments, "mohr", exitCode);
    if (exitCode != 0) return exitCode;
    if (both && mohr && numtext::NameTheSameFile(both->path, mohr->path)) {
        std::cerr << "tamsu-cli envelope: --picture and --mohr name the same file\n";
        return 2;
    }
    exitCode = ReadPictureScale(kSpec, *arguments, "--picture or --mohr", ScaleLimit::OneToEight,
                                {&both, &mohr});
    if (exitCode != 0) return exitCode;

    // Without --sigma3-max the range of c′ and φ′ is the fit's own: an empty text.
    const envelope::RockMassTexts texts{
        arguments->Value("gsi"), arguments->Value("d"),
        arguments->Has("sigma3-max") ? arguments->Value("sigma3-max") : std::string()};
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
    for (const envelope::ResultText& line : envelope::ResultTexts(fit, envelope::TextStyle::Cli)) {
        PrintField(line.name, line.text);
    }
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
