#include <filesystem>
#include <optional>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "app/cli/output_plan.h"
#include "app/cli/progress_line.h"
#include "campaign/campaign.h"
#include "campaign/campaign_outputs.h"
#include "numtext/whole_file.h"

namespace cli {

namespace {

struct CsvOutput {
    const char* option;
    const char* what;  // as messages call the file
    std::string (*text)(const campaign::Campaign&);
};

const CsvOutput kOutputs[] = {
    {"summary", "summary file", campaign::SummaryCsv},
    {"statistics", "statistics file", campaign::StatisticsCsv},
    {"envelopes", "envelopes file", campaign::EnvelopesCsv},
};

}  // namespace

int RunSeries(const CommandSpec& spec, const Arguments& arguments) {
    if (arguments.positionals().size() != 1) {
        return Refuse(spec, "give one campaign file");
    }
    const std::string path = arguments.positionals().front();
    const auto table = campaign::ReadCampaignFile(path);
    if (!table) {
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
    for (const campaign::Specimen& specimen : series.specimens) {
        if (specimen.path.empty()) continue;
        plan.Input(specimen.path);
        if (!specimen.plotFile.empty()) plan.PlotFile(specimen.path, specimen.plotFile, true);
    }
    for (const CsvOutput& output : kOutputs) {
        if (arguments.Has(output.option)) {
            plan.Output(std::string("--") + output.option, arguments.Value(output.option));
        }
    }
    if (const int refused = plan.Check(spec, arguments.Has("force"))) return refused;

    int status = 0;
    ProgressLine progress(spec.name, series.specimens.size(), "specimens reduced");
    campaign::ReduceCampaign(
        series,
        [&](std::size_t i) {
            progress.Hide();
            NextResultSet();
            PrintFields(campaign::SpecimenTexts(series, i));
            progress.Show();
            if (!series.outcomes[i].reduced) status = 1;
        },
        std::ref(progress));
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
        if (!written) status = Fail(written.error());
    }
    return status;
}

}  // namespace cli
