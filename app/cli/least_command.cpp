/*
 * Runs the least-squares tool on one data file and prints x1…, err1… and the message, then, when
 * the fit has results, the report lines, a residuals CSV and a residual picture as asked. Every
 * option and the output plan are checked before the tool runs. The tool is asked for statistics at
 * the confidence level only when a report, residuals or a picture needs them.
 */
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "numtext/whole_file.h"
#include "regression/least_tool.h"
#include "regression/residual_plot.h"

namespace cli {

namespace {

// The residuals as a whole file or none at all.
int WriteResiduals(const std::string& path, const std::string& csv) {
    // Failure messages are prefixed with --residuals so they name the option.
    const numtext::Status written = numtext::WriteWholeFile(path, "residuals file", csv);
    if (!written) return Fail("--residuals: " + written.error());
    return 0;
}

}  // namespace

int RunLeast(const CommandSpec& spec, const Arguments& arguments) {
    if (arguments.positionals().size() != 1) return Refuse(spec, "give exactly one data FILE");
    const bool report = arguments.Has("report");
    PictureOptions pictures(spec, arguments);
    // --level is refused without --report; the refusal and any picture errors come back through
    // failed().
    pictures.RefuseWithout({"level"}, report, "--report");
    std::optional<PictureRequest> picture = pictures.Read("picture");
    pictures.ReadScale("--picture", ScaleLimit::OneToEight, {&picture});
    if (pictures.failed()) return pictures.exitCode();
    // The level is parsed even when no statistics are wanted, so a bad --level always fails.
    const auto level = regression::ReadConfidenceLevel(arguments.Value("level"), "--level");
    if (!level) return Fail(level.error());
    const bool residuals = arguments.Has("residuals");

    const std::string& dataFile = arguments.positionals().front();
    OutputPlan plan;
    plan.Input(dataFile);
    if (residuals) plan.Output("--residuals", arguments.Value("residuals"));
    if (picture) plan.Output(picture->option, picture->path);
    if (const int refused = plan.Check(spec, false)) return refused;
    const regression::Notation notation =
        arguments.Has("fixed") ? regression::Notation::Fixed : regression::Notation::Exponential;
    // Example: --residuals alone sets this, so the tool gets the level even without --report.
    const bool statisticsWanted = report || residuals || picture;
    const auto output = regression::RunLeastSquaresTool(
        dataFile, notation, statisticsWanted ? std::optional<double>(*level) : std::nullopt);
    // A file that cannot be read fails before any field is printed.
    if (output.fileProblem) return Fail(output.message);
    // A solver message without results: the fields of a fresh window stay empty.
    for (std::size_t j = 0; j < output.x.size(); ++j) {
        // Field names count from one: j = 0 prints x1.
        PrintField("x" + std::to_string(j + 1), output.x[j], output.xNumber[j]);
    }
    for (std::size_t j = 0; j < output.err.size(); ++j) {
        PrintField("err" + std::to_string(j + 1), output.err[j], output.errNumber[j]);
    }
    PrintField("message", output.message);
    // A fit without results exits 1 even when nothing was to be written; the no-file message
    // appears only when an output was asked for.
    if (!output.hasResults) {
        if (residuals || picture) Fail("the fit has no results: no file was written");
        return 1;
    }
    // No statistics means none were asked for, so the printed fields are the whole result.
    if (!output.statistics) return 0;
    const regression::LeastStatistics& statistics = *output.statistics;
    if (report) {
        for (const regression::ReportLine& line : regression::LeastReportLines(statistics)) {
            PrintField(line.name, line.value, line.number);
        }
    }
    if (residuals) {
        const std::string csv = regression::ResidualsCsv(statistics);
        // A nonzero status from writing the residuals returns before the picture is drawn.
        if (const int status = WriteResiduals(arguments.Value("residuals"), csv)) {
            return status;
        }
    }
    if (picture) {
        const picture::Drawing plot =
            regression::ResidualPicture(statistics.fitted, statistics.residuals);
        if (const int status = WritePicture(*picture, plot, {dataFile})) return status;
    }
    return 0;
}

}  // namespace cli
