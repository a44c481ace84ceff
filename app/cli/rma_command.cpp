#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "numtext/number_format.h"
#include "regression/reduced_major_axis.h"
#include "regression/rma_plot.h"
#include "regression/rma_report.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "rma",
    "Reduced-major-axis regression Y = a X + b of two columns of a table file. Prints\n"
    "columns (the values per line), a, b and r as the window rma shows them. --report adds,\n"
    "in double precision on the values as fitted, the test of r, the slope's confidence\n"
    "interval, the ordinary least-squares line and a test of the slope against B0, with six\n"
    "significant digits, \"-\" where a value cannot be computed and a message saying why.",
    "FILE",
    {{"x", "N", "column of x", "1"},
     {"y", "N", "column of y", "2"},
     {"log-x", "", "use log10 of x (rows with x > 0)", ""},
     {"log-y", "", "use log10 of y (rows with y > 0)", ""},
     {"report", "", "also print the report of the fit", ""},
     {"level", "L", "confidence level of the slope interval, between 0 and 1", "0.95"},
     {"test-slope", "B0", "the slope that the slope test holds the data against", "1"},
     {"picture", "FILE", "write the scatter plot with both lines; .png, .svg or .pdf", ""},
     {"scale", "K", "a PNG K times larger, 1 to 8", "1"}}};
}  // namespace

int RunRma(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1) return Refuse(kSpec, "give exactly one table FILE");
    const bool report = arguments->Has("report");
    exitCode = RefuseWithout(kSpec, *arguments, {"level", "test-slope"}, report, "--report");
    if (exitCode != 0) return exitCode;
    std::optional<PictureRequest> picture = ReadPictureOption(*arguments, "picture", exitCode);
    if (exitCode != 0) return exitCode;
    exitCode = ReadPictureScale(kSpec, *arguments, "--picture", ScaleLimit::OneToEight, {&picture});
    if (exitCode != 0) return exitCode;
    OptionValues values(*arguments);
    regression::RmaInput input;
    input.xColumn = values.Integer("x");
    input.yColumn = values.Integer("y");
    input.logX = arguments->Has("log-x");
    input.logY = arguments->Has("log-y");
    regression::RmaReportOptions options;
    options.testSlope = values.Double("test-slope");
    if (values.failed()) return values.Report();
    const auto level = regression::ReadConfidenceLevel(arguments->Value("level"), "--level");
    if (!level) return Fail(level.error());
    options.level = *level;

    const std::string& tableFile = arguments->positionals().front();
    const auto table = regression::LoadPointTable(tableFile);
    if (!table) return Fail(table.error());
    const auto pairs = regression::SelectPairs(*table, input);
    if (!pairs) return Fail(pairs.error());
    const auto fit = regression::FitReducedMajorAxis(*table, input);
    if (!fit && !report) return Fail(fit.error());
    // A fit that failed leaves the fields of a fresh window empty; the report says what it can.
    const regression::RmaTexts texts =
        fit ? regression::FormatRmaFit(*fit) : regression::RmaTexts{};
    PrintField("columns", numtext::NumberToText(static_cast<std::int16_t>(table->columnCount)));
    PrintField("a", texts.a);
    PrintField("b", texts.b);
    PrintField("r", texts.r);
    const regression::RmaStatistics statistics =
        regression::ComputeRmaStatistics(*pairs, input, options);
    if (report) {
        for (const regression::ReportLine& line : regression::RmaReportLines(statistics)) {
            PrintField(line.name, line.value);
        }
    }
    if (!fit) return Fail(fit.error());
    if (picture) {
        const picture::Drawing plot = regression::RmaPicture(statistics, input);
        if (const int status = WritePicture(*picture, plot, {tableFile})) return status;
    }
    return 0;
}

}  // namespace cli
