// tamsu-cli sig3: the three "Go!" computations of the three-dimensional stress window and
// the stereographic plot that the components' "Go!" draws on a freshly opened window.

#include <cmath>
#include <iostream>
#include <optional>
#include <span>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "numtext/number_format.h"
#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereo_plot.h"

namespace cli {

namespace {

const char* const kPerpendicularNotice = "x- and y-axesshould be perpendicular with each other!";

const CommandSpec kSpec{
    "sig3",
    "Three-dimensional stress. Without a mode: principal stresses of the E-N-V components,\n"
    "printing s1, s1-phai, s1-theta, s2, ..., s3-theta, and with --picture the stereographic\n"
    "plot as a PNG, SVG or PDF (--plot: the older name, always a PNG). --to-axes: the\n"
    "components in the x, y, z axes (sigx ... tauzx) and the principal stresses of the E-N\n"
    "plane (plane-s1, plane-s2, plane-alpha). --from-axes: the reverse. --from-principal: the E-N-V components from s1, s2, s3 and the directions\n"
    "of s1 and s2. A 'notice' line tells when the x- and y-axes are not perpendicular.",
    "",
    {{"sigE", "A", "sigE", ""},
     {"sigN", "B", "sigN", ""},
     {"sigV", "C", "sigV", ""},
     {"tauEN", "D", "tauEN", ""},
     {"tauNV", "E", "tauNV", ""},
     {"tauVE", "F", "tauVE", ""},
     {"picture", "FILE", "write the stereographic plot; .png, .svg or .pdf", ""},
     {"plot", "FILE.png", "write the stereographic plot as a PNG (older name)", ""},
     {"captions", "all|names|none", "captions of the plot", "all"},
     {"letters", "enws|xy", "letters of the plot", "enws"},
     {"scale", "N", "a PNG N times larger (above 0, at most 20)", "1"},
     {"to-axes", "", "components in E-N-V to x, y, z", ""},
     {"from-axes", "", "components in x, y, z to E-N-V", ""},
     {"from-principal", "", "principal stresses to components in E-N-V", ""},
     {"x-phai", "P", "phai of the x-axis, degrees", "0"},
     {"x-theta", "T", "theta of the x-axis, degrees", "90"},
     {"y-phai", "P", "phai of the y-axis, degrees", "90"},
     {"y-theta", "T", "theta of the y-axis, degrees", "90"},
     {"sigx", "X", "sigx", ""},
     {"sigy", "Y", "sigy", ""},
     {"sigz", "Z", "sigz", ""},
     {"tauxy", "T", "tauxy", ""},
     {"tauyz", "T", "tauyz", ""},
     {"tauzx", "T", "tauzx", ""},
     {"s1", "S", "s1", ""},
     {"s1-phai", "P", "phai of s1, degrees", ""},
     {"s1-theta", "T", "theta of s1, degrees", ""},
     {"s2", "S", "s2", ""},
     {"s2-phai", "P", "phai of s2, degrees", ""},
     {"s2-theta", "T", "theta of s2, degrees", ""},
     {"s3", "S", "s3", ""}}};

enum class Mode { Principal, ToAxes, FromAxes, FromPrincipal };

const char* const kComponentOptions[] = {"sigE", "sigN", "sigV", "tauEN", "tauNV", "tauVE"};
const char* const kPlotOptions[] = {"picture", "plot", "captions", "letters", "scale"};
const char* const kAxesOptions[] = {"x-phai", "x-theta", "y-phai", "y-theta"};
const char* const kAxesComponentOptions[] = {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"};
const char* const kPrincipalOptions[] = {"s1", "s1-phai", "s1-theta", "s2",
                                         "s2-phai", "s2-theta", "s3"};

std::string Shown(double value) { return numtext::FormatNumber(value, "####0.00"); }

int Refuse(const std::string& why) {
    std::cerr << "tamsu-cli sig3: " << why << "\n" << Usage(kSpec);
    return 2;
}

stress::StressComponents ReadComponents(OptionValues& values) {
    stress::StressComponents c;
    c.sigE = values.Double("sigE");
    c.sigN = values.Double("sigN");
    c.sigV = values.Double("sigV");
    c.tauEN = values.Double("tauEN");
    c.tauNV = values.Double("tauNV");
    c.tauVE = values.Double("tauVE");
    return c;
}

stress::UserAxes ReadAxes(OptionValues& values) {
    stress::UserAxes axes;
    axes.x.phai = values.Double("x-phai");
    axes.x.theta = values.Double("x-theta");
    axes.y.phai = values.Double("y-phai");
    axes.y.theta = values.Double("y-theta");
    return axes;
}

void PrintPlane(const stress::PlanePrincipalEN& plane) {
    PrintField("plane-s1", Shown(plane.s1));
    PrintField("plane-s2", Shown(plane.s2));
    PrintField("plane-alpha", Shown(plane.alpha));
}

void PrintComponents(const stress::StressComponents& c) {
    PrintField("sigE", Shown(c.sigE));
    PrintField("sigN", Shown(c.sigN));
    PrintField("sigV", Shown(c.sigV));
    PrintField("tauEN", Shown(c.tauEN));
    PrintField("tauNV", Shown(c.tauNV));
    PrintField("tauVE", Shown(c.tauVE));
}

int RunPrincipal(const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::StressComponents components = ReadComponents(values);
    stress::PlotOptions options;
    int exitCode = 0;
    std::optional<PictureRequest> picture = ReadPictureRequest(arguments, "plot", exitCode);
    if (exitCode != 0) return exitCode;
    if (picture) {
        const std::string captions = arguments.Value("captions");
        const std::string letters = arguments.Value("letters");
        picture->scale = values.Double("scale");
        if (values.failed()) return values.Report();
        if (captions == "names") {
            options.captions = stress::PlotCaptions::NamesOnly;
        } else if (captions == "none") {
            options.captions = stress::PlotCaptions::None;
        } else if (captions != "all") {
            return Fail("--captions: \"" + captions + "\" must be all, names or none");
        }
        if (letters == "xy") {
            options.letters = stress::PlotLetters::XY;
        } else if (letters != "enws") {
            return Fail("--letters: \"" + letters + "\" must be enws or xy");
        }
        if (!(picture->scale > 0 && picture->scale <= 20)) {
            return Fail("--scale: \"" + arguments.Value("scale") +
                        "\" must be above 0 and at most 20");
        }
        if (picture->path.empty()) return Fail(picture->option + ": the file name is empty");
    } else {
        for (const char* option : {"captions", "letters", "scale"}) {
            if (arguments.Has(option)) {
                return Refuse(std::string("option '--") + option + "' needs --picture");
            }
        }
    }
    if (values.failed()) return values.Report();

    const auto result = stress::PrincipalStresses3D(components);
    if (!result) return Fail(result.error());
    if (picture) {
        // The plot that one "Go!" draws on a freshly opened window.
        picture::Drawing drawing = stress::StereoPicture();
        drawing.layers.push_back(stress::StereoPlotLayer(*result, options));
        if (const int status = WritePicture(*picture, drawing)) return status;
    }
    const std::pair<const char*, const stress::PrincipalStress*> rows[] = {
        {"s1", &result->s1}, {"s2", &result->s2}, {"s3", &result->s3}};
    for (const auto& [name, stress] : rows) {
        PrintField(name, Shown(stress->value));
        PrintField(std::string(name) + "-phai", Shown(stress->phai));
        PrintField(std::string(name) + "-theta", Shown(stress->theta));
    }
    return 0;
}

int RunToAxes(const Arguments& arguments) {
    OptionValues values(arguments);
    const stress::StressComponents components = ReadComponents(values);
    const stress::UserAxes axes = ReadAxes(values);
    if (values.failed()) return values.Report();
    const auto result = stress::ComponentsToAxes(components, axes);
    if (!result) return Fail(result.error());
    if (!result->perpendicular) PrintField("notice", kPerpendicularNotice);
    const stress::AxesComponents& s = result->components;
    PrintField("sigx", Shown(s.sigx));
    PrintField("sigy", Shown(s.sigy));
    PrintField("sigz", Shown(s.sigz));
    PrintField("tauxy", Shown(s.tauxy));
    PrintField("tauyz", Shown(s.tauyz));
    PrintField("tauzx", Shown(s.tauzx));
    PrintPlane(result->plane);
    return 0;
}

int RunFromAxes(const Arguments& arguments) {
    OptionValues values(arguments);
    stress::AxesComponents components;
    components.sigx = values.Double("sigx");
    components.sigy = values.Double("sigy");
    components.sigz = values.Double("sigz");
    components.tauxy = values.Double("tauxy");
    components.tauyz = values.Double("tauyz");
    components.tauzx = values.Double("tauzx");
    const stress::UserAxes axes = ReadAxes(values);
    if (values.failed()) return values.Report();
    const auto result = stress::ComponentsFromAxes(components, axes);
    if (!result) return Fail(result.error());
    if (!result->perpendicular) PrintField("notice", kPerpendicularNotice);
    PrintComponents(result->components);
    PrintPlane(result->plane);
    return 0;
}

int RunFromPrincipal(const Arguments& arguments) {
    OptionValues values(arguments);
    const double s1 = values.Double("s1");
    const stress::DirectionAngle s1Axis{values.Double("s1-phai"), values.Double("s1-theta")};
    const double s2 = values.Double("s2");
    const stress::DirectionAngle s2Axis{values.Double("s2-phai"), values.Double("s2-theta")};
    const double s3 = values.Double("s3");
    if (values.failed()) return values.Report();
    const auto result = stress::ComponentsFromPrincipal(s1, s1Axis, s2, s2Axis, s3);
    if (!result) return Fail(result.error());
    PrintComponents(*result);
    return 0;
}

}  // namespace

int RunSig3(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;

    int modes = 0;
    Mode mode = Mode::Principal;
    if (arguments->Has("to-axes")) ++modes, mode = Mode::ToAxes;
    if (arguments->Has("from-axes")) ++modes, mode = Mode::FromAxes;
    if (arguments->Has("from-principal")) ++modes, mode = Mode::FromPrincipal;
    if (modes > 1) return Refuse("choose one of --to-axes, --from-axes and --from-principal");

    // Each mode refuses the options of the others.
    struct Rule {
        const char* name;
        std::vector<std::span<const char* const>> foreign;
    };
    const Rule rules[] = {
        {"the principal stresses", {kAxesOptions, kAxesComponentOptions, kPrincipalOptions}},
        {"--to-axes", {kPlotOptions, kAxesComponentOptions, kPrincipalOptions}},
        {"--from-axes", {kPlotOptions, kComponentOptions, kPrincipalOptions}},
        {"--from-principal", {kPlotOptions, kComponentOptions, kAxesOptions, kAxesComponentOptions}},
    };
    const Rule& rule = rules[static_cast<int>(mode)];
    for (const auto options : rule.foreign) {
        for (const char* option : options) {
            if (arguments->Has(option)) {
                return Refuse(std::string("option '--") + option + "' does not go with " + rule.name);
            }
        }
    }
    switch (mode) {
        case Mode::Principal: return RunPrincipal(*arguments);
        case Mode::ToAxes: return RunToAxes(*arguments);
        case Mode::FromAxes: return RunFromAxes(*arguments);
        case Mode::FromPrincipal: return RunFromPrincipal(*arguments);
    }
    return 2;
}

}  // namespace cli
