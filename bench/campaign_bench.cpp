// Two figures of a campaign of 100 generated uniaxial specimens of 10,000 records each,
// measured in one run:
// - the campaign reduced as tamsu-cli series reduces it (on all cores, handed on in order),
//   against the same 100 specimens reduced one after another in this process; at most 0.6
//   on two cores;
// - the campaign's PDF report, written as "Save report…" and tamsu-cli series --report write
//   it (the record files' hashes, the pages, the file), against the series' reduction; at
//   most 0.5;
// - the longest wait of the Series window's event loop while "Reduce" runs, by a timer that
//   asks to be called every millisecond; at most 100 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "campaign/campaign.h"
#include "campaign/campaign_report.h"
#include "campaign/series_window.h"
#include "picture/document_pdf.h"
#include "toolkit/file_dialog.h"

namespace {

constexpr std::size_t kSpecimens = 100;
constexpr std::size_t kRecords = 10000;

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "tamsu_campaign_bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Linear-elastic specimens of slightly different strengths, loaded to a peak at 80 % of the
// records, then failing; two rock types, and the campaign file naming them.
std::string WriteCampaign() {
    const double area = 30.0 * 30.0 * 3.141593 / 4;
    char line[256];
    std::string campaign = "specimen,test,file,rock_type,mass_g\r\n";
    for (std::size_t f = 0; f < kSpecimens; ++f) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "s" + std::to_string(f).
        const std::string number = std::to_string(f);
        const std::string name = std::string("s").append(number).append(".raw");
        std::ofstream out(Folder() / name, std::ios::binary);
        const double peakLoad = -60000 - 200.0 * f;
        for (std::size_t i = 0; i < kRecords; ++i) {
            const double progress = static_cast<double>(i) / (kRecords * 0.8);
            const double load = progress <= 1 ? peakLoad * progress : peakLoad * (2 - progress);
            const double stress = -load / area;
            const double axial = -stress / 500;
            const double stroke =
                -0.02 - 60 * (stress / 50000 + 1e-5 * stress) - (progress > 1 ? (progress - 1) : 0);
            std::snprintf(line, sizeof line,
                          "%.2f  %.6f  %.7g  %.7g  %.1f  0  1.25  -3.5  12  0.001  7  1e-3  42  "
                          "8.5  0.25\r\n",
                          0.05 * i, stroke, axial, 0.25 * axial, load);
            out << line;
        }
        campaign.append("S").append(number).append(",uniaxial,").append(name);
        campaign.append(f % 2 ? ",granite" : ",marble").append(",113\r\n");
    }
    const std::string path = (Folder() / "campaign.csv").string();
    std::ofstream(path, std::ios::binary) << campaign;
    return path;
}

campaign::Campaign ReadCampaign(const std::string& path) {
    campaign::Campaign series;
    auto table = campaign::ReadCampaignFile(path);
    if (!table) std::fprintf(stderr, "%s\n", table.error().c_str()), std::exit(1);
    series.table = *table;
    auto specimens = campaign::ReadSpecimens(series.table, Folder().string());
    if (!specimens) std::fprintf(stderr, "%s\n", specimens.error().c_str()), std::exit(1);
    series.specimens = *specimens;
    return series;
}

// The longest time between two calls of a 1 ms timer while the window reduces, in seconds.
double LongestWait(SeriesWindow& window) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    bool ended = false;
    QObject::connect(&window, &SeriesWindow::reductionEnded, [&] { ended = true; });
    clock.start();
    tick.start();
    window.findChild<QPushButton*>("reduceButton")->click();
    while (!ended) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return longest / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);  // the dialogs' folders go to test settings
    QApplication application(argc, argv);
    const std::string path = WriteCampaign();

    campaign::Campaign check = ReadCampaign(path);
    campaign::ReduceCampaign(check);
    for (const campaign::SpecimenOutcome& outcome : check.outcomes) {
        if (!outcome.reduced) std::fprintf(stderr, "%s\n", outcome.message.c_str()), std::exit(1);
    }

    // Taken in turns, so that a busy moment of the machine falls on both alike.
    std::vector<double> oneByOne;
    std::vector<double> series;
    std::vector<double> reports;
    campaign::ReportSettings settings;
    settings.campaignPath = path;
    settings.date = campaign::TodayText();
    const std::string report = (Folder() / "report.pdf").string();
    for (int run = 0; run < 5; ++run) {
        campaign::Campaign each = ReadCampaign(path);
        oneByOne.push_back(bench::Seconds([&] {
            for (const campaign::Specimen& specimen : each.specimens) {
                campaign::ReduceSpecimen(specimen);
            }
        }));
        campaign::Campaign all = ReadCampaign(path);
        series.push_back(bench::Seconds([&] { campaign::ReduceCampaign(all); }));
        reports.push_back(bench::Seconds([&] {
            const numtext::Status saved =
                picture::SaveDocumentPdf(campaign::ReportDocument(all, settings), report, {path});
            if (!saved) std::fprintf(stderr, "%s\n", saved.error().c_str()), std::exit(1);
        }));
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double sequential = bench::Median(oneByOne);
    const double parallel = bench::Median(series);
    const double ratio = parallel / sequential;
    std::printf(
        "%zu specimens of %zu records on %u cores: one after another %.0f ms, the series %.0f "
        "ms, ratio %.2f (at most 0.6)\n",
        kSpecimens, kRecords, cores, sequential * 1000, parallel * 1000, ratio);
    const double reporting = bench::Median(reports);
    const double reportRatio = reporting / parallel;
    std::printf(
        "their PDF report %.0f ms, the series' reduction %.0f ms, ratio %.2f (at most 0.5)\n",
        reporting * 1000, parallel * 1000, reportRatio);

    SeriesWindow window;
    window.show();
    toolkit::FileDialog::SetTestAnswer(
        [&path](const QString&) { return QString::fromStdString(path); });
    window.findChild<QPushButton*>("openButton")->click();
    std::vector<double> waits;
    for (int run = 0; run < 3; ++run) waits.push_back(LongestWait(window));
    const double longest = *std::max_element(waits.begin(), waits.end());
    std::printf(
        "the Series window reducing them: longest wait of its event loop %.1f ms "
        "(at most 100)\n",
        longest * 1000);
    std::filesystem::remove_all(Folder());
    return ratio <= 0.6 && reportRatio <= 0.5 && longest <= 0.1 ? 0 : 1;
}
