/*
 * Runs the series command: it reads a campaign file and its specimens, reduces each specimen and
 * prints its fields and then each group's, and writes the optional summary, statistics and
 * envelopes CSV files and the PDF report. Every input, derived plot file and output is checked by
 * an OutputPlan before reduction starts. A campaign or specimen list that cannot be read gives
 * exit status 2; a failed specimen or output gives a non-zero status while the rest goes on.
 */
#include <filesystem>
#include <optional>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "app/cli/progress_line.h"
#include "campaign/campaign.h"
#include "campaign/campaign_outputs.h"
#include "campaign/campaign_report.h"
#include "numtext/whole_file.h"

namespace cli {

namespace {

struct CsvOutput {
    const char* option;
    const char* what;  // as messages call the file
    std::string (*text)(const campaign::Campaign&);
};

// Each CSV option, the name messages give its file, and the function that makes its text; both
// output loops below go through this table.
const CsvOutput kOutputs[] = {
    {"summary", "summary file", campaign::SummaryCsv},
    {"statistics", "statistics file", campaign::StatisticsCsv},
    {"envelopes", "envelopes file", campaign::EnvelopesCsv},
};

// The page size of --page: a4 or letter.
std::optional<picture::PageSize> PageSizeNamed(const std::string& name) {
    if (name == "a4") return picture::PageSize::A4;
    if (name == "letter") return picture::PageSize::Letter;
    return std::nullopt;
}

}  // namespace

int RunSeries(const CommandSpec& spec, const Arguments& arguments) {
    if (arguments.positionals().size() != 1) {
        return Refuse(spec, "give one campaign file");
    }
    const bool report = arguments.Has("report");
    if (const int refused = RefuseWithout(spec, arguments, {"title", "page"}, report, "--report")) {
        return refused;
    }
    const auto pageSize = PageSizeNamed(arguments.Value("page"));
    if (!pageSize) {
        return Refuse(spec, "--page: \"" + arguments.Value("page") + "\" is not a4 or letter");
    }
    const std::string path = arguments.positionals().front();
    const auto table = campaign::ReadCampaignFile(path);
    if (!table) {
        // A campaign file that cannot be read gives exit status 2, as a refused command line does.
        Fail("tamsu-cli series: " + table.error());
        return 2;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    auto specimens = campaign::ReadSpecimens(*table, folder, ProfilesFolder());
    if (!specimens) {
        Fail("tamsu-cli series: " + path + ": " + specimens.error());
        return 2;
    }
    campaign::Campaign series{*table, std::move(*specimens), {}, {}};

    OutputPlan plan;
    plan.Input(path);
    // What the report must never replace, checked again as it is written.
    std::vector<std::string> inputs = {path};
    for (const campaign::Specimen& specimen : series.specimens) {
        if (specimen.path.empty()) continue;
        plan.Input(specimen.path);
        inputs.push_back(specimen.path);
        if (specimen.plotFile.empty()) continue;
        // Plot files are marked derived, so each must stay in its specimen's folder.
        plan.PlotFile(specimen.path, specimen.plotFile, true);
        inputs.push_back(specimen.plotFile);
    }
    for (const CsvOutput& output : kOutputs) {
        if (arguments.Has(output.option)) {
            plan.Output(std::string("--") + output.option, arguments.Value(output.option));
        }
    }
    if (report) plan.Output("--report", arguments.Value("report"), true);
    if (const int refused = plan.Check(spec, arguments.Has("force"))) return refused;
    // --report -: the PDF is standard output's only text, so the lines go to standard error.
    const bool reportToStream = report && plan.ToStream("--report");
    if (reportToStream) PrintResultsToStandardError();

    int status = 0;
    ProgressLine progress(spec.name, series.specimens.size(), "specimens reduced");
    campaign::ReduceCampaign(
        series,
        [&](std::size_t i) {
            // The progress line is taken away while a specimen's fields print and redrawn after,
            // so the two never share a terminal line.
            progress.Hide();
            NextResultSet();
            PrintFields(campaign::SpecimenTexts(series, i));
            progress.Show();
            // A specimen that was not reduced makes the exit status 1, while the others are still
            // reduced.
            if (!series.outcomes[i].reduced) status = 1;
        },
        std::ref(progress));
    // Hidden before the group results print, since the destructor would hide it only at return.
    progress.Hide();
    for (const campaign::Group& group : series.groups) {
        NextResultSet();
        PrintFields(campaign::GroupTexts(group));
    }

    for (const CsvOutput& output : kOutputs) {
        if (!arguments.Has(output.option)) continue;
        const std::string text = output.text(series);
        const numtext::Status written =
            numtext::WriteWholeFile(arguments.Value(output.option), output.what, text);
        // A failed write records Fail's status, and the remaining files are still written.
        if (!written) status = Fail(written.error());
    }
    if (report) {
        campaign::ReportSettings settings;
        settings.title = arguments.Value("title");
        settings.campaignPath = path;
        settings.date = campaign::TodayText();
        settings.pageSize = *pageSize;
        const int written = WriteDocument("--report", campaign::ReportDocument(series, settings),
                                          arguments.Value("report"), inputs, reportToStream);
        // A failed report's status replaces any earlier one.
        if (written != 0) status = written;
    }
    return status;
}

}  // namespace cli
