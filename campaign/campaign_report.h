#pragma once
// A campaign's lab report as a document, for tamsu-cli series --report and the Series window's
// "Save report…": the summary of every specimen, the statistics of each rock type, a page for
// each reduced specimen with its curves, and a page for each rock type's envelopes. It shows
// what the campaign computed, in the texts that tamsu-cli prints, and computes no result.

#include <string>

#include "campaign/campaign.h"
#include "picture/document.h"

namespace campaign {

struct ReportSettings {
    std::string title;         // empty: the campaign file's name
    std::string campaignPath;  // the file that the campaign was read from
    std::string date;          // as every page shows it, TodayText() for today
    picture::PageSize pageSize = picture::PageSize::A4;
};

// The report's pages, in order:
// - the summary: the title, the campaign file's name and SHA-256, the date and the version of
//   tamsu; a table of every specimen (identity, test, D, L, density, σ3, UCS or σ1, E, ν, the
//   moduli at 50 %, σcd, failure mode), the rows left out marked, the failed rows with their
//   messages;
// - the statistics of each rock type and of all included specimens;
// - a page for each reduced specimen: identity, settings, results with units, how each value
//   was found, its stress–strain curves, its record file's name and SHA-256;
// - a page for each rock type with an envelope: the Mohr–Coulomb and Hoek–Brown results and
//   the two pictures.
// A file that cannot be read for its hash shows "-" and why.
picture::Document ReportDocument(const Campaign& campaign, const ReportSettings& settings);

// Today's date in local time, "2026-12-13".
std::string TodayText();

}  // namespace campaign
