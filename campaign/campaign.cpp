/*
 * Turns a campaign table into specimens, reduces each specimen's record file and groups the
 * results by rock type. ReadSpecimens first checks each row alone through ReadRow, then checks
 * across rows for shared names, shared record files and plot files that would land on a record
 * file. Each problem becomes that row's fault rather than stopping the read. ReduceSpecimen runs
 * the row's uniaxial or triaxial reduction and fills one cell and one number for each entry of
 * ResultColumns, adding density and ucs50 from the row's mass and size. ReduceCampaign reduces
 * every row, then GroupSpecimens summarises each rock type and fits its envelope; MoveFileCells
 * only rewrites relative file cells when the campaign file moves.
 */
#include "campaign/campaign.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <system_error>

#include "labtest/delimited_file.h"
#include "labtest/parallel_runs.h"
#include "labtest/raw_file.h"
#include "labtest/series_summary.h"
#include "numtext/field_reading.h"
#include "numtext/quoted.h"

namespace campaign {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDensity = "density_g_cm3";
constexpr const char* kUcs50 = "ucs50_mpa";
// Settings that the summary repeats; they are no result to count.
constexpr const char* kSettingColumns[] = {"layout", "diameter_mm", "length_mm"};

// Strips spaces and tabs at both ends, so a cell of only blanks becomes empty and counts as not
// given.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Where(std::size_t line, std::string_view column) {
    return "line " + std::to_string(line) + ", column " + std::string(column);
}

// `what` of the value, as a row's fault: line 4, column test: "biaxial" is not ...
std::string Fault(std::size_t line, std::string_view column, const std::string& value,
                  const std::string& what) {
    return Where(line, column) + ": \"" + value + "\" " + what;
}

// The path as one spelling, for telling whether two rows reach the same file.
std::string PathKey(const std::string& path) {
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and normalises the rest, so
    // "./a.csv" and "a.csv" from one folder give one key; if resolving fails, the absolute path is
    // only normalised lexically, which still merges dot segments.
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path), error);
    return error ? fs::absolute(path).lexically_normal().string() : canonical.string();
}

// Reads the specimen's own cells; leaves the checks across rows to the caller.
Specimen ReadRow(const CampaignTable& table, std::size_t row, const fs::path& folder,
                 const std::string& savedProfiles) {
    const CampaignRow& source = table.rows[row];
    Specimen specimen;
    specimen.line = source.line;
    // Cells are looked up by column key, so a header "Rock Type" answers "rock_type"; a row
    // shorter than the header gives empty cells.
    const auto cell = [&](std::string_view column) { return table.Cell(row, column); };
    specimen.id = Trimmed(cell("specimen"));
    specimen.test = cell("test");
    specimen.file = cell("file");
    specimen.rockType = Trimmed(cell("rock_type"));
    // Only the first fault is kept, so the order of the checks below decides which one a row
    // reports; later checks still run and fill the fields they can.
    const auto fail = [&](std::string fault) {
        if (specimen.fault.empty()) specimen.fault = std::move(fault);
    };
    if (specimen.id.empty()) fail(Where(specimen.line, "specimen") + " is empty");

    // An unknown or empty test leaves the settings unread, since which settings apply depends on
    // the kind.
    const auto kind = TestKindNamed(specimen.test);
    if (!kind) {
        fail(specimen.test.empty()
                 ? Where(specimen.line, "test") + " is empty"
                 : Fault(specimen.line, "test", specimen.test, "is not uniaxial or triaxial"));
    } else {
        // Each option is read from this row's cell of the same name; the campaign folder and the
        // saved-profiles folder are handed to the settings reader with it.
        auto settings = ReadTestSettings(
            *kind, [&](std::string_view option) { return table.Cell(row, option); },
            {folder.string(), savedProfiles});
        if (settings) {
            specimen.settings = *settings;
        } else {
            fail("line " + std::to_string(specimen.line) + ", " + settings.error());
        }
    }

    // include is compared by its key, so " Yes " and "YES" keep the row and "No" drops it; an
    // empty cell keeps the default true.
    const std::string include = Trimmed(cell("include"));
    const std::string includeKey = ColumnKey(include);
    if (includeKey == "no") {
        specimen.include = false;
    } else if (!include.empty() && includeKey != "yes") {
        fail(Fault(specimen.line, "include", include, "is not yes or no"));
    }
    // mass_g is optional: an empty cell leaves massGrams unset, so no density is derived later;
    // text that is not a number reports the parse error, and 0 or a negative mass its own fault.
    if (const std::string mass = Trimmed(cell("mass_g")); !mass.empty()) {
        const auto grams = numtext::TextToDouble(mass, Where(specimen.line, "mass_g"));
        if (grams && *grams > 0) {
            specimen.massGrams = *grams;
        } else {
            fail(grams ? Fault(specimen.line, "mass_g", mass, "is not a mass above 0")
                       : grams.error());
        }
    }

    const std::string file = Trimmed(specimen.file);
    // With no file there is no path, so the row also stays out of the record-file checks in
    // ReadSpecimens.
    if (file.empty()) {
        fail(Where(specimen.line, "file") + " is empty");
        return specimen;
    }
    const fs::path given(file);
    // A relative name is taken from the campaign's folder, or stays relative to the working folder
    // when there is none; folder "/lab/c1" and file "raw/s1.dat" give "/lab/c1/raw/s1.dat".
    specimen.path = (given.is_absolute() || folder.empty() ? given : folder / given).string();
    specimen.plotFile = labtest::PlotFileNameFor(specimen.path);
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing, and the status it
    // then returns counts as not existing.
    const fs::file_status status = fs::status(specimen.path, error);
    if (!fs::exists(status)) {
        fail(Fault(specimen.line, "file", specimen.file, "does not exist"));
    } else if (fs::is_directory(status)) {
        fail(Fault(specimen.line, "file", specimen.file, "is a folder, not a record file"));
    }
    return specimen;
}

// The folder as the file system resolves it, absolute and with its links followed as far as
// it exists.
fs::path RealFolder(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, error);
    const fs::path real = fs::weakly_canonical(absolute, error);
    // If resolving fails, the normalised absolute path is used, so callers always get an absolute
    // folder.
    return error ? absolute.lexically_normal() : real;
}

}  // namespace

std::size_t MoveFileCells(CampaignTable& table, const std::string& fromFolder,
                          const std::string& toFolder) {
    // Both ends are resolved first, so two spellings of one folder, or a link and its target,
    // count as the same and nothing is rewritten.
    const fs::path from = RealFolder(fromFolder);
    const fs::path to = RealFolder(toFolder);
    if (from == to) return 0;
    std::size_t moved = 0;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::string file = Trimmed(table.Cell(row, "file"));
        // Absolute cells already name their file from anywhere and empty cells name nothing, so
        // both are left as they are and not counted.
        if (file.empty() || fs::path(file).is_absolute()) continue;
        // The record file's own name stays: a link keeps being named as the link.
        const fs::path given = from / file;
        const fs::path record = RealFolder(given.parent_path()) / given.filename();
        // From "/lab/c1" to "/lab", cell "raw/s1.dat" becomes "c1/raw/s1.dat". lexically_relative
        // gives an empty path when no relative path exists, as between different root names, and
        // then the absolute record path is written.
        fs::path cell = record.lexically_relative(to);
        if (cell.empty()) cell = record;
        // generic_string writes '/' as the separator whatever the platform's own.
        table.SetCell(row, "file", cell.generic_string());
        ++moved;
    }
    return moved;
}

numtext::Result<std::vector<Specimen>> ReadSpecimens(const CampaignTable& table,
                                                     const std::string& folder,
                                                     const std::string& savedProfiles) {
    // Only a missing required column fails the whole read; every other problem stays on its row.
    for (const char* column : kRequiredColumns) {
        if (table.Column(column) < 0) {
            return numtext::Failure{std::string("the campaign has no column \"") + column +
                                    "\"; it needs specimen, test and file"};
        }
    }
    std::vector<Specimen> specimens;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // Specimens keep row order, so index i is row i of the table; outcomes and group members
        // use the same index.
        specimens.push_back(ReadRow(table, row, folder, savedProfiles));
    }

    // Across rows: one specimen a name, one row a record file, and no plot file over a record.
    std::map<std::string, std::size_t> lineOfSpecimen;
    std::map<std::string, std::size_t> lineOfRecord;
    for (Specimen& specimen : specimens) {
        if (!specimen.id.empty()) {
            // The first row with a name owns it; a later row with the same id is marked unless it
            // already has a fault, and its message names the owner's line.
            const auto [first, added] = lineOfSpecimen.emplace(specimen.id, specimen.line);
            if (!added && specimen.fault.empty()) {
                specimen.fault =
                    Fault(specimen.line, "specimen", specimen.id,
                          "is the specimen of line " + std::to_string(first->second) + " as well");
            }
        }
        // Rows with a path register it even when faulty, so a broken row still claims its record
        // file against later rows; PathKey makes different spellings of one file collide.
        if (specimen.path.empty()) continue;
        const auto [first, added] = lineOfRecord.emplace(PathKey(specimen.path), specimen.line);
        if (!added && specimen.fault.empty()) {
            specimen.fault = Fault(specimen.line, "file", specimen.file,
                                   "is the record file of line " + std::to_string(first->second) +
                                       " as well; its plot file would be written twice");
        }
    }
    // Runs only after every record file is registered, so a plot file is caught whether the record
    // it would overwrite comes before or after it.
    for (Specimen& specimen : specimens) {
        // Rows with a fault are not reduced and write no plot file, so they are not checked.
        if (specimen.plotFile.empty() || !specimen.fault.empty()) continue;
        const auto record = lineOfRecord.find(PathKey(specimen.plotFile));
        if (record != lineOfRecord.end()) {
            specimen.fault =
                Fault(specimen.line, "file", specimen.file,
                      "would be reduced into " + numtext::Quoted(specimen.plotFile) +
                          ", the record file of line " + std::to_string(record->second));
        }
    }
    return specimens;
}

const std::vector<std::string>& ResultColumns() {
    // Built once on first call; later calls return the same vector, so a position in it can serve
    // as an index into an outcome's cells and values.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> all;
        const auto add = [&all](std::string_view column) {
            // A column both summaries share keeps its first, uniaxial position, so each name
            // appears once and find gives a single index.
            if (std::find(all.begin(), all.end(), column) == all.end()) all.emplace_back(column);
        };
        for (const char* column : labtest::UniaxialSummaryColumns()) add(column);
        for (const char* column : labtest::TriaxialSummaryColumns()) add(column);
        add(kDensity);
        add(kUcs50);
        return all;
    }();
    return columns;
}

const std::vector<std::string>& StatisticsQuantities() {
    static const std::vector<std::string> quantities = [] {
        std::vector<std::string> counted;
        // Drops the settings that the results repeat, keeping ResultColumns' order.
        for (const std::string& column : ResultColumns()) {
            if (std::find(std::begin(kSettingColumns), std::end(kSettingColumns), column) ==
                std::end(kSettingColumns)) {
                counted.push_back(column);
            }
        }
        return counted;
    }();
    return quantities;
}

std::optional<double> SpecimenOutcome::value(const std::string& column) const {
    const auto& columns = ResultColumns();
    const auto at = std::find(columns.begin(), columns.end(), column);
    // An outcome that never went through ReduceSpecimen has no values, so it gives none instead of
    // indexing an empty vector; an unknown column also gives none.
    if (at == columns.end() || values.empty()) return std::nullopt;
    // The stored entry is itself empty where the cell was missing or not a number.
    return values[at - columns.begin()];
}

SpecimenOutcome ReduceSpecimen(const Specimen& specimen) {
    SpecimenOutcome outcome;
    // done is set even for a faulty row or a failed run, so a finished row can be told from one
    // never started.
    outcome.done = true;
    const auto& columns = ResultColumns();
    // Cells and values are sized before any early return, so value() works on every outcome
    // returned here.
    outcome.cells.resize(columns.size());
    outcome.values.resize(columns.size());
    // A row with a fault is not run: the fault becomes the message and reduced stays false.
    if (!specimen.fault.empty()) {
        outcome.message = specimen.fault;
        return outcome;
    }
    const TestSettings& settings = specimen.settings;
    // With "auto" the file's header row proposes the profile, or the row fails saying which
    // columns it could not place.
    std::optional<labtest::ImportProfile> guessed;
    if (settings.guessProfile) {
        // Maps the campaign's test kind onto labtest's own enum for the guess.
        const auto test = settings.kind == TestKind::Uniaxial ? labtest::TestKind::Uniaxial
                                                              : labtest::TestKind::Triaxial;
        const auto guess = labtest::GuessProfileOfFile(specimen.path, test);
        numtext::Status complete = guess ? labtest::CheckGuess(*guess, specimen.file)
                                         : numtext::Status(numtext::Failure{guess.error()});
        // The row stops here both when the file's header cannot be read and when CheckGuess
        // rejects the guess, with the reason filed under the profile column.
        if (!complete) {
            outcome.message =
                "line " + std::to_string(specimen.line) + ", column profile: " + complete.error();
            return outcome;
        }
        guessed = guess->profile;
    }
    std::span<const char* const> runColumns;
    if (settings.kind == TestKind::Uniaxial) {
        // The run is a copy of the settings, so the specimen stays unchanged; only the guessed
        // profile and the two file names are put in.
        labtest::UniaxialRun run = settings.uniaxial;
        if (guessed) run.profile = guessed;
        run.rawFile = specimen.path;
        run.plotFile = specimen.plotFile;
        outcome.run = labtest::RunUniaxialTest(run);
        runColumns = labtest::UniaxialSummaryColumns();
    } else {
        labtest::TriaxialRun run = settings.triaxial;
        if (guessed) run.profile = guessed;
        run.datFile = specimen.path;
        run.plotFile = specimen.plotFile;
        outcome.run = labtest::RunTriaxialTest(run);
        runColumns = labtest::TriaxialSummaryColumns();
    }
    // A run counts as reduced only when it wrote its plot file; otherwise only its message is kept
    // and cells and values stay empty.
    outcome.reduced = outcome.run.plotWritten;
    outcome.message = outcome.run.message;
    if (!outcome.reduced) return outcome;

    const auto set = [&](std::string_view column, const std::string& text) {
        const std::size_t at = std::find(columns.begin(), columns.end(), column) - columns.begin();
        outcome.cells[at] = text;
        double number = 0;
        // The text is kept even when it does not parse; its number then stays empty, so statistics
        // skip it.
        if (numtext::ParseDouble(text, number)) outcome.values[at] = number;
    };
    const auto& cells = outcome.run.summaryCells;
    // Summary cells match the run's column list by position; extra entries on either side are
    // ignored.
    for (std::size_t c = 0; c < runColumns.size() && c < cells.size(); ++c) {
        set(runColumns[c], cells[c]);
    }
    const double diameter = settings.diameter();  // mm
    const double length = settings.length();      // mm
    set("diameter_mm", labtest::ShortestText(diameter));
    set("length_mm", labtest::ShortestText(length));
    if (specimen.massGrams) {
        // Volume in cm³ from mm: d = 54 and L = 108 give π·5.4²÷4·10.8 ≈ 247.3 cm³, so 660 g gives
        // about 2.67 g/cm³.
        const double volume = std::numbers::pi * std::pow(diameter / 10, 2) / 4 * (length / 10);
        set(kDensity, labtest::ShortestText(*specimen.massGrams / volume));
    }
    // ucs_mpa is read back from the values just set, so this must follow the summary cells; UCS
    // 100 MPa at d = 54 mm gives 100·1.08^0.18 ≈ 101.4 MPa.
    if (const auto ucs = outcome.value("ucs_mpa"); ucs && settings.kind == TestKind::Uniaxial) {
        set(kUcs50, labtest::ShortestText(*ucs * std::pow(diameter / 50, 0.18)));
    }
    return outcome;
}

namespace {

// Needs at least one value, as front() is read first; Summarise calls it only with a non-empty
// list. Values 2, 4, 6 give mean 4, sd √(8÷2) = 2 and cov 0.5; a single value leaves sd and cov
// empty.
Statistic StatisticOf(const std::string& quantity, const std::vector<double>& values) {
    Statistic statistic;
    statistic.quantity = quantity;
    statistic.n = values.size();
    double sum = 0;
    statistic.min = statistic.max = values.front();
    for (double value : values) {
        sum += value;
        statistic.min = std::min(statistic.min, value);
        statistic.max = std::max(statistic.max, value);
    }
    statistic.mean = sum / values.size();
    if (values.size() > 1) {
        double squares = 0;
        for (double value : values) squares += (value - statistic.mean) * (value - statistic.mean);
        statistic.sd = std::sqrt(squares / (values.size() - 1));
        if (statistic.mean != 0) statistic.cov = *statistic.sd / statistic.mean;
    }
    return statistic;
}

void Summarise(Group& group, const std::vector<SpecimenOutcome>& outcomes) {
    for (const std::string& quantity : StatisticsQuantities()) {
        std::vector<double> values;
        for (std::size_t member : group.members) {
            // A member lacking the quantity is left out, so n can differ between the quantities of
            // one group.
            if (const auto value = outcomes[member].value(quantity)) values.push_back(*value);
        }
        // A quantity that no member gives gets no statistic at all, rather than one with n = 0.
        if (!values.empty()) group.statistics.push_back(StatisticOf(quantity, values));
    }
}

void FitGroup(Group& group, const std::vector<Specimen>& specimens,
              const std::vector<SpecimenOutcome>& outcomes) {
    std::vector<double> uniaxialModuli;  // GPa: the rock mass's Ei is their mean
    for (std::size_t member : group.members) {
        const SpecimenOutcome& outcome = outcomes[member];
        const auto ucs = outcome.value("ucs_mpa");
        const auto confining = outcome.value("confining_pressure_mpa");
        const auto peak = outcome.value("peak_axial_stress_mpa");
        // A uniaxial member adds (0, UCS) and its Young's modulus, if given, for the mean Ei; any
        // other member needs both confining pressure and peak stress, or it adds no test.
        if (specimens[member].settings.kind == TestKind::Uniaxial && ucs) {
            group.tests.push_back({0, *ucs});
            if (const auto young = outcome.value("young_gpa")) uniaxialModuli.push_back(*young);
        } else if (confining && peak) {
            group.tests.push_back({*confining, *peak});
        }
    }
    bool twoSigma3 = false;
    for (const envelope::StressPair& test : group.tests) {
        // Becomes true once any test's σ3 differs from the first; three uniaxial tests all have σ3
        // = 0 and give no envelope.
        twoSigma3 = twoSigma3 || test.sigma3 != group.tests.front().sigma3;
        // The first pair that OrderFault rejects ends the fit with its reason, before the σ3
        // check.
        if (const std::string fault = envelope::OrderFault(test); !fault.empty()) {
            group.envelopeMessage = "no envelope: " + fault;
            return;
        }
    }
    // An empty or single-test group also ends here, with TestCount naming how many tests it had.
    if (!twoSigma3) {
        group.envelopeMessage = "no envelope: " + envelope::TestCount(group.tests.size()) +
                                "; an envelope needs two tests with different σ3";
        return;
    }
    envelope::RockMass rock;
    envelope::TakeMeanModulus(rock, uniaxialModuli);
    group.envelope = envelope::FitEnvelope(group.tests, rock);
    group.envelopeMessage = group.envelope->note();
}

}  // namespace

std::vector<Group> GroupSpecimens(const std::vector<Specimen>& specimens,
                                  const std::vector<SpecimenOutcome>& outcomes) {
    std::vector<Group> groups;
    Group all;
    all.rockType = kAllRockTypes;
    // Bounded by both sizes, so specimens beyond the outcomes are left out.
    for (std::size_t i = 0; i < specimens.size() && i < outcomes.size(); ++i) {
        // Only reduced, included rows count; a row with include = no is reduced but kept out of
        // statistics and envelopes.
        if (!outcomes[i].reduced || !specimens[i].include) continue;
        // Rock types match exactly after trimming, so "Granite" and "granite" form two groups;
        // rows without one share kNoRockType.
        const std::string name =
            specimens[i].rockType.empty() ? kNoRockType : specimens[i].rockType;
        // The linear search keeps groups in the order of their first counted specimen.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.rockType == name; });
        if (group == groups.end()) {
            group = groups.insert(groups.end(), Group());
            group->rockType = name;
        }
        group->members.push_back(i);
        all.members.push_back(i);
    }
    for (Group& group : groups) {
        Summarise(group, outcomes);
        FitGroup(group, specimens, outcomes);
    }
    // The all group is summarised but never fitted, and it is appended last, after every rock
    // type.
    Summarise(all, outcomes);
    all.envelopeMessage = "no envelope: the group of all rock types mixes rocks";
    groups.push_back(std::move(all));
    return groups;
}

void ReduceCampaign(Campaign& campaign, const std::function<void(std::size_t)>& done,
                    const std::function<void(std::size_t finished)>& progress,
                    const std::atomic<bool>* cancel, unsigned threads) {
    const std::size_t count = campaign.specimens.size();
    // Every outcome is reset to a not-done default first, so rows skipped after a cancel, or left
    // from an earlier run, read as not done and not reduced.
    campaign.outcomes.assign(count, {});
    labtest::RunInOrder(
        count,
        [&](std::size_t i) {
            // Cancel is checked only before a row starts; a reduction already running finishes.
            if (cancel && cancel->load()) return;
            // Each task writes only its own slot of outcomes.
            campaign.outcomes[i] = ReduceSpecimen(campaign.specimens[i]);
        },
        [&](std::size_t i) {
            // Rows skipped by a cancel keep done false and are not reported.
            if (done && campaign.outcomes[i].done) done(i);
        },
        progress, threads);
    // Grouping counts only reduced rows, so after a cancel the groups cover just the rows
    // finished.
    campaign.groups = GroupSpecimens(campaign.specimens, campaign.outcomes);
}

}  // namespace campaign
