/*
 * Supplies the parts that tamsu-cli's series commands share. ReadLabSeriesOptions checks the
 * inputs, the picture, fit-range, plot-file and summary options and an OutputPlan, and gives back
 * LabSeriesOptionValues. RunLabSeries then asks the command's readRun for a LabRun and hands both
 * to RunSeries. RunSeries runs each input through labtest::RunInOrder into its own slot, prints
 * each outcome and collects summary rows in index order, then writes the summary CSV and, for a
 * single input, the curves picture. The profile helpers give a per-input profile callback, print a
 * guessed profile, and find the folder of saved profiles.
 */
#include "app/cli/lab_series.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "app/cli/progress_line.h"
#include "labtest/curves_picture.h"
#include "labtest/delimited_file.h"
#include "labtest/parallel_runs.h"
#include "labtest/plot_file.h"
#include "labtest/raw_file.h"
#include "labtest/record_layout.h"
#include "labtest/series_summary.h"
#include "numtext/mapped_file.h"
#include "numtext/whole_file.h"

namespace cli {

namespace {

// The series options once checked; inputs and plotFiles are parallel, one plot file per input.
struct LabSeriesOptionValues {
    std::vector<std::string> inputs;
    std::vector<std::string> plotFiles;  // --output, or named as "..." names them
    labtest::FitRange fitRange;
    bool more = false;
    std::optional<std::string> summary;
    // Set from the plan's ToStream("--summary") after Check succeeds.
    bool summaryToStream = false;  // --summary -: the CSV is standard output's only text
    std::optional<PictureRequest> curves;
};

// Labels for the --more results, indexed by position in outcome.moreResults and in
// MoreResultValues.
constexpr const char* kMoreNames[] = {"e-tangent-50", "poisson-tangent-50", "e-secant-50",
                                      "crack-damage-stress", "crack-damage-ratio"};

// Opens a result set for one input; the file line appears when the command asks for it or several
// inputs run, and the --more block only when results exist.
void PrintOutcome(const LabOutput& output, const LabSeriesOptionValues& options, std::size_t input,
                  const labtest::TestRunOutcome& outcome) {
    NextResultSet();
    if (output.fileLineForOne || options.inputs.size() > 1) {
        PrintField("file", options.inputs[input]);
    }
    // Without results the fields of the window keep what they held; nothing is printed.
    if (outcome.resultsReady) {
        for (std::size_t i = 0; i < outcome.results.size(); ++i) {
            // resultNames, results and resultValues are indexed together.
            PrintField(output.resultNames[i], outcome.results[i], outcome.resultValues[i]);
        }
    }
    PrintField("message", outcome.message);
    if (options.more && outcome.resultsReady) {
        const auto values = labtest::MoreResultValues(outcome.more);
        for (std::size_t i = 0; i < outcome.moreResults.size(); ++i) {
            PrintField(kMoreNames[i], outcome.moreResults[i], values[i]);
        }
        PrintField("more-message", outcome.more.message);
    }
}

// Reads the shared options. Returns nothing with the exit status in `exitCode` after a refusal.
std::optional<LabSeriesOptionValues> ReadLabSeriesOptions(const CommandSpec& spec,
                                                          const Arguments& arguments,
                                                          int& exitCode) {
    LabSeriesOptionValues values;
    values.inputs = arguments.positionals();
    const std::string inputName = InputName(spec);
    const bool single = values.inputs.size() == 1;
    if (values.inputs.empty()) {
        exitCode = Refuse(spec, "give at least one " + inputName + " file");
        return std::nullopt;
    }
    // --output names one plot file, so it fits a single input only.
    if (arguments.Has("output") && !single) {
        exitCode = Refuse(spec, "--output is allowed only with a single " + inputName + " file");
        return std::nullopt;
    }
    // --picture, the name every drawing subcommand takes, is another name of --curves.
    PictureOptions pictures(spec, arguments);
    // Both options are read, so each is checked, before they are compared; a refusal is held in
    // pictures until exitCode() is read below.
    const auto curves = pictures.Read("curves");
    const auto picture = pictures.Read("picture");
    if (curves && picture) pictures.Refuse("give --curves or --picture, not both");
    // When both were given, --curves is kept, though the refusal already fails the command.
    values.curves = curves ? curves : picture;
    if (values.curves && !single) {
        pictures.Refuse(values.curves->option + " is allowed only with a single " + inputName +
                        " file");
    }
    pictures.ReadScale("--curves", ScaleLimit::OneToEight, {&values.curves});
    // exitCode is assigned even when zero; any nonzero value ends the reading.
    if ((exitCode = pictures.exitCode()) != 0) return std::nullopt;

    const auto range = labtest::ReadFitRange(arguments.Value("fit-range"), "--fit-range");
    if (!range) {
        exitCode = Fail(range.error());
        return std::nullopt;
    }
    values.fitRange = *range;
    values.more = arguments.Has("more");
    for (const std::string& input : values.inputs) {
        // With one input and --output that name is used; otherwise PlotFileNameFor derives each
        // name from its input.
        values.plotFiles.push_back(single && arguments.Has("output")
                                       ? arguments.Value("output")
                                       : labtest::PlotFileNameFor(input));
    }
    if (arguments.Has("summary")) values.summary = arguments.Value("summary");

    OutputPlan plan;
    // A --profile ending in .json is a file the command reads, so the plan counts it among the
    // inputs.
    if (const std::string profile = arguments.Value("profile"); profile.ends_with(".json")) {
        plan.Input(profile);
    }
    for (std::size_t i = 0; i < values.inputs.size(); ++i) {
        plan.Input(values.inputs[i]);
        // The last argument is true when the plot file's name was derived rather than given by
        // --output.
        plan.PlotFile(values.inputs[i], values.plotFiles[i], !arguments.Has("output"));
    }
    if (values.summary) plan.Output("--summary", *values.summary, true);
    if (values.curves) plan.Output(values.curves->option, values.curves->path);
    if ((exitCode = plan.Check(spec, arguments.Has("force"))) != 0) return std::nullopt;
    // Only after Check succeeds is it known whether --summary goes to standard output.
    values.summaryToStream = plan.ToStream("--summary");
    return values;
}

int RunSeries(const CommandSpec& spec, const LabSeriesOptionValues& options,
              const LabOutput& output, const LabRun& run) {
    const std::size_t count = options.inputs.size();
    // Sized up front so the worker for index i writes only its own slot.
    std::vector<labtest::TestRunOutcome> outcomes(count);
    std::vector<labtest::SummaryRow> rows;
    int status = 0;
    ProgressLine progress(spec.name, count, "files reduced");
    // With the summary on standard output the result lines go to standard error, leaving the CSV
    // as the only text there.
    if (options.summaryToStream) PrintResultsToStandardError();
    labtest::RunInOrder(
        count, [&](std::size_t i) { outcomes[i] = run(options.inputs[i], options.plotFiles[i]); },
        [&](std::size_t i) {
            labtest::TestRunOutcome& outcome = outcomes[i];
            // The progress line is hidden around each file's lines so the two never interleave.
            progress.Hide();
            PrintOutcome(output, options, i, outcome);
            progress.Show();
            // A file whose plot was not written makes the exit status 1, while the other files
            // still run.
            if (!outcome.plotWritten) status = 1;
            // A failed row holds its message and no numbers.
            rows.push_back(
                {options.inputs[i], outcome.plotWritten ? "" : outcome.message,
                 outcome.plotWritten ? outcome.summaryCells : std::vector<std::string>{}});
            // Only a single file's curves are drawn; the others need not be kept.
            if (count > 1) outcome = {};
        },
        std::ref(progress));

    if (options.summary) {
        const numtext::CsvText csv = labtest::SummaryCsv(output.summaryColumns, rows);
        if (options.summaryToStream) {
            // The result output is finished before the CSV is written to standard output.
            FinishOutput();
            std::cout << csv.text() << std::flush;
        } else if (const numtext::Status written =
                       numtext::WriteWholeFile(*options.summary, "summary file", csv.text());
                   !written) {
            status = Fail(written.error());
        }
        // The warning goes to standard error wherever the CSV was written.
        if (csv.replacedBytes()) {
            std::cerr << "tamsu-cli " << spec.name
                      << ": --summary: a file name or message was not UTF-8; its bytes that are "
                         "not were written as U+FFFD\n";
        }
    }
    // front() is the single input, since --curves is refused for several; no curves are drawn
    // without results.
    if (options.curves && outcomes.front().resultsReady) {
        // The list joins every input with every plot file and goes to WritePicture with the
        // drawing.
        std::vector<std::string> keep = options.inputs;
        keep.insert(keep.end(), options.plotFiles.begin(), options.plotFiles.end());
        const labtest::TestRunOutcome& outcome = outcomes.front();
        if (WritePicture(*options.curves, labtest::CurvesPicture(outcome.curve, outcome.more),
                         keep) != 0) {
            status = 1;
        }
    }
    return status;
}

}  // namespace

int RunLabSeries(const CommandSpec& spec, const Arguments& arguments, const LabOutput& output,
                 const LabRunReader& readRun) {
    int exitCode = 0;
    const auto options = ReadLabSeriesOptions(spec, arguments, exitCode);
    if (!options) return exitCode;
    OptionValues values(arguments);
    const auto run = readRun(values, options->fitRange);
    // A bad number kept in values is reported before the run's own failure is looked at.
    if (values.failed()) return values.Report();
    if (!run) return Fail(run.error());
    return RunSeries(spec, *options, output, *run);
}

// Names the application tamsu when unnamed or named tamsu-cli, so AppDataLocation gives the same
// data folder the windows use; the result is that folder plus "/profiles". It changes the
// process-wide names as a side effect.
std::string ProfilesFolder() {
    if (QCoreApplication::organizationName().isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("tamsu"));
    }
    if (QCoreApplication::applicationName().isEmpty() ||
        QCoreApplication::applicationName() == QStringLiteral("tamsu-cli")) {
        QCoreApplication::setApplicationName(QStringLiteral("tamsu"));
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() +
           "/profiles";
}

// Only the message is set; every other field keeps the value a default TestRunOutcome has.
labtest::TestRunOutcome FailedRun(std::string message) {
    labtest::TestRunOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

// Each branch gives a callback that is called per input: a fixed profile for --columns or a named
// one, no profile when neither option is given, or a per-file guess for "auto".
numtext::Result<ProfileOfInput> ReadProfileOptions(const Arguments& arguments,
                                                   labtest::TestKind test) {
    using Profile = std::optional<labtest::ImportProfile>;
    if (arguments.Has("profile") && arguments.Has("columns")) {
        return numtext::Failure{"give --profile or --columns, not both"};
    }
    if (arguments.Has("columns")) {
        const auto profile = labtest::ProfileFromColumnsOption(arguments.Value("columns"), test);
        if (!profile) return numtext::Failure{profile.error()};
        // The profile is captured by copy, so the callback stays valid after this function
        // returns.
        return ProfileOfInput([profile = *profile](const std::string&) -> numtext::Result<Profile> {
            return Profile(profile);
        });
    }
    if (!arguments.Has("profile")) {
        return ProfileOfInput(
            [](const std::string&) -> numtext::Result<Profile> { return Profile(); });
    }
    const std::string text = arguments.Value("profile");
    if (text == "auto") {
        // Guessing is put off until each input is read, so every file is judged by its own header
        // row.
        return ProfileOfInput([test](const std::string& input) -> numtext::Result<Profile> {
            const auto guess = labtest::GuessProfileOfFile(input, test);
            if (!guess) return numtext::Failure{guess.error()};
            if (const numtext::Status complete =
                    labtest::CheckGuess(*guess, numtext::FileNameOf(input));
                !complete) {
                return numtext::Failure{complete.error()};
            }
            return Profile(guess->profile);
        });
    }
    const auto layout = labtest::ResolveLayout(text, test, ProfilesFolder());
    if (!layout) return numtext::Failure{"--profile: " + layout.error()};
    // A name that resolves only to a layout is refused and pointed at --layout.
    if (!layout->profile) {
        return numtext::Failure{"--profile: \"" + text + "\" is a layout; give it with --layout"};
    }
    return ProfileOfInput(
        [profile = *layout->profile](const std::string&) -> numtext::Result<Profile> {
            return Profile(profile);
        });
}

std::optional<int> PrintGuessedProfile(const Arguments& arguments, labtest::TestKind test) {
    if (!arguments.Has("guess-profile")) return std::nullopt;
    const std::string file = arguments.Value("guess-profile");
    const auto guess = labtest::GuessProfileOfFile(file, test);
    if (!guess) return Fail(guess.error());
    // The JSON is printed and flushed before the guess is checked, so an incomplete guess still
    // prints its profile before the failure message.
    std::fputs(labtest::ProfileToJson(guess->profile).c_str(), stdout);
    std::fflush(stdout);
    const numtext::Status complete = labtest::CheckGuess(*guess, numtext::FileNameOf(file));
    return complete ? 0 : Fail(complete.error());
}

}  // namespace cli
