#pragma once
// What a campaign gives out, alike in tamsu-cli series and the Series window: the three CSV
// files (RFC 4180, UTF-8, "\r\n", the header first) and the named texts of each specimen and
// each group.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign.h"

namespace campaign {

// The campaign's own columns that the summary carries as given: every one but `test` and the
// settings of a test (which the results repeat as numbers).
std::vector<std::size_t> IdentityColumns(const CampaignTable& table);

// One row per specimen: the identity columns, test, message, then ResultColumns() in full
// precision. A failed row holds its identity and message; a row not reduced, its identity.
std::string SummaryCsv(const Campaign& campaign);

// One row per group and quantity: rock_type, quantity, n, mean, sd, cov, min, max in full
// precision; sd and cov empty for n = 1.
std::string StatisticsCsv(const Campaign& campaign);

// One row per rock type: rock_type, the Envelope tool's result names (its texts, six
// significant digits) and message; a group without an envelope holds its test count and why.
std::string EnvelopesCsv(const Campaign& campaign);

struct NamedText {
    std::string name;
    std::string text;
    std::optional<double> number = std::nullopt;  // the value the text shows, in full
};

// The specimen's texts: specimen, test, the results by the names of its command (ucs, young,
// ... or peak-strength, ...), message, the loading branch's values (e-tangent-50, ...,
// more-message), then density-g-cm3 ("####0.000") and ucs50-mpa ("####0.00"). A row not
// reduced gives specimen, test and message.
std::vector<NamedText> SpecimenTexts(const Campaign& campaign, std::size_t specimen);

// A statistic's texts as the group's texts give them: n, then mean, sd, cov, min and max to
// six significant digits; sd and cov empty where there are none.
std::array<std::string, 6> StatisticTexts(const Statistic& statistic);

// A group's texts: rock-type, members, then for each quantity QUANTITY-n, -mean, -sd, -cov,
// -min and -max to six significant digits, then the envelope's results (names of the
// Envelope tool) and envelope-message.
std::vector<NamedText> GroupTexts(const Group& group);

// The names of the five results of a test's command, in the order of TestRunOutcome::results.
std::span<const char* const> ResultNames(TestKind kind);
std::span<const char* const> MoreNames();

}  // namespace campaign
