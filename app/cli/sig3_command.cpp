// tamsu-cli sig3: the three "Go!" computations of the three-dimensional stress window, the
// stereographic plot that the components' "Go!" draws on a freshly opened window, the
// invariants, and the Mohr circles with a Coulomb line.

#include <optional>
#include <span>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "stress/messages.h"
#include "stress/mohr_picture.h"
#include "stress/sig3_texts.h"
#include "stress/stereo_plot.h"

namespace cli {

namespace {

// The rules table in RunSig3 is indexed by this enum's value, so its rows must follow this order;
// Principal is the mode when no mode option is given.
enum class Mode { Principal, ToAxes, FromAxes, FromPrincipal };

const char* const kComponentOptions[] = {"sigE", "sigN", "sigV", "tauEN", "tauNV", "tauVE"};
// These are options read only by the principal mode, so RunSig3 refuses any of them alongside
// another mode.
const char* const kPrincipalModeOptions[] = {
    "invariants", "geological", "picture", "plot",     "captions",       "letters", "net",
    "grid",       "planes",     "mohr",    "cohesion", "friction-angle", "scale"};
const char* const kAxesOptions[] = {"x-phai", "x-theta", "y-phai", "y-theta"};
const char* const kAxesComponentOptions[] = {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"};
const char* const kPrincipalOptions[] = {"s1",      "s1-phai",  "s1-theta", "s2",
                                         "s2-phai", "s2-theta", "s3"};

// A bad value is recorded in `values` instead of stopping the reads, so the caller checks failed()
// once after all of them.
stress::StressComponents ReadComponents(OptionValues& values) {
    return {values.Double("sigE"),  values.Double("sigN"),  values.Double("sigV"),
            values.Double("tauEN"), values.Double("tauNV"), values.Double("tauVE")};
}

// Reads one direction for the x axis and one for the y axis; failures build up in `values` as they
// do for the components.
stress::UserAxes ReadAxes(OptionValues& values) {
    return {{values.Double("x-phai"), values.Double("x-theta")},
            {values.Double("y-phai"), values.Double("y-theta")}};
}

// The choices of the stereographic plot; a message for a word that is not one of them.
numtext::Result<stress::PlotOptions> ReadPlotOptions(const Arguments& arguments) {
    // The words all, enws and equal-angle leave these defaults as they are; any other unlisted
    // word returns a failure naming its option.
    stress::PlotOptions options;
    const std::string captions = arguments.Value("captions");
    const std::string letters = arguments.Value("letters");
    const std::string net = arguments.Value("net");
    if (captions == "names") {
        options.captions = stress::PlotCaptions::NamesOnly;
    } else if (captions == "none") {
        options.captions = stress::PlotCaptions::None;
    } else if (captions != "all") {
        return numtext::Failure{"--captions: \"" + captions + "\" must be all, names or none"};
    }
    if (letters == "xy") {
        options.letters = stress::PlotLetters::XY;
    } else if (letters != "enws") {
        return numtext::Failure{"--letters: \"" + letters + "\" must be enws or xy"};
    }
    if (net == "equal-area") {
        options.net = stress::PlotNet::EqualArea;
    } else if (net != "equal-angle") {
        return numtext::Failure{"--net: \"" + net + "\" must be equal-angle or equal-area"};
    }
    options.grid = arguments.Has("grid");
    options.planes = arguments.Has("planes");
    return options;
}

// What the principal mode is asked to write and print besides its nine lines.
struct PrincipalRequest {
    // Empty when no plot was asked for; its scale is read together with the Mohr picture's.
    std::optional<PictureRequest> plot;
    stress::PlotOptions plotOptions;
    std::optional<PictureRequest> mohr;
    // Present only with --cohesion and --friction-angle; it feeds the factor of safety and the
    // Mohr picture.
    std::optional<stress::CoulombLine> line;
    bool invariants = false;
};

// Options that only make sense with a picture: refused (exit status 2) without one.
void RefuseOptionsWithoutPictures(PictureOptions& pictures, const Arguments& arguments,
                                  const PrincipalRequest& request) {
    // Refusals are collected in `pictures`, and the caller reads them through exitCode() after
    // ReadScale.
    pictures.RefuseWithout({"captions", "letters", "net", "grid", "planes"},
                           request.plot.has_value(), "--picture");
    pictures.RefuseWithout({"cohesion", "friction-angle"}, request.mohr.has_value(), "--mohr");
    // Giving only one of the two is refused, because a Coulomb line needs both values.
    if (arguments.Has("cohesion") != arguments.Has("friction-angle")) {
        pictures.Refuse("give --cohesion and --friction-angle together");
    }
}

// Reads the pictures and choices of the principal mode; the exit status of a refusal in
// `exitCode`, else 0.
std::optional<PrincipalRequest> ReadPrincipalRequest(const CommandSpec& spec,
                                                     const Arguments& arguments,
                                                     OptionValues& values, int& exitCode) {
    PrincipalRequest request;
    request.invariants = arguments.Has("invariants");
    PictureOptions pictures(spec, arguments);
    request.plot = pictures.ReadWithPng("plot");
    request.mohr = pictures.Read("mohr");
    RefuseOptionsWithoutPictures(pictures, arguments, request);
    // One scale reading serves both picture requests, within the limit AboveZeroToTwenty.
    pictures.ReadScale("--picture or --mohr", ScaleLimit::AboveZeroToTwenty,
                       {&request.plot, &request.mohr});
    // Stops on any refusal from the picture options before the output plan is checked.
    if ((exitCode = pictures.exitCode()) != 0) return std::nullopt;
    OutputPlan plan;
    // Each requested picture's option and path go into the plan, so that Check judges all outputs
    // together.
    for (const std::optional<PictureRequest>* picture : {&request.plot, &request.mohr}) {
        if (*picture) plan.Output((*picture)->option, (*picture)->path);
    }
    if ((exitCode = plan.Check(spec, false)) != 0) return std::nullopt;

    // Testing --cohesion alone is enough here, since a lone --cohesion or --friction-angle was
    // already refused and returned above.
    if (arguments.Has("cohesion")) {
        request.line =
            stress::CoulombLine{values.Double("cohesion"), values.Double("friction-angle")};
    }
    // These failures can only come from the Coulomb values, because the caller checked the
    // components before calling.
    if (values.failed()) {
        exitCode = values.Report();
        return std::nullopt;
    }
    // Stores the status from Fail and yields an empty request, so each check below ends the
    // function in one statement.
    const auto fail = [&exitCode](const std::string& message) {
        exitCode = Fail(message);
        return std::nullopt;
    };
    for (std::optional<PictureRequest>* picture : {&request.plot, &request.mohr}) {
        if (!*picture) continue;
        // An empty path is refused per picture, naming that picture's option in the message.
        if ((*picture)->path.empty()) return fail((*picture)->option + ": the file name is empty");
    }
    // The plot's choice words are parsed only when a plot is asked for; without one, those options
    // were refused above.
    if (request.plot) {
        const auto options = ReadPlotOptions(arguments);
        if (!options) return fail(options.error());
        request.plotOptions = *options;
    }
    if (request.line) {
        // Checked only after both numbers parsed; the option name passed here is the one the
        // message blames.
        const numtext::Status checked = stress::CheckCoulombLine(*request.line, "--friction-angle");
        if (!checked) return fail(checked.error());
    }
    return request;
}

// Runs the default mode. Components are read and checked before the picture request, so a bad
// component is reported first. Every computation happens before any file is written or field
// printed, so a failed computation prints nothing.
int RunPrincipal(const CommandSpec& spec, const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::StressComponents components = ReadComponents(values);
    if (values.failed()) return values.Report();
    // Receives the refusal or failure status when ReadPrincipalRequest returns no request.
    int exitCode = 0;
    const auto request = ReadPrincipalRequest(spec, arguments, values, exitCode);
    if (!request) return exitCode;

    const auto result = stress::PrincipalStresses3D(components);
    if (!result) return Fail(result.error());
    std::optional<stress::NamedTexts> invariants;
    if (request->invariants) {
        auto texts = stress::Sig3InvariantTexts(components);
        if (!texts) return Fail(texts.error());
        invariants = std::move(*texts);
    }
    std::optional<stress::NamedText> fs;
    if (request->line) {
        // The factor of safety takes the s1 and s3 values of the principal result.
        auto text = stress::FactorOfSafetyText(*request->line, result->s1.value, result->s3.value);
        if (!text) return Fail(text.error());
        fs = std::move(*text);
    }
    if (request->plot) {
        // The plot that one "Go!" draws on a freshly opened window.
        picture::Drawing drawing = stress::StereoPicture();
        // The principal-stress layer is added on top of the base picture.
        drawing.layers.push_back(stress::StereoPlotLayer(*result, request->plotOptions));
        if (const int status = WritePicture(*request->plot, drawing)) return status;
    }
    if (request->mohr) {
        // The three principal values give the circles, and the Coulomb line is passed only when
        // one was given.
        const picture::Drawing drawing = stress::SpaceMohrPicture(
            result->s1.value, result->s2.value, result->s3.value, request->line);
        if (const int status = WritePicture(*request->mohr, drawing)) return status;
    }
    PrintFields(stress::Sig3PrincipalTexts(*result));
    if (arguments.Has("geological")) PrintFields(stress::Sig3GeologicalTexts(*result));
    if (invariants) PrintFields(*invariants);
    if (fs) PrintField(fs->name, fs->text, fs->number);
    // What the window says beside its fields (a tooltip, a notice), one message line.
    std::string message;
    // Notes of the invariants come first and the factor of safety's last, joined by "; ". For
    // example, notes "a" and "b" give "a; b".
    for (const stress::NamedText& text : invariants.value_or(stress::NamedTexts{})) {
        if (!text.note.empty()) message += (message.empty() ? "" : "; ") + text.note;
    }
    if (fs && !fs->note.empty()) message += (message.empty() ? "" : "; ") + fs->note;
    // The message field appears only when at least one note exists.
    if (!message.empty()) PrintField("message", message);
    return 0;
}

// The lines of a transformation between frames, or its failure (exit status 1).
int PrintAxesTexts(const numtext::Result<stress::Sig3AxesTexts>& texts) {
    if (!texts) return Fail(texts.error());
    // The notice line comes first when the axes are not perpendicular, and the components and
    // plane lines still follow.
    if (!texts->perpendicular) PrintField("notice", stress::kPerpendicularNotice);
    PrintFields(texts->components);
    PrintFields(texts->plane);
    return 0;
}

// Reads the six components and the two axes, reporting any bad number before the transformation is
// tried.
int RunToAxes(const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::StressComponents components = ReadComponents(values);
    const stress::UserAxes axes = ReadAxes(values);
    if (values.failed()) return values.Report();
    return PrintAxesTexts(stress::Sig3ToAxesTexts(components, axes));
}

// Works like RunToAxes, but starts from components given in the user's axes.
int RunFromAxes(const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::AxesComponents components{values.Double("sigx"),  values.Double("sigy"),
                                            values.Double("sigz"),  values.Double("tauxy"),
                                            values.Double("tauyz"), values.Double("tauzx")};
    const stress::UserAxes axes = ReadAxes(values);
    if (values.failed()) return values.Report();
    return PrintAxesTexts(stress::Sig3FromAxesTexts(components, axes));
}

// Only s1 and s2 carry a direction; s3 is read as a value alone.
int RunFromPrincipal(const Arguments& arguments) {
    OptionValues values(arguments);
    const double s1 = values.Double("s1");
    const stress::DirectionAngle s1Axis{values.Double("s1-phai"), values.Double("s1-theta")};
    const double s2 = values.Double("s2");
    const stress::DirectionAngle s2Axis{values.Double("s2-phai"), values.Double("s2-theta")};
    const double s3 = values.Double("s3");
    if (values.failed()) return values.Report();
    const auto texts = stress::Sig3FromPrincipalTexts(s1, s1Axis, s2, s2Axis, s3);
    if (!texts) return Fail(texts.error());
    PrintFields(*texts);
    return 0;
}

}  // namespace

// Counts the mode options so that more than one can be refused; with none, the principal mode
// runs.
int RunSig3(const CommandSpec& spec, const Arguments& arguments) {
    int modes = 0;
    Mode mode = Mode::Principal;
    // The comma operator counts and sets the mode in one statement; a later line would overwrite
    // the mode, but the count refuses that case first.
    if (arguments.Has("to-axes")) ++modes, mode = Mode::ToAxes;
    if (arguments.Has("from-axes")) ++modes, mode = Mode::FromAxes;
    if (arguments.Has("from-principal")) ++modes, mode = Mode::FromPrincipal;
    if (modes > 1) return Refuse(spec, "choose one of --to-axes, --from-axes and --from-principal");

    // Each mode refuses the options of the others.
    struct Rule {
        const char* name;
        std::vector<std::span<const char* const>> foreign;
    };
    // Each row is picked by the numeric value of Mode, so a new mode needs a row at its own
    // position.
    const Rule rules[] = {
        {"the principal stresses", {kAxesOptions, kAxesComponentOptions, kPrincipalOptions}},
        {"--to-axes", {kPrincipalModeOptions, kAxesComponentOptions, kPrincipalOptions}},
        {"--from-axes", {kPrincipalModeOptions, kComponentOptions, kPrincipalOptions}},
        {"--from-principal",
         {kPrincipalModeOptions, kComponentOptions, kAxesOptions, kAxesComponentOptions}},
    };
    const Rule& rule = rules[static_cast<int>(mode)];
    // The first foreign option found ends the command with a refusal that names the mode through
    // rule.name.
    for (const auto options : rule.foreign) {
        for (const char* option : options) {
            if (arguments.Has(option)) {
                return Refuse(
                    spec, std::string("option '--") + option + "' does not go with " + rule.name);
            }
        }
    }
    switch (mode) {
        case Mode::Principal:
            return RunPrincipal(spec, arguments);
        case Mode::ToAxes:
            return RunToAxes(arguments);
        case Mode::FromAxes:
            return RunFromAxes(arguments);
        case Mode::FromPrincipal:
            return RunFromPrincipal(arguments);
    }
    // Reached only if mode holds a value outside the enum; it returns the same status 2 as a
    // refusal.
    return 2;
}

}  // namespace cli
