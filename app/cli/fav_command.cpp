#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/toolkit/canvas.h"
#include "femview/canvas_surface.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "fav",
    "Reads a finite-element result table as \"Load file\" of the fav window does and prints\n"
    "columns, xmin, xmax, ymin, ymax, max, min and division; with --png also writes the\n"
    "picture that the load draws.",
    "FILE",
    {{"x", "N", "column of x", "1"},
     {"y", "N", "column of y", "2"},
     {"z", "N", "column of the coloured value", "3"},
     {"mesh-size", "M", "cell side, in the file's length unit", "1"},
     {"vector", "N", "column of directions in degrees; 0 draws no direction bars", "0"},
     {"arrow-length", "H", "half length of a direction bar, in twips", "100"},
     {"manual", "", "colour scale from --max and --min instead of the data", ""},
     {"max", "M", "upper end of the colour scale, with --manual", ""},
     {"min", "M", "lower end of the colour scale, with --manual", ""},
     {"png", "OUT.png", "also write the picture as a PNG image", ""}}};

// Picture1 of the window: 7000 × 6000 twips on the window's grey, drawn at 96 dpi.
constexpr int kPictureWidth = 7000;
constexpr int kPictureHeight = 6000;
constexpr double kPixelsPerTwip = 1.0 / 15.0;

// Fonts for the legend need a GUI application; it runs without a display.
int WritePicture(const femview::PlotPlan& plan, const femview::ResultFile& table,
                 const std::string& path) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tamsu-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    toolkit::Canvas canvas(kPictureWidth, kPictureHeight, kPixelsPerTwip, 1.0,
                           QColor(224, 224, 224));
    {
        femview::CanvasSurface surface(canvas);
        femview::DrawPlot(plan, table, surface);
    }
    if (!canvas.image().save(QString::fromStdString(path), "PNG")) {
        return Fail("--png: cannot write \"" + path + "\"");
    }
    return 0;
}
}  // namespace

int RunFav(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1) {
        std::fputs(("tamsu-cli fav: give exactly one FILE\n" + Usage(kSpec)).c_str(), stderr);
        return 2;
    }

    femview::PlotTexts texts;
    texts.x = arguments->Value("x");
    texts.y = arguments->Value("y");
    texts.z = arguments->Value("z");
    texts.meshSize = arguments->Value("mesh-size");
    texts.manualScale = arguments->Has("manual");
    texts.max = arguments->Value("max");
    texts.min = arguments->Value("min");
    texts.vector = arguments->Value("vector");
    texts.arrowLength = arguments->Value("arrow-length");
    const femview::PlotFieldNames names{"--x",   "--y",   "--z",      "--mesh-size",
                                        "--max", "--min", "--vector", "--arrow-length"};
    const auto inputs = femview::ReadPlotInputs(texts, names);
    if (!inputs) return Fail(inputs.error());

    const auto table = femview::ReadResultFile(arguments->positionals().front());
    if (!table) return Fail(table.error());
    const auto plan = femview::PlanPlot(*table, *inputs);
    if (!plan) return Fail(plan.error());

    if (arguments->Has("png")) {
        if (const int failed = WritePicture(*plan, *table, arguments->Value("png"))) return failed;
    }
    const femview::PlotFields& fields = plan->fields;
    PrintField("columns", fields.columns);
    PrintField("xmin", fields.xmin);
    PrintField("xmax", fields.xmax);
    PrintField("ymin", fields.ymin);
    PrintField("ymax", fields.ymax);
    // Under --manual the window keeps the typed Max and Min.
    PrintField("max", fields.scaleWritten ? fields.max : texts.max);
    PrintField("min", fields.scaleWritten ? fields.min : texts.min);
    PrintField("division", fields.division);
    return 0;
}

}  // namespace cli
