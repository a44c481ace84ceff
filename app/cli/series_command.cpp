#include <filesystem>
#include <optional>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "app/cli/progress_line.h"
#include "campaign/campaign.h"
#include "campaign/campaign_outputs.h"
#include "labtest/plot_file.h"
#include "numtext/same_file.h"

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

// Why an output may not take its name: it is the campaign, a record or plot file, or another
// output; empty when it may.
std::string OutputClash(const Arguments& arguments, const CsvOutput& output,
                        const std::vector<std::string>& inputs) {
    const std::string name = arguments.Value(output.option);
    for (const std::string& input : inputs) {
        if (numtext::NameTheSameFile(input, name)) {
            return std::string("--") + output.option + ": \"" + name + "\" is " + input +
                   ", the campaign or one of its record or plot files: choose another name. "
                   "Nothing was read or written.";
        }
    }
    for (const CsvOutput& other : kOutputs) {
        if (&other == &output) break;
        if (arguments.Has(other.option) &&
            numtext::NameTheSameFile(arguments.Value(other.option), name)) {
            return std::string("--") + output.option + ": \"" + name + "\" is also --" +
                   other.option + ": choose another name. Nothing was read or written.";
        }
    }
    return {};
}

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

    std::vector<std::string> inputs = {path};
    for (const campaign::Specimen& specimen : series.specimens) {
        if (!specimen.path.empty()) inputs.push_back(specimen.path);
        if (!specimen.plotFile.empty()) inputs.push_back(specimen.plotFile);
    }
    for (const CsvOutput& output : kOutputs) {
        if (!arguments.Has(output.option)) continue;
        if (const std::string clash = OutputClash(arguments, output, inputs); !clash.empty()) {
            return Fail(clash);
        }
    }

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
            labtest::WriteWholeFile(arguments.Value(output.option), output.what,
                                    [&text](const labtest::PlotSink& sink) { sink(text); });
        if (!written) status = Fail(written.error());
    }
    return status;
}

}  // namespace cli
