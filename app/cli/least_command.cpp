#include <QSaveFile>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/picture_output.h"
#include "numtext/same_file.h"
#include "regression/least_tool.h"
#include "regression/residual_plot.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "least",
    "Unweighted least squares B = AX with standard errors on a data file (NLINE and NCOL,\n"
    "then NLINE rows of NCOL values of A and one of B). Prints x1 ... x6, err1 ... err6 and\n"
    "message as the window least1 shows them; --fixed for the \"Fixed\" notation. --report\n"
    "adds the report of the fit: R2, F, and the t value, p value and confidence interval of\n"
    "each unknown, with six significant digits, \"-\" where a value cannot be computed.",
    "FILE",
    {{"fixed", "", "fixed notation ####0.00000 instead of 0.000e+00", ""},
     {"report", "", "also print the report of the fit", ""},
     {"level", "L", "confidence level of the report's intervals, between 0 and 1", "0.95"},
     {"residuals", "FILE.csv", "write k, fitted, residual and standardised residual", ""},
     {"picture", "FILE", "write the residual plot; .png, .svg or .pdf", ""},
     {"scale", "K", "a PNG K times larger, 1 to 8", "1"}}};

// The residuals as a whole file or none at all, never over the data file.
int WriteResiduals(const std::string& path, const std::string& dataFile, const std::string& csv) {
    if (numtext::NameTheSameFile(dataFile, path)) {
        return Fail("--residuals: \"" + path + "\" is the data file; nothing was written");
    }
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(csv.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), size) != size ||
        !file.commit()) {
        return Fail("--residuals: \"" + path +
                    "\" was not written: " + file.errorString().toStdString());
    }
    return 0;
}

}  // namespace

int RunLeast(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1) return Refuse(kSpec, "give exactly one data FILE");
    const bool report = arguments->Has("report");
    if ((exitCode = RefuseWithout(kSpec, *arguments, {"level"}, report, "--report")) != 0) {
        return exitCode;
    }
    std::optional<PictureRequest> picture = ReadPictureOption(*arguments, "picture", exitCode);
    if (exitCode != 0) return exitCode;
    exitCode = ReadPictureScale(kSpec, *arguments, "--picture", ScaleLimit::OneToEight, {&picture});
    if (exitCode != 0) return exitCode;
    const auto level = regression::ReadConfidenceLevel(arguments->Value("level"), "--level");
    if (!level) return Fail(level.error());
    const bool residuals = arguments->Has("residuals");

    const std::string& dataFile = arguments->positionals().front();
    const regression::Notation notation =
        arguments->Has("fixed") ? regression::Notation::Fixed : regression::Notation::Exponential;
    const bool statisticsWanted = report || residuals || picture;
    const auto output = regression::RunLeastSquaresTool(
        dataFile, notation, statisticsWanted ? std::optional<double>(*level) : std::nullopt);
    if (output.fileProblem) return Fail(output.message);
    // A solver message without results: the fields of a fresh window stay empty.
    for (std::size_t j = 0; j < output.x.size(); ++j) {
        PrintField("x" + std::to_string(j + 1), output.x[j]);
    }
    for (std::size_t j = 0; j < output.err.size(); ++j) {
        PrintField("err" + std::to_string(j + 1), output.err[j]);
    }
    PrintField("message", output.message);
    if (!output.hasResults) {
        if (residuals || picture) Fail("the fit has no results: no file was written");
        return 1;
    }
    if (!output.statistics) return 0;
    const regression::LeastStatistics& statistics = *output.statistics;
    if (report) {
        for (const regression::ReportLine& line : regression::LeastReportLines(statistics)) {
            PrintField(line.name, line.value);
        }
    }
    if (residuals) {
        const std::string csv = regression::ResidualsCsv(statistics);
        if (const int status = WriteResiduals(arguments->Value("residuals"), dataFile, csv)) {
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
