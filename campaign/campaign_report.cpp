/*
 * Builds the paper report of a reduced campaign as a picture::Document: a summary with the
 * campaign file's identity and a table of all specimens, a statistics section per group, a page
 * for each reduced specimen, and a page for each group with an envelope, in that order. The texts
 * come from campaign_outputs (SpecimenTexts, StatisticTexts) and from the envelope tool's
 * ResultTexts, so the report prints the same digits as tamsu-cli and the CSV files. kLabels turns
 * those machine names into labels and units. The record files' hashes are computed in parallel
 * before the specimen pages are added one by one in specimen order.
 */
#include "campaign/campaign_report.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>

#include "campaign/campaign_outputs.h"
#include "envelope/envelope_picture.h"
#include "labtest/curves_picture.h"
#include "labtest/fit_range.h"
#include "labtest/parallel_runs.h"
#include "numtext/number_format.h"
#include "numtext/sha256.h"
#include "numtext/version.h"

namespace campaign {

namespace {

using picture::Paragraph;
using picture::Table;
using picture::TextRole;

// What a value is called on paper, and its unit.
struct Label {
    // Matched exactly, without ColumnKey, against a SpecimenTexts name, a statistic's quantity or
    // an envelope result name.
    const char* name;  // as tamsu-cli prints it, or the column of the campaign's CSV files
    // The text shown on paper, which may hold Greek letters and other non-ASCII UTF-8.
    const char* label;
    // Empty for a quantity without unit; WithUnit then drops the ", unit" part.
    const char* unit;
};

// Both the hyphenated printed names and the underscored column names are listed, because specimen
// pages look up the former and statistics tables the latter. Several names share a label, e.g.
// mc-r2 and hb-r2 are both "r²", and only the side of the envelope table tells them apart.
const Label kLabels[] = {
    // The specimen's texts.
    {"ucs", "UCS", "MPa"},
    {"peak-strength", "peak strength σ1", "MPa"},
    {"young", "E", "GPa"},
    {"poisson", "ν", ""},
    {"critical-compressive", "critical compressive strain", "%"},
    {"critical-tensile", "critical tensile strain", "%"},
    {"critical-extensile", "critical extensile strain", "%"},
    {"e-tangent-50", "E tangent at 50 %", "GPa"},
    {"poisson-tangent-50", "ν tangent at 50 %", ""},
    {"e-secant-50", "E secant at 50 %", "GPa"},
    {"crack-damage-stress", "crack-damage stress σcd", "MPa"},
    {"crack-damage-ratio", "σcd ÷ peak", ""},
    {"density-g-cm3", "density", "g/cm³"},
    {"ucs50-mpa", "UCS at 50 mm", "MPa"},
    // The statistics' quantities.
    {"ucs_mpa", "UCS", "MPa"},
    {"young_gpa", "E", "GPa"},
    {"critical_compressive_pct", "critical compressive strain", "%"},
    {"critical_tensile_pct", "critical tensile strain", "%"},
    {"critical_extensile_pct", "critical extensile strain", "%"},
    {"e_tangent_50_gpa", "E tangent at 50 %", "GPa"},
    {"poisson_tangent_50", "ν tangent at 50 %", ""},
    {"e_secant_50_gpa", "E secant at 50 %", "GPa"},
    {"crack_damage_mpa", "crack-damage stress σcd", "MPa"},
    {"crack_damage_ratio", "σcd ÷ peak", ""},
    {"confining_pressure_mpa", "confining pressure σ3", "MPa"},
    {"peak_axial_stress_mpa", "peak axial stress σ1", "MPa"},
    {"density_g_cm3", "density", "g/cm³"},
    {"ucs50_mpa", "UCS at 50 mm", "MPa"},
    // The envelopes' results.
    {"tests", "tests", ""},
    {"mc-intercept", "intercept a", "MPa"},
    {"mc-slope", "slope k", ""},
    {"mc-r2", "r²", ""},
    {"friction-angle", "friction angle φ", "°"},
    {"cohesion", "cohesion c", "MPa"},
    {"mc-tension-cutoff", "tension cut-off", "MPa"},
    {"hb-sigci", "σci", "MPa"},
    {"hb-mi", "mi", ""},
    {"hb-r2", "r²", ""},
    {"hb-mb", "mb", ""},
    {"hb-s", "s", ""},
    {"hb-a", "a", ""},
    {"hb-ucs-mass", "rock mass UCS σci·s^a", "MPa"},
    {"hb-tensile", "tensile strength σt", "MPa"},
    {"hb-cohesion", "equivalent cohesion c′", "MPa"},
    {"hb-friction-angle", "equivalent friction angle φ′", "°"},
};

// Holds strings, not pointers, because LabelOf's fallback returns the looked-up name itself.
struct Wording {
    std::string label;
    std::string unit;
};

// The label and unit of a name; a name without a label stands for itself, without a unit.
Wording LabelOf(const std::string& name) {
    // A linear search in which the first entry with an equal name wins.
    for (const Label& label : kLabels) {
        if (name == label.name) return {label.label, label.unit};
    }
    return {name, ""};
}

// "UCS, MPa", or the label alone for a quantity without a unit.
std::string WithUnit(const Wording& wording) {
    // For example, {"ν", ""} gives "ν" and {"E", "GPa"} gives "E, GPa".
    return wording.unit.empty() ? wording.label : wording.label + ", " + wording.unit;
}

// The SHA-256 of a file, or "-" and why there is none.
std::string HashText(const std::string& path) {
    // A failed hash gives "- (" and FileSha256's error text and ")", so the report still shows a
    // cell.
    const auto hash = numtext::FileSha256(path);
    return hash ? *hash : "- (" + hash.error() + ")";
}

// Only the last part of the path is shown, so directories do not appear in the report.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The specimen's texts by name, as tamsu-cli series prints them.
std::map<std::string, std::string> TextsByName(const Campaign& campaign, std::size_t specimen) {
    // Each name maps to its text; the full number is dropped.
    std::map<std::string, std::string> texts;
    for (const NamedText& text : SpecimenTexts(campaign, specimen)) texts[text.name] = text.text;
    return texts;
}

// Name–value pairs set `perRow` to a row: name, value, name, value, ...
Table PairTable(const std::vector<std::pair<std::string, std::string>>& pairs, std::size_t perRow) {
    // There is no header row: every row is name, value pairs. For example, five pairs with perRow
    // 3 give two rows of six cells, the second padded with one empty pair. Bold columns 0, 2, 4
    // are the names.
    Table table;
    table.headerRows = 0;
    for (std::size_t at = 0; at < pairs.size(); at += perRow) {
        std::vector<std::string> row;
        for (std::size_t k = at; k < at + perRow; ++k) {
            row.push_back(k < pairs.size() ? pairs[k].first : "");
            row.push_back(k < pairs.size() ? pairs[k].second : "");
        }
        table.rows.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < perRow; ++c) table.boldColumns.push_back(2 * c);
    return table;
}

// A failed row has finished without being reduced. A row not yet run is not counted as failed.
bool Failed(const Campaign& campaign, std::size_t i) {
    return i < campaign.outcomes.size() && campaign.outcomes[i].done &&
           !campaign.outcomes[i].reduced;
}

// Marks in the specimen column: left out of the statistics, failed.
constexpr const char* kLeftOutMark = " *";
// Appended after the specimen id, left-out first, so a left-out row that failed reads "id * †".
constexpr const char* kFailedMark = " †";

void AddSummary(picture::Document& document, const Campaign& campaign,
                const ReportSettings& settings) {
    auto& blocks = document.blocks;
    blocks.push_back(Paragraph{document.title, TextRole::Title});
    // The three counts are independent: a specimen with include = no still counts as reduced or
    // failed.
    std::size_t reduced = 0, failed = 0, leftOut = 0;
    for (std::size_t i = 0; i < campaign.specimens.size(); ++i) {
        if (i < campaign.outcomes.size() && campaign.outcomes[i].reduced) ++reduced;
        if (Failed(campaign, i)) ++failed;
        if (!campaign.specimens[i].include) ++leftOut;
    }
    // One pair per row, in a narrow table.
    Table about = PairTable(
        {{"Campaign file", FileName(settings.campaignPath)},
         {"SHA-256", HashText(settings.campaignPath)},
         {"Date", settings.date},
         {"Made by", std::string(numtext::VersionText())},
         {"Specimens", std::to_string(campaign.specimens.size()) + ": " + std::to_string(reduced) +
                           " reduced, " + std::to_string(failed) + " failed, " +
                           std::to_string(leftOut) + " with include = no"}},
        1);
    about.fullWidth = false;
    blocks.push_back(std::move(about));

    blocks.push_back(Paragraph{"Specimens", TextRole::Heading});
    Table table;
    // Sixteen columns; each row pushed below must give its cells in this order.
    table.rows.push_back({"Specimen", "Borehole", "Depth, m", "Rock type", "Test", "D, mm", "L, mm",
                          "Density, g/cm³", "σ3, MPa", "UCS or σ1, MPa", "E, GPa", "ν",
                          "E tangent 50 %, GPa", "E secant 50 %, GPa", "σcd, MPa", "Failure mode"});
    const CampaignTable& source = campaign.table;
    for (std::size_t i = 0; i < campaign.specimens.size(); ++i) {
        const Specimen& specimen = campaign.specimens[i];
        // Only reduced outcomes feed the measured cells, so a failed or unrun specimen shows its
        // given columns and empty values.
        const SpecimenOutcome* outcome =
            i < campaign.outcomes.size() && campaign.outcomes[i].reduced ? &campaign.outcomes[i]
                                                                         : nullptr;
        // Not const on purpose: operator[] on a name that SpecimenTexts did not give inserts an
        // empty text, so a specimen without results gets empty cells.
        auto texts = TextsByName(campaign, i);
        // The column must be one of ResultColumns(); its position there picks the outcome's cell.
        const auto cell = [&](const char* column) {
            return outcome ? outcome->cells[std::find(ResultColumns().begin(),
                                                      ResultColumns().end(), column) -
                                            ResultColumns().begin()]
                           : std::string();
        };
        std::string sigma3;
        // σ3 is shown only for a reduced triaxial specimen, to two decimals.
        if (outcome && specimen.settings.kind == TestKind::Triaxial) {
            if (const auto confining = outcome->value("confining_pressure_mpa")) {
                sigma3 = numtext::FormatNumber(*confining, "####0.00");
            }
        }
        const std::string from = source.Cell(i, "depth_from_m");
        const std::string to = source.Cell(i, "depth_to_m");
        const bool isTriaxial = specimen.settings.kind == TestKind::Triaxial;
        // The depth is joined with an en dash, e.g. "12.5" and "13.0" give "12.5–13.0". With only
        // one end given, the other side of the dash stays empty; with neither, the cell is empty.
        table.rows.push_back({
            specimen.id + (specimen.include ? "" : kLeftOutMark) +
                (Failed(campaign, i) ? kFailedMark : ""),
            source.Cell(i, "borehole"),
            from.empty() && to.empty() ? "" : from + "–" + to,
            specimen.rockType,
            specimen.test,
            cell("diameter_mm"),
            cell("length_mm"),
            texts["density-g-cm3"],
            sigma3,
            texts[isTriaxial ? "peak-strength" : "ucs"],
            texts["young"],
            texts["poisson"],
            texts["e-tangent-50"],
            texts["e-secant-50"],
            texts["crack-damage-stress"],
            source.Cell(i, "failure_mode"),
        });
    }
    blocks.push_back(std::move(table));
    // The note explains only the marks the table uses.
    blocks.push_back(Paragraph{
        std::string("An empty cell was not given, is not a value of the test, or was not "
                    "found (the specimen's page says why).") +
            (leftOut ? std::string(kLeftOutMark) +
                           " include = no: reduced, but not counted in the statistics and "
                           "envelopes."
                     : "") +
            (failed ? std::string(kFailedMark) + " failed: not reduced, see below." : ""),
        TextRole::Note});

    // With no failures the summary ends here, without the failed-rows section.
    if (failed == 0) return;
    blocks.push_back(Paragraph{"Failed rows", TextRole::Heading});
    Table failures;
    failures.rows.push_back({"Specimen", "Message"});
    for (std::size_t i = 0; i < campaign.specimens.size(); ++i) {
        if (Failed(campaign, i)) {
            failures.rows.push_back({campaign.specimens[i].id, campaign.outcomes[i].message});
        }
    }
    blocks.push_back(std::move(failures));
}

void AddStatistics(picture::Document& document, const Campaign& campaign) {
    auto& blocks = document.blocks;
    blocks.push_back(picture::PageBreak{});
    // Starts on a new page, like each section and page after it.
    blocks.push_back(Paragraph{"Statistics", TextRole::Title});
    blocks.push_back(Paragraph{
        "Of the reduced specimens with include = yes, per rock type and over all of them: the "
        "number n, the mean, the standard deviation SD (n − 1), the coefficient of variation "
        "CoV = SD ÷ mean, the least and the greatest value. With n = 1 there is no SD or CoV.",
        TextRole::Note});
    // Every group gets a heading, even one with no statistics; its table is skipped.
    for (const Group& group : campaign.groups) {
        const bool all = group.rockType == kAllRockTypes;
        blocks.push_back(Paragraph{(all ? std::string("All rock types ") : "Rock type ") +
                                       group.rockType + ": " +
                                       std::to_string(group.members.size()) +
                                       (group.members.size() == 1 ? " specimen" : " specimens"),
                                   TextRole::Heading});
        if (group.statistics.empty()) continue;
        Table table;
        table.rows.push_back({"Quantity", "n", "Mean", "SD", "CoV", "Min", "Max"});
        for (const Statistic& statistic : group.statistics) {
            const auto texts = StatisticTexts(statistic);
            // The quantity's label with its unit, followed by the six texts of StatisticTexts.
            std::vector<std::string> row = {WithUnit(LabelOf(statistic.quantity))};
            row.insert(row.end(), texts.begin(), texts.end());
            table.rows.push_back(std::move(row));
        }
        blocks.push_back(std::move(table));
    }
}

// One line per method: how E and ν were fitted and how each value of the loading branch is
// defined, in the words of the test.
std::vector<std::string> MethodLines(const Specimen& specimen) {
    // The fit range comes from the settings of the specimen's own kind, so the first line quotes
    // the range actually used.
    const bool triaxial = specimen.settings.kind == TestKind::Triaxial;
    const labtest::FitRange range =
        triaxial ? specimen.settings.triaxial.fitRange : specimen.settings.uniaxial.fitRange;
    const std::string stress = triaxial ? "the deviator stress σ" : "the axial stress σ";
    const std::string peak = triaxial ? "the peak deviator stress" : "the peak load";
    return {
        "E and ν: least-squares lines of " + stress + " against the axial and the lateral " +
            "strain over the records from " + labtest::FitRangeText(range) + " of " + peak +
            "; ν = −(slope against the axial strain) ÷ (slope against the lateral strain).",
        "E tangent and ν tangent at 50 %: the same lines through the loading records with "
        "0.45 σpeak ≤ σ ≤ 0.55 σpeak.",
        "E secant at 50 %: (σ50 − σ0) ÷ (ε50 − ε0), from the first loading record to 50 % of "
        "the peak stress, the axial strain at 50 % interpolated between two records.",
        "Crack-damage stress σcd: σ of the loading record with the greatest volumetric strain "
        "εv = εa + 2·εl; σcd ÷ peak is its share of the peak stress.",
    };
}

// `recordHash` is HashText of the specimen's record file.
void AddSpecimenPage(picture::Document& document, const Campaign& campaign, std::size_t i,
                     const std::string& recordHash) {
    // Expects outcomes[i] to exist and campaign.table.rows[i] to be the specimen's row;
    // ReportDocument calls this only for reduced outcomes below both counts.
    const Specimen& specimen = campaign.specimens[i];
    const SpecimenOutcome& outcome = campaign.outcomes[i];
    const CampaignTable& source = campaign.table;
    auto& blocks = document.blocks;
    blocks.push_back(picture::PageBreak{});
    blocks.push_back(Paragraph{"Specimen " + specimen.id, TextRole::Title});
    if (!specimen.include) {
        blocks.push_back(
            Paragraph{"include = no: reduced, but not counted in the statistics and envelopes.",
                      TextRole::Note});
    }

    std::vector<std::pair<std::string, std::string>> identity;
    for (std::size_t c : IdentityColumns(source)) {
        const auto& cells = source.rows[i].cells;
        // Only identity cells that hold text are shown, three pairs to a row.
        if (c < cells.size() && !cells[c].empty()) identity.push_back({source.header[c], cells[c]});
    }
    blocks.push_back(Paragraph{"Identity", TextRole::Heading});
    blocks.push_back(PairTable(identity, 3));

    std::vector<std::pair<std::string, std::string>> settings = {{"test", specimen.test}};
    for (const TestOption& option : TestOptions(specimen.settings.kind)) {
        // A missing column or an empty cell shows the option's default text, so the page lists
        // every setting the run used.
        const std::string given = source.Cell(i, option.name);
        settings.push_back({option.name, given.empty() ? option.defaultText : given});
    }
    blocks.push_back(Paragraph{"Settings", TextRole::Heading});
    blocks.push_back(PairTable(settings, 3));

    Table results;
    results.rows.push_back({"Result", "Value", "Unit", "Result", "Value", "Unit"});
    std::vector<std::array<std::string, 3>> entries;
    std::string messages;
    // Both messages go into one note below the results, joined by a newline; specimen and test are
    // already in the title and the settings.
    for (const NamedText& text : SpecimenTexts(campaign, i)) {
        if (text.name == "message" || text.name == "more-message") {
            if (!text.text.empty()) messages += (messages.empty() ? "" : "\n") + text.text;
            continue;
        }
        if (text.name == "specimen" || text.name == "test") continue;  // shown above
        const Wording label = LabelOf(text.name);
        // The derived values that the specimen does not have: no mass given, or not uniaxial.
        const bool derived = text.name == "density-g-cm3" || text.name == "ucs50-mpa";
        // Other results keep their row even when empty, so the page shows which values were not
        // found.
        if (derived && text.text.empty()) continue;
        entries.push_back({label.label, text.text, label.unit});
    }
    if (specimen.settings.kind == TestKind::Triaxial) {
        if (const auto confining = outcome.value("confining_pressure_mpa")) {
            // Inserted at the front, so σ3 leads the results table.
            entries.insert(entries.begin(), {"confining pressure σ3 at the peak",
                                             numtext::FormatNumber(*confining, "####0.00"), "MPa"});
        }
    }
    // Two entries to a row. An odd count, e.g. 13 entries, gives seven rows, the last with only
    // three cells.
    for (std::size_t at = 0; at < entries.size(); at += 2) {
        std::vector<std::string> row(entries[at].begin(), entries[at].end());
        if (at + 1 < entries.size()) {
            row.insert(row.end(), entries[at + 1].begin(), entries[at + 1].end());
        }
        results.rows.push_back(std::move(row));
    }
    blocks.push_back(Paragraph{"Results", TextRole::Heading});
    blocks.push_back(std::move(results));
    if (!messages.empty()) blocks.push_back(Paragraph{messages, TextRole::Note});

    blocks.push_back(Paragraph{"Methods", TextRole::Heading});
    std::string methods;
    for (const std::string& line : MethodLines(specimen)) {
        methods += (methods.empty() ? "" : "\n") + line;
    }
    blocks.push_back(Paragraph{methods, TextRole::Note});

    blocks.push_back(
        picture::Figure{labtest::CurvesPicture(outcome.run.curve, outcome.run.more), 0.9});
    // The record file is shown as the campaign gives it; the plot file only by its name.
    blocks.push_back(PairTable({{"Record file", specimen.file},
                                {"SHA-256", recordHash},
                                {"Plot file", FileName(specimen.plotFile)}},
                               1));
}

// Expects group.envelope to be set; ReportDocument checks this before calling.
void AddEnvelopePage(picture::Document& document, const Campaign& campaign, const Group& group) {
    auto& blocks = document.blocks;
    blocks.push_back(picture::PageBreak{});
    blocks.push_back(Paragraph{"Envelopes of " + group.rockType, TextRole::Title});
    std::string members;
    for (std::size_t member : group.members) {
        // Members are listed by specimen id in the group's order, separated by ", ".
        members += (members.empty() ? "" : ", ") + campaign.specimens[member].id;
    }
    blocks.push_back(Paragraph{"Fitted to the peak stresses (σ3, σ1) of " + members +
                                   " (a uniaxial test at σ3 = 0), with GSI 100 and D 0. " +
                                   group.envelopeMessage,
                               TextRole::Note});

    const auto results = envelope::ResultTexts(*group.envelope, envelope::TextStyle::Cli);
    Table table;
    table.rows.push_back({"Mohr–Coulomb", "Value", "Unit", "Hoek–Brown", "Value", "Unit"});
    std::vector<std::array<std::string, 3>> mohrCoulomb, hoekBrown;
    for (const auto& result : results) {
        const std::string name = result.name;
        const Wording label = LabelOf(name);
        (name.rfind("hb-", 0) == 0 ? hoekBrown : mohrCoulomb)
            .push_back({label.label, result.text, label.unit});
    }
    // There are as many rows as the longer side has entries, with the shorter side padded by empty
    // triples.
    for (std::size_t k = 0; k < std::max(mohrCoulomb.size(), hoekBrown.size()); ++k) {
        std::vector<std::string> row;
        for (const auto* side : {&mohrCoulomb, &hoekBrown}) {
            if (k < side->size()) {
                row.insert(row.end(), (*side)[k].begin(), (*side)[k].end());
            } else {
                row.insert(row.end(), {"", "", ""});
            }
        }
        table.rows.push_back(std::move(row));
    }
    blocks.push_back(std::move(table));
    blocks.push_back(
        picture::Figure{envelope::PrincipalStressPicture(group.tests, *group.envelope), 0.85});
    blocks.push_back(picture::Figure{envelope::MohrPicture(group.tests, *group.envelope), 0.85});
}

}  // namespace

picture::Document ReportDocument(const Campaign& campaign, const ReportSettings& settings) {
    picture::Document document;
    // Without a title, the campaign file's name becomes the title.
    document.title = settings.title.empty() ? FileName(settings.campaignPath) : settings.title;
    document.footer = settings.date;
    document.pageSize = settings.pageSize;
    AddSummary(document, campaign, settings);
    AddStatistics(document, campaign);
    // Only specimens that have an outcome can get a page.
    const std::size_t count = std::min(campaign.specimens.size(), campaign.outcomes.size());
    // The record files are read whole for their hashes, on all cores: on a large campaign
    // this is most of the report's time.
    std::vector<std::string> hashes(count);
    labtest::RunInOrder(
        count,
        [&](std::size_t i) {
            // Each call writes only its own slot, hashes[i]. Slots of specimens that are not
            // reduced stay empty and are never read.
            if (campaign.outcomes[i].reduced) hashes[i] = HashText(campaign.specimens[i].path);
        },
        [](std::size_t) {});
    // The pages are added after all hashes are known, on this thread and in specimen order.
    for (std::size_t i = 0; i < count; ++i) {
        if (campaign.outcomes[i].reduced) AddSpecimenPage(document, campaign, i, hashes[i]);
    }
    for (const Group& group : campaign.groups) {
        // Only groups with an envelope get a page, in the order of campaign.groups.
        if (group.envelope) AddEnvelopePage(document, campaign, group);
    }
    return document;
}

// The local date as YYYY-MM-DD. strftime returns the number of characters written, 10 here, which
// sizes the string; if nothing fits, it returns 0 and the text is empty.
std::string TodayText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r is the POSIX form that fills the caller's std::tm instead of a shared one.
    localtime_r(&now, &local);
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &local));
}

}  // namespace campaign
