/*
 * Runs the rma command on one table file: it reads and checks every option, plans the picture
 * output, loads the table, fits the reduced major axis and prints its fields, then the optional
 * report lines and picture. All option refusals come before the plan is checked, and the plan is
 * checked before the table is read, so a bad command line touches no file.
 */
#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "numtext/number_format.h"
#include "regression/reduced_major_axis.h"
#include "regression/rma_plot.h"
#include "regression/rma_report.h"

namespace cli {

int RunRma(const CommandSpec& spec, const Arguments& arguments) {
    if (arguments.positionals().size() != 1) return Refuse(spec, "give exactly one table FILE");
    const bool report = arguments.Has("report");
    PictureOptions pictures(spec, arguments);
    // --level and --test-slope are refused unless --report is given.
    pictures.RefuseWithout({"level", "test-slope"}, report, "--report");
    std::optional<PictureRequest> picture = pictures.Read("picture");
    pictures.ReadScale("--picture", ScaleLimit::OneToEight, {&picture});
    if (pictures.failed()) return pictures.exitCode();
    OptionValues values(arguments);
    regression::RmaInput input;
    input.xColumn = values.Integer("x");
    input.yColumn = values.Integer("y");
    input.logX = arguments.Has("log-x");
    input.logY = arguments.Has("log-y");
    regression::RmaReportOptions options;
    options.testSlope = values.Double("test-slope");
    if (values.failed()) return values.Report();
    const auto level = regression::ReadConfidenceLevel(arguments.Value("level"), "--level");
    if (!level) return Fail(level.error());
    options.level = *level;

    const std::string& tableFile = arguments.positionals().front();
    OutputPlan plan;
    plan.Input(tableFile);
    if (picture) plan.Output(picture->option, picture->path);
    if (const int refused = plan.Check(spec, false)) return refused;
    const auto table = regression::LoadPointTable(tableFile);
    if (!table) return Fail(table.error());
    if (!table->passedOverNote.empty()) std::cerr << table->passedOverNote << '\n';
    const auto pairs = regression::SelectPairs(*table, input);
    if (!pairs) return Fail(pairs.error());
    const auto fit = regression::FitReducedMajorAxis(*table, input);
    // With --report a failed fit goes on so the statistics can still be printed; the failure is
    // returned after them.
    if (!fit && !report) return Fail(fit.error());
    // A fit that failed leaves the fields of a fresh window empty; the report says what it can.
    const regression::RmaTexts texts =
        fit ? regression::FormatRmaFit(*fit) : regression::RmaTexts{};
    PrintField("columns", numtext::NumberToText(static_cast<std::int16_t>(table->columnCount)));
    PrintField("a", texts.a, fit ? std::optional<double>(fit->a) : std::nullopt);
    PrintField("b", texts.b, fit ? std::optional<double>(fit->b) : std::nullopt);
    PrintField("r", texts.r, fit ? std::optional<double>(fit->r) : std::nullopt);
    const regression::RmaStatistics statistics =
        regression::ComputeRmaStatistics(*pairs, input, options);
    if (report) {
        for (const regression::ReportLine& line : regression::RmaReportLines(statistics)) {
            PrintField(line.name, line.value, line.number);
        }
    }
    // The failed fit's exit status is returned after the report, and no picture is written.
    if (!fit) return Fail(fit.error());
    if (picture) {
        const picture::Drawing plot = regression::RmaPicture(statistics, input);
        // The table file is passed as an input that the picture must never replace.
        if (const int status = WritePicture(*picture, plot, {tableFile})) return status;
    }
    return 0;
}

}  // namespace cli
