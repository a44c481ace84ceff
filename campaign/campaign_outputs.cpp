/*
 * Turns a reduced campaign into its outputs: three CSV texts built row by row through
 * numtext::CsvText, and lists of NamedText for one specimen or one group. The summary and the
 * specimen texts find a specimen's outcome in campaign.outcomes by its position and check that
 * position first, so every table row still gets a row when there are fewer outcomes. Each name
 * array here is paired, position by position, with a column array: the name is what is printed,
 * and the column is the key under which outcome->value finds the full number. The two arrays of a
 * pair must keep the same order and length.
 */
#include "campaign/campaign_outputs.h"

#include "envelope/envelope_fit.h"
#include "labtest/series_summary.h"
#include "numtext/csv_text.h"
#include "numtext/number_format.h"

namespace campaign {

namespace {

// The five result names of the uniaxial command, in the order of run.results. SpecimenTexts
// indexes them with every i below run.results.size().
const char* const kUniaxialNames[] = {"ucs", "young", "poisson", "critical-compressive",
                                      "critical-tensile"};
// These differ from the uniaxial names only in the first and the last entry; the middle three name
// the same quantities.
const char* const kTriaxialNames[] = {"peak-strength", "young", "poisson", "critical-compressive",
                                      "critical-extensile"};
// The names of run.moreResults, in its order, also handed out by MoreNames().
const char* const kMoreNames[] = {"e-tangent-50", "poisson-tangent-50", "e-secant-50",
                                  "crack-damage-stress", "crack-damage-ratio"};
// The summary's columns of the values that the printed results show, in their order.
const char* const kUniaxialColumns[] = {"ucs_mpa", "young_gpa", "poisson",
                                        "critical_compressive_pct", "critical_tensile_pct"};
// Lines up with kTriaxialNames: peak-strength is looked up as peak_axial_stress_mpa.
const char* const kTriaxialColumns[] = {"peak_axial_stress_mpa", "young_gpa", "poisson",
                                        "critical_compressive_pct", "critical_extensile_pct"};
// Lines up with kMoreNames, for the loading branch's full numbers.
const char* const kMoreColumns[] = {"e_tangent_50_gpa", "poisson_tangent_50", "e_secant_50_gpa",
                                    "crack_damage_mpa", "crack_damage_ratio"};

// Both sides go through ColumnKey, so case, blanks, hyphens and underscores in the header do not
// matter. The options of both kinds are checked whatever test a row names, so a column that is a
// setting of either kind is never an identity column.
bool IsSetting(const std::string& header) {
    const std::string key = ColumnKey(header);
    for (TestKind kind : {TestKind::Uniaxial, TestKind::Triaxial}) {
        for (const TestOption& option : TestOptions(kind)) {
            if (ColumnKey(option.name) == key) return true;
        }
    }
    return false;
}

// An absent value becomes an empty cell. A present one is written with ShortestText, which gives
// the statistics file its full-precision numbers.
std::string Optional(const std::optional<double>& value) {
    return value ? labtest::ShortestText(*value) : std::string();
}

}  // namespace

// Any kind other than Uniaxial gets the triaxial names.
std::span<const char* const> ResultNames(TestKind kind) {
    if (kind == TestKind::Uniaxial) return kUniaxialNames;
    return kTriaxialNames;
}

std::span<const char* const> MoreNames() { return kMoreNames; }

// Indexes into table.header, in header order. The `test` column is matched by key, so "Test" or "
// TEST " is dropped as well.
std::vector<std::size_t> IdentityColumns(const CampaignTable& table) {
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        if (ColumnKey(table.header[c]) != "test" && !IsSetting(table.header[c])) {
            columns.push_back(c);
        }
    }
    return columns;
}

// The header keeps the campaign's own header texts as written, not their keys, followed by test,
// message and every ResultColumns() name.
std::string SummaryCsv(const Campaign& campaign) {
    const CampaignTable& table = campaign.table;
    const std::vector<std::size_t> identity = IdentityColumns(table);
    std::vector<std::string> header;
    for (std::size_t c : identity) header.push_back(table.header[c]);
    header.insert(header.end(), {"test", "message"});
    for (const std::string& column : ResultColumns()) header.push_back(column);
    numtext::CsvText csv;
    csv.Row(header);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        std::vector<std::string> cells;
        const auto& given = table.rows[row].cells;
        // A row shorter than the header gets empty cells, so every CSV row has as many cells as
        // the CSV header.
        for (std::size_t c : identity) cells.push_back(c < given.size() ? given[c] : "");
        cells.push_back(row < campaign.specimens.size() ? campaign.specimens[row].test : "");
        // Only a finished outcome counts. A row not yet run keeps its identity and test and leaves
        // message and results empty.
        const SpecimenOutcome* outcome =
            row < campaign.outcomes.size() && campaign.outcomes[row].done ? &campaign.outcomes[row]
                                                                          : nullptr;
        // A reduced row's message is empty, as in the summaries of the test commands.
        cells.push_back(outcome && !outcome->reduced ? outcome->message : "");
        for (std::size_t c = 0; c < ResultColumns().size(); ++c) {
            // A reduced outcome's cells are read by their position in ResultColumns(), so they
            // must be at least that long.
            cells.push_back(outcome && outcome->reduced ? outcome->cells[c] : "");
        }
        csv.Row(cells);
    }
    return csv.text();
}

// Every group in campaign.groups is written, the all-rock-types group included. Each statistic
// becomes one row, and n is written as an integer.
std::string StatisticsCsv(const Campaign& campaign) {
    const std::vector<std::string> header = {"rock_type", "quantity", "n",   "mean",
                                             "sd",        "cov",      "min", "max"};
    numtext::CsvText csv;
    csv.Row(header);
    for (const Group& group : campaign.groups) {
        for (const Statistic& s : group.statistics) {
            const std::vector<std::string> cells = {
                group.rockType, s.quantity,      std::to_string(s.n), Optional(s.mean),
                Optional(s.sd), Optional(s.cov), Optional(s.min),     Optional(s.max)};
            csv.Row(cells);
        }
    }
    return csv.text();
}

// The header names come from ResultTexts of an empty fit, and each row's values come from the same
// function. The two line up only while ResultTexts gives the same names in the same order for any
// fit.
std::string EnvelopesCsv(const Campaign& campaign) {
    std::vector<std::string> header = {"rock_type"};
    for (const auto& result : envelope::ResultTexts({}, envelope::TextStyle::Cli)) {
        header.push_back(result.name);
    }
    header.push_back("message");
    numtext::CsvText csv;
    csv.Row(header);
    for (const Group& group : campaign.groups) {
        // Envelopes are per rock type, so the group over all rock types is left out.
        if (group.rockType == kAllRockTypes) continue;
        std::vector<std::string> cells = {group.rockType};
        envelope::EnvelopeFit fit;
        fit.tests = group.tests.size();
        for (const auto& result :
             envelope::ResultTexts(group.envelope.value_or(fit), envelope::TextStyle::Cli)) {
            cells.push_back(result.text);
        }
        cells.push_back(group.envelopeMessage);
        csv.Row(cells);
    }
    return csv.text();
}

// at() throws std::out_of_range for an index past the specimens. A missing outcome is handled like
// an unfinished one.
std::vector<NamedText> SpecimenTexts(const Campaign& campaign, std::size_t index) {
    const Specimen& specimen = campaign.specimens.at(index);
    std::vector<NamedText> texts = {{"specimen", specimen.id}, {"test", specimen.test}};
    const SpecimenOutcome* outcome =
        index < campaign.outcomes.size() ? &campaign.outcomes[index] : nullptr;
    // A specimen not yet run gives specimen, test and an empty message only.
    if (!outcome || !outcome->done) {
        texts.push_back({"message", ""});
        return texts;
    }
    const labtest::TestRunOutcome& run = outcome->run;
    if (run.resultsReady) {
        const auto names = ResultNames(specimen.settings.kind);
        const auto* columns =
            specimen.settings.kind == TestKind::Uniaxial ? kUniaxialColumns : kTriaxialColumns;
        for (std::size_t i = 0; i < run.results.size(); ++i) {
            texts.push_back({names[i], run.results[i], outcome->value(columns[i])});
        }
    }
    texts.push_back({"message", outcome->message});
    // Without results there are no loading-branch or derived values, so the list ends after
    // message.
    if (!run.resultsReady) return texts;
    for (std::size_t i = 0; i < run.moreResults.size(); ++i) {
        texts.push_back({kMoreNames[i], run.moreResults[i], outcome->value(kMoreColumns[i])});
    }
    texts.push_back({"more-message", run.more.message});
    // density-g-cm3 and ucs50-mpa are always listed once results are ready. When the value is
    // absent, the text is empty and the number is nullopt.
    const auto density = outcome->value("density_g_cm3");
    const auto ucs50 = outcome->value("ucs50_mpa");
    texts.push_back(
        {"density-g-cm3", density ? numtext::FormatNumber(*density, "####0.000") : "", density});
    texts.push_back({"ucs50-mpa", ucs50 ? numtext::FormatNumber(*ucs50, "####0.00") : "", ucs50});
    return texts;
}

// Used by GroupTexts and by the report's statistics table, so both print the same digits. An
// absent sd or cov becomes an empty string.
std::array<std::string, 6> StatisticTexts(const Statistic& s) {
    const auto text6 = [](const std::optional<double>& value) {
        return value ? envelope::Text6g(*value) : std::string();
    };
    return {std::to_string(s.n), text6(s.mean), text6(s.sd),
            text6(s.cov),        text6(s.min),  text6(s.max)};
}

// The names are the quantity plus a suffix, e.g. quantity ucs_mpa gives ucs_mpa-n, ucs_mpa-mean,
// …, ucs_mpa-max. Even n is also given as a number.
std::vector<NamedText> GroupTexts(const Group& group) {
    std::vector<NamedText> texts = {{"rock-type", group.rockType},
                                    {"members", std::to_string(group.members.size())}};
    for (const Statistic& s : group.statistics) {
        const auto values = StatisticTexts(s);
        const char* const suffixes[] = {"-n", "-mean", "-sd", "-cov", "-min", "-max"};
        const std::optional<double> numbers[] = {
            static_cast<double>(s.n), s.mean, s.sd, s.cov, s.min, s.max};
        for (std::size_t k = 0; k < values.size(); ++k) {
            texts.push_back({s.quantity + suffixes[k], values[k], numbers[k]});
        }
    }
    // A group without an envelope goes from its statistics straight to envelope-message.
    if (group.envelope) {
        for (const auto& result :
             envelope::ResultTexts(*group.envelope, envelope::TextStyle::Cli)) {
            texts.push_back({result.name, result.text, result.number});
        }
    }
    texts.push_back({"envelope-message", group.envelopeMessage});
    return texts;
}

}  // namespace campaign
