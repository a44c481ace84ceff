#pragma once
// A campaign: the specimens of a campaign file, each reduced by its test's own reduction,
// with the values derived from its identity, the statistics of each rock type and of all
// included specimens, and the failure envelope of each rock type. Plain data, so that a
// window, tamsu-cli and a report read the same results.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign_file.h"
#include "campaign/test_settings.h"
#include "envelope/envelope_fit.h"
#include "labtest/run_reduction.h"

namespace campaign {

// A row of the campaign file as a specimen to reduce.
struct Specimen {
    std::size_t line = 0;  // of the row in the file
    std::string id;        // `specimen`
    std::string test;      // `test` as given
    std::string file;      // `file` as given
    std::string path;      // the record file, relative names taken from the campaign's folder
    std::string plotFile;  // named as the single-file commands name it
    std::string rockType;  // trimmed; empty when not given
    bool include = true;
    std::optional<double> massGrams;
    TestSettings settings;
    // Why the row cannot be reduced, naming its line, the column and the value; empty when
    // it can.
    std::string fault;
};

// The campaign's columns that every row needs.
inline constexpr const char* kRequiredColumns[] = {"specimen", "test", "file"};

// The specimens of the rows, in order. A row fails alone (its `fault`) on an empty or
// duplicate specimen, an unknown test, a bad setting, a bad include or mass_g, a record file
// that is missing or a folder, or one that another row reduces or that another row's plot
// file would replace. Fails as a whole when the header lacks a required column. `folder` is
// the campaign file's folder, `savedProfiles` the folder of the profiles saved by name.
numtext::Result<std::vector<Specimen>> ReadSpecimens(const CampaignTable& table,
                                                     const std::string& folder,
                                                     const std::string& savedProfiles = {});

// Rewrites the `file` cells that are relative, read from `fromFolder`, so that they name the
// same record files from `toFolder`, where the campaign file goes: relative where a relative
// path exists, else absolute (another drive). Folders are taken as the file system resolves
// them, links followed. Absolute and empty cells stay as they are, and so does every row when
// the folders are the same. An empty folder is the working folder. Returns the number of cells
// rewritten.
std::size_t MoveFileCells(CampaignTable& table, const std::string& fromFolder,
                          const std::string& toFolder);

// The columns of a specimen's results: the uniaxial summary's, then those of the triaxial
// summary that it lacks, then density_g_cm3 and ucs50_mpa.
const std::vector<std::string>& ResultColumns();
// Those that the statistics count: the results and derived values, not the settings.
const std::vector<std::string>& StatisticsQuantities();

struct SpecimenOutcome {
    bool done = false;     // reduced or failed; false for a row not reduced yet
    bool reduced = false;  // the reduction gave its results and wrote its plot file
    std::string message;   // the row's fault or the reduction's message
    labtest::TestRunOutcome run;
    std::vector<std::string> cells;  // ResultColumns, full precision; empty where not given
    std::vector<std::optional<double>> values;  // the same as numbers
    std::optional<double> value(const std::string& column) const;
};

// Reduces one specimen: its test's run on its record file into its plot file, then the
// derived values: density_g_cm3 = mass ÷ (π·d²÷4·L) with d and L in cm, and for a uniaxial
// test ucs50_mpa = UCS·(d ÷ 50 mm)^0.18 (Hoek and Brown, 1980). A faulty row fails with its
// fault. Safe to call on several threads at once.
SpecimenOutcome ReduceSpecimen(const Specimen& specimen);

struct Statistic {
    std::string quantity;
    std::size_t n = 0;
    double mean = 0;
    std::optional<double> sd;   // sample standard deviation (n − 1); none for n = 1
    std::optional<double> cov;  // sd ÷ mean; none for n = 1 or a zero mean
    double min = 0;
    double max = 0;
};

inline constexpr const char* kNoRockType = "(none)";
inline constexpr const char* kAllRockTypes = "(all)";

struct Group {
    std::string rockType;               // as given, kNoRockType or kAllRockTypes
    std::vector<std::size_t> members;   // specimens counted: reduced and included
    std::vector<Statistic> statistics;  // each quantity that a member gives, in column order
    // The tests (σ3, σ1) of the members: a triaxial test's confining pressure and peak axial
    // stress, a uniaxial test's 0 and UCS.
    std::vector<envelope::StressPair> tests;
    // Fitted with GSI 100 and D 0; the rock mass's Ei is the mean E of the uniaxial members.
    std::optional<envelope::EnvelopeFit> envelope;
    std::string envelopeMessage;  // why there is none, or what the fit said
};

// Each rock type in the order of its first counted specimen, then kAllRockTypes, which gets
// no envelope as it mixes rocks. A rock type is fitted when it holds at least two tests with
// two different σ3.
std::vector<Group> GroupSpecimens(const std::vector<Specimen>& specimens,
                                  const std::vector<SpecimenOutcome>& outcomes);

struct Campaign {
    CampaignTable table;
    std::vector<Specimen> specimens;
    std::vector<SpecimenOutcome> outcomes;
    std::vector<Group> groups;
};

// Reduces the specimens on all cores. `done(i)` is called on the calling thread in file
// order as each outcome is ready; reduction stops starting rows once `cancel` is set, and the
// rows not reduced stay not done. The groups are made from the rows done.
void ReduceCampaign(Campaign& campaign, const std::function<void(std::size_t)>& done = {},
                    const std::function<void(std::size_t finished)>& progress = {},
                    const std::atomic<bool>* cancel = nullptr, unsigned threads = 0);

}  // namespace campaign
