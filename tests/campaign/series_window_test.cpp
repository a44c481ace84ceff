// The Series window, driven through the launcher: a campaign opened and reduced with each
// row's results and the failed row marked, the selected row's curves, Cancel part-way, the
// statistics and envelopes handed to the Envelope window, an unedited campaign saved byte for
// byte, and the report saved as tamsu-cli writes it.

#include "campaign/series_window.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <cstdio>

#include "tests/campaign/campaign_fixtures.h"
#include "tests/support/cli_runner.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/question.h"
#include "toolkit/twips.h"

using namespace testing_support;
using campaign_testing::CopyRecordFiles;

namespace {

// The launcher's "seriesButton" opens the window, and qobject_cast gives null if the widget it
// returns is not a SeriesWindow. Only the launcher test checks for null; every other test
// dereferences the result at once.
SeriesWindow* OpenSeries() {
    return qobject_cast<SeriesWindow*>(OpenFromLauncher("seriesButton", "series"));
}

// Opens `path` through "Open…".
void OpenCampaign(QWidget* window, const fs::path& path) {
    // The answer is set before the click, so the dialog that "Open…" raises returns `path` without
    // showing. The lambda captures the path by value, so the answer stays valid after this helper
    // returns.
    toolkit::FileDialog::SetTestAnswer(
        [path](const QString&) { return QString::fromStdString(path.string()); });
    Click(window, "openButton");
}

// Every helper below reads the campaign through this table, found by its object name.
QTableWidget* Table(QWidget* window) { return Find<QTableWidget>(window, "campaignTable"); }

// The cell of `row` under the header `column`.
QString Cell(QWidget* window, int row, const QString& column) {
    QTableWidget* table = Table(window);
    // Headers are matched by their exact text. A column is found by the campaign's own header
    // ("specimen", "file") or by a result quantity's name ("ucs_mpa", "message"). The item at
    // (row, c) must exist when the header matches.
    for (int c = 0; c < table->columnCount(); ++c) {
        if (table->horizontalHeaderItem(c)->text() == column) return table->item(row, c)->text();
    }
    // qFatal ends the whole test program. A misspelled column name therefore stops every remaining
    // test, not just the current comparison.
    qFatal("no column %s", qPrintable(column));
}

bool Reduce(SeriesWindow* window) {
    // The spy must exist before the click, so it can count the reductionEnded emitted when the
    // background reduction finishes.
    QSignalSpy ended(window, &SeriesWindow::reductionEnded);
    Click(window, "reduceButton");
    // wait() runs the event loop for up to 60 s, which lets each row's results reach the window.
    // It returns false only on timeout.
    return ended.wait(60000);
}

// A uniaxial record file of the new-merlin layout with `records` records: the seating of the
// labtest specimens, a linear loading to a peak of 70 kN on E = 50 GPa and ν = 0.25 (a 30 mm
// core), and two records after the peak.
void WriteLongRawFile(const fs::path& path, int records) {
    std::FILE* file = std::fopen(path.string().c_str(), "w");
    // The area uses π to six decimals, as the reduction does: 30²·3.141593/4 = 706.8584 mm². A 70
    // kN peak then gives 99.0297 MPa, the same as the fixtures' 30 mm specimens.
    const double area = 30.0 * 30.0 * 3.141593 / 4;
    // Setting the peak three records before the end leaves exactly two post-peak records, at
    // indices peak+1 and peak+2.
    const int peak = records - 3;
    for (int i = 0; i < records; ++i) {
        // Records 0–2 are seating loads of 0, −30 and −80 N. From record 3 the load falls linearly
        // to −70000 N at the peak, since (i − 2)/(peak − 2) reaches 1 there. Compression is
        // written as a negative load.
        double load = i == 0 ? 0 : i == 1 ? -30 : i == 2 ? -80 : -70000.0 * (i - 2) / (peak - 2);
        // After the peak the load drops by 5 kN a record: −65000 N, then −60000 N.
        if (i > peak) load = -70000.0 + 5000.0 * (i - peak);
        const double stress = -std::min(load, 0.0) / area;
        // Stress is capped at the peak's 99.03 MPa, so the strain holds its peak value while the
        // load drops. Dividing by E = 50000 MPa and scaling by 100 gives 0.198 at the peak.
        const double axial = -std::min(stress, 70000.0 / area) / 50000 * 100;
        // The stroke takes 0.01 mm steps while seating. After that it is a 60 mm length times the
        // elastic strain plus an extra 1e-5 per MPa. At the peak that is −0.02 − 60·(0.00198 +
        // 0.00099) ≈ −0.198 mm.
        const double stroke = i < 3 ? -0.01 * i : -0.02 - 60 * (stress / 50000 + 1e-5 * stress);
        // The columns are time at 0.5 s a record, stroke, axial strain, circumferential strain at
        // a quarter of the axial (ν = 0.25), load, and ten zero columns. Lines end in CRLF.
        std::fprintf(file, "%g  %g  %g  %g  %g  0 0 0 0 0 0 0 0 0 0\r\n", 0.5 * i, stroke, axial,
                     0.25 * axial, load);
    }
    std::fclose(file);
}

// Clicks "Save report…" with the file dialog answering `path`, and waits for the report to
// be written or refused.
bool SaveReport(SeriesWindow* window, const fs::path& path) {
    toolkit::FileDialog::SetTestAnswer(
        [path](const QString&) { return QString::fromStdString(path.string()); });
    // reportEnded is emitted whether the report was written or refused. So a true result only
    // means the window finished; callers check the message box or the file for which of the two
    // happened.
    QSignalSpy ended(window, &SeriesWindow::reportEnded);
    Click(window, "saveReportButton");
    return ended.wait(60000);
}

// The SHA-256 of a file by Qt's own hash, apart from the code that writes the report.
std::string Sha256Of(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    // An unreadable file gives an empty string, not a hash.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // toHex gives lowercase hex digits. The report's first page is searched for this exact text.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

// QTest runs each private slot as one test, in the order declared. Several tests change
// process-wide answers (file dialog, question, locale), and they reset these only where a later
// test would notice.
class SeriesWindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void launcherButtonInTheFreePlaceOfTheLastRow();
    void reduceShowsEachRowAndMarksTheFailedOne();
    void selectedRowShowsItsCurves();
    void cancelPartWayLeavesFinishedRowsShownAndTheRestEmpty();
    void rockTypeHandsItsTestsToTheEnvelopeWindow();
    void unchangedCampaignIsSavedByteForByte();
    void savedAsInAnotherFolderItKeepsItsRecordFiles();
    void savedSummaryAndStatisticsAreTheCommandsFiles();
    void droppedRawAndDatFilesBecomeRowsOfTheirTest();
    void aColumnTheFileLacksIsShownAndJoinsItWhenTyped();
    void savedReportIsTheCommandsReport();
    void reportOfAnUnsavedCampaignAsksToSaveItFirst();
    void reportNeverReplacesTheCampaignOrItsRecordFiles();
};

void SeriesWindowTest::launcherButtonInTheFreePlaceOfTheLastRow() {
    QWidget* launcher = Launcher();
    auto* button = Find<QPushButton>(launcher, "seriesButton");
    QCOMPARE(button->text(), QString("Series"));
    // The expected rectangle is given in twips. It must lie inside the launcher and overlap no
    // other button, so moving any launcher button can break this test.
    QCOMPARE(button->geometry(), toolkit::TwipsRect(1320, 3000, 1092, 372));
    QVERIFY(launcher->rect().contains(button->geometry()));
    for (QPushButton* other : launcher->findChildren<QPushButton*>()) {
        if (other != button) QVERIFY(!other->geometry().intersects(button->geometry()));
    }
    QWidget* window = OpenSeries();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Series"));
}

void SeriesWindowTest::reduceShowsEachRowAndMarksTheFailedOne() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    // All six rows of the file are shown before reducing, including S4, which is left out of
    // statistics, and S5, whose file is missing.
    QCOMPARE(Table(window)->rowCount(), 6);
    QVERIFY(Reduce(window));

    // Only the first six characters are compared, because the cell carries full precision
    // (99.0297…, more digits than this).
    QCOMPARE(Cell(window, 0, "ucs_mpa").left(6), QString("99.029"));
    QVERIFY(qAbs(Cell(window, 2, "peak_axial_stress_mpa").toDouble() - 162) < 1e-3);
    QCOMPARE(Cell(window, 4, "message"),
             QString("line 6, column file: \"missing.dat\" does not exist"));
    // A failed row leaves its result cells empty rather than showing zeros.
    QCOMPARE(Cell(window, 4, "ucs_mpa"), QString());
    // The failed row is marked in every cell, the others are not.
    QTableWidget* table = Table(window);
    // Only column 0 is compared. It holds the specimen cell of the failed row S5 and the reduced
    // row S1.
    QVERIFY(table->item(4, 0)->background() != table->item(0, 0)->background());
    // The bar advances once per row, failed ones included, so 6 means every row was attempted.
    QCOMPARE(Find<QProgressBar>(window, "progressBar")->value(), 6);
    // S4 reduces although the include column leaves it out of the statistics. Only S5 fails, hence
    // 5 of 6.
    QVERIFY(Text(window, "messageBox").startsWith("5 of 6 specimens reduced, 1 failed"));

    // The statistics tab holds each group's quantities, (all) last.
    auto* statistics = Find<QTableWidget>(window, "statisticsTable");
    QCOMPARE(statistics->item(0, 0)->text(), QString("granite"));
    QCOMPARE(statistics->item(0, 1)->text(), QString("ucs_mpa"));
    // Granite's UCS count is 2 (S1 and S2). The triaxial S3 gives no UCS.
    QCOMPARE(statistics->item(0, 2)->text(), QString("2"));
    QCOMPARE(statistics->item(statistics->rowCount() - 1, 0)->text(), QString("(all)"));
}

void SeriesWindowTest::selectedRowShowsItsCurves() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QVERIFY(Reduce(window));
    auto* curves = Find<toolkit::PictureBox>(window, "curvesPicture");
    // The image is copied before any row is selected, so drawing a row's curves must change it.
    const QImage blank = curves->image();
    // Row 2 is S3, the triaxial specimen read from t1.dat.
    Table(window)->selectRow(2);
    QVERIFY(!curves->drawing().layers.empty());
    QVERIFY(curves->image() != blank);
    // A failed row has no curves: none stay from the row before.
    Table(window)->selectRow(4);
    // Selecting the failed S5 must clear the drawing, not keep S3's curves.
    QVERIFY(curves->drawing().layers.empty());
}

void SeriesWindowTest::cancelPartWayLeavesFinishedRowsShownAndTheRestEmpty() {
    ScratchDir folder;
    // 40000 records make each row slow enough that Cancel lands before all 120 rows are done.
    WriteLongRawFile(folder / "long.raw", 40000);
    std::string text = "specimen,test,file\r\n";
    constexpr int kRows = 120;
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "s" + std::to_string(i) + ".raw";
        // Hard links give 120 distinct names for one file's data without copying it 120 times.
        // Each name still gets its own plot file s<i>.plt.
        fs::create_hard_link(folder / "long.raw", folder / name);  // one file, many names
        text += "S" + std::to_string(i) + ",uniaxial," + name + "\r\n";
    }
    WriteFile(folder / "campaign.csv", text);
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");

    QSignalSpy ended(window, &SeriesWindow::reductionEnded);
    Click(window, "reduceButton");
    // The click returns while the reduction is still running, so reducing() is true before any
    // event is processed.
    QVERIFY(window->reducing());
    // Cancel once the first row shows its results.
    QTRY_VERIFY_WITH_TIMEOUT(!Cell(window, 0, "message").isEmpty(), 60000);
    Click(window, "cancelButton");
    QVERIFY(ended.wait(60000));

    int done = 0;
    for (int row = 0; row < kRows; ++row) {
        const bool shown = !Cell(window, row, "message").isEmpty();
        const bool written = fs::exists(folder / ("s" + std::to_string(row) + ".plt"));
        // A row shows results exactly when it wrote its plot file. Rows that Cancel stopped before
        // they began show nothing and leave no file.
        QCOMPARE(shown, written);  // every row reduced is shown, and only those
        QCOMPARE(Cell(window, row, "ucs_mpa").isEmpty(), !shown);
        done += shown;
    }
    QVERIFY(done >= 1);
    QVERIFY2(done < kRows, "every row was reduced before Cancel");
    QVERIFY(Text(window, "messageBox").contains("cancelled"));
}

void SeriesWindowTest::rockTypeHandsItsTestsToTheEnvelopeWindow() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QVERIFY(Reduce(window));
    auto* rockTypes = Find<QComboBox>(window, "rockTypeCombo");
    // Only the rock types are offered. Sandstone is listed although its single test gives no
    // envelope; (all) is not listed.
    QCOMPARE(rockTypes->count(), 2);  // granite and sandstone; (all) has no envelope
    rockTypes->setCurrentIndex(0);
    QVERIFY(!Find<toolkit::PictureBox>(window, "principalPicture")->drawing().layers.empty());
    // Screenshots are taken only when this environment variable is set. Tab 1 is the statistics
    // and tab 2 the envelopes, as the saved file names say.
    if (const char* shot = std::getenv("TAMSU_SERIES_SHOT")) {
        Table(window)->selectRow(0);
        window->grab().save(QString(shot) + "-curves.png");
        Find<QTabWidget>(window, "resultTabs")->setCurrentIndex(2);
        window->grab().save(QString(shot) + "-envelopes.png");
        Find<QTabWidget>(window, "resultTabs")->setCurrentIndex(1);
        window->grab().save(QString(shot) + "-statistics.png");
    }

    QWidget* envelope = Registry().Get("envelope");
    auto* pairs = Find<QTableWidget>(envelope, "pairTable");
    // A pair typed into row 0 before handing over must survive. The rock type's tests are added
    // after it.
    pairs->setItem(0, 0, new QTableWidgetItem("5"));  // typed before: it stays
    pairs->setItem(0, 1, new QTableWidgetItem("80"));
    Click(window, "openInEnvelopeButton");
    QVERIFY(envelope->isVisible());
    QCOMPARE(pairs->item(0, 0)->text(), QString("5"));
    // Granite's three tests follow in member order: S1 (0, 99.03), S2 (0, 55.70), then S3 (10,
    // 162) in row 3.
    QCOMPARE(pairs->item(1, 0)->text(), QString("0"));
    QCOMPARE(pairs->item(1, 1)->text().left(6), QString("99.029"));
    QCOMPARE(pairs->item(3, 0)->text(), QString("10"));
    QVERIFY(qAbs(pairs->item(3, 1)->text().toDouble() - 162) < 1e-3);
}

void SeriesWindowTest::unchangedCampaignIsSavedByteForByte() {
    ScratchDir folder;
    const std::string bytes = ReadFile(Fixture("round_trip.csv"));
    WriteFile(folder / "campaign.csv", bytes);
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QCOMPARE(Table(window)->rowCount(), 3);
    Click(window, "saveButton");
    // Saving with no edits must reproduce every byte, including line endings and quoting.
    QCOMPARE(ReadFile(folder / "campaign.csv"), bytes);
    QVERIFY(Text(window, "messageBox").contains("was saved"));
}

void SeriesWindowTest::savedAsInAnotherFolderItKeepsItsRecordFiles() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    fs::create_directory(folder / "copies");
    const fs::path copy = folder / "copies" / "campaign.csv";
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    toolkit::FileDialog::SetTestAnswer(
        [copy](const QString&) { return QString::fromStdString(copy.string()); });
    Click(window, "saveAsButton");
    // Saving into copies/ rewrites each relative file cell so it names the same record file from
    // there.
    QCOMPARE(Cell(window, 0, "file"), QString("../u1.raw"));
    const std::string saved = ReadFile(copy);
    // Only the file cell changes. The row keeps its borehole, rock type, mass, empty include,
    // diameter 30 and empty notes.
    QVERIFY2(
        saved.find("\r\nS1,uniaxial,../u1.raw,BH1,granite,113.1,,30,\r\n") != std::string::npos,
        saved.c_str());
    // The rows reduce from the copy as from the original: S5's file is missing in both.
    QVERIFY(Reduce(window));
    QVERIFY(Text(window, "messageBox").startsWith("5 of 6 specimens reduced, 1 failed"));
    // The message quotes the cell as the table now holds it, "../missing.dat".
    QCOMPARE(Cell(window, 4, "message"),
             QString("line 6, column file: \"../missing.dat\" does not exist"));
    // Saved in place, the copy stays byte for byte.
    Click(window, "saveButton");
    // No edits after Save As, so Save writes the copy's bytes back unchanged.
    QCOMPARE(ReadFile(copy), saved);

    // Saved back beside its record files after the reduction, its report names them as the
    // campaign file on disk does.
    toolkit::FileDialog::SetTestAnswer([&folder](const QString&) {
        return QString::fromStdString((folder / "back.csv").string());
    });
    Click(window, "saveAsButton");
    // Back beside the record files, the cells return to plain names.
    QCOMPARE(Cell(window, 0, "file"), QString("u1.raw"));
    QVERIFY(SaveReport(window, folder / "report.pdf"));
    bool found = false;
    for (const std::string& page :
         testing_support::PdfPageTexts((folder / "report.pdf").string())) {
        if (page.find("Specimen S1") == std::string::npos) continue;
        found = true;
        QVERIFY2(page.find("u1.raw") != std::string::npos, page.c_str());
        // Both checks are needed because "../u1.raw" contains "u1.raw". The report must use the
        // cells of the last save, not those the reduction ran with.
        QVERIFY2(page.find("../u1.raw") == std::string::npos, page.c_str());
    }
    QVERIFY(found);
}

void SeriesWindowTest::savedSummaryAndStatisticsAreTheCommandsFiles() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    const std::string campaign = (folder / "campaign.csv").string();
    const auto cli = RunCli({"series", campaign, "--summary", (folder / "cli_summary.csv").string(),
                             "--statistics", (folder / "cli_statistics.csv").string()});
    // The command exits with 1 because a row failed, yet it still writes both files that the
    // window's are compared with.
    QCOMPARE(cli.exitCode, 1);  // S5's record file is missing

    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QVERIFY(Reduce(window));
    for (const char* name : {"summary", "statistics"}) {
        const fs::path saved = folder / (std::string("window_") + name + ".csv");
        toolkit::FileDialog::SetTestAnswer(
            [saved](const QString&) { return QString::fromStdString(saved.string()); });
        Click(window,
              name == std::string("summary") ? "saveSummaryButton" : "saveStatisticsButton");
        QCOMPARE(ReadFile(saved), ReadFile(folder / (std::string("cli_") + name + ".csv")));
    }
    // A name that is a record file is refused, and the file stays as it was.
    toolkit::FileDialog::SetTestAnswer(
        [&folder](const QString&) { return QString::fromStdString((folder / "u1.raw").string()); });
    // u1.raw is a record file the campaign names, so saving the summary over it is refused.
    Click(window, "saveSummaryButton");
    QVERIFY(Text(window, "messageBox").contains("choose another name"));
    // The record file must still match the fixture it was copied from.
    QCOMPARE(ReadFile(folder / "u1.raw"), ReadFile(Fixture("elastic.raw")));
}

void SeriesWindowTest::droppedRawAndDatFilesBecomeRowsOfTheirTest() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    WriteFile(folder / "notes.txt", "not a record file");
    SeriesWindow* window = OpenSeries();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "u1.raw").string())),
                  QUrl::fromLocalFile(QString::fromStdString((folder / "t1.dat").string())),
                  QUrl::fromLocalFile(QString::fromStdString((folder / "notes.txt").string()))});
    // The drop carries three files, including a text file that is not a record file.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Delivered straight to the window, as the platform's drag and drop would deliver it.
    static_cast<QObject*>(window)->event(&drop);

    // notes.txt adds no row; it is named in the message instead.
    QCOMPARE(Table(window)->rowCount(), 2);
    // The specimen takes the file name without its extension. The test follows the extension: .raw
    // gives uniaxial and .dat gives triaxial.
    QCOMPARE(Cell(window, 0, "specimen"), QString("u1"));
    QCOMPARE(Cell(window, 0, "test"), QString("uniaxial"));
    QCOMPARE(Cell(window, 1, "test"), QString("triaxial"));
    // The file cell is checked only by its ending, since the shown path may carry a folder.
    QVERIFY(Cell(window, 1, "file").endsWith("t1.dat"));
    QVERIFY(Text(window, "messageBox").contains("notes.txt"));
    QVERIFY(Reduce(window));
    QCOMPARE(Cell(window, 0, "ucs_mpa").left(6), QString("99.029"));
    QVERIFY(!Cell(window, 1, "peak_axial_stress_mpa").isEmpty());
}

void SeriesWindowTest::aColumnTheFileLacksIsShownAndJoinsItWhenTyped() {
    ScratchDir folder;
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    // failure_mode is shown as a column although the file has no such header.
    QCOMPARE(Cell(window, 0, "failure_mode"), QString());  // shown, though not in the file
    QTableWidget* table = Table(window);
    int column = 0;
    while (table->horizontalHeaderItem(column)->text() != "failure_mode") ++column;
    table->item(0, column)->setText("axial splitting");
    // QTRY waits while events carry the edit to the campaign.
    QTRY_COMPARE(Cell(window, 0, "failure_mode"), QString("axial splitting"));
    Click(window, "saveButton");
    const std::string saved = ReadFile(folder / "campaign.csv");
    // The typed column is added as the last header. Rows without a value get an empty last cell,
    // and S2's notes stay quoted because they contain a comma.
    QVERIFY2(
        saved.starts_with(
            "specimen,test,file,Borehole,Rock Type,mass_g,include,Diameter,notes,failure_mode\r\n"
            "S1,uniaxial,u1.raw,BH1,granite,113.1,,30,,axial splitting\r\n"
            "S2,uniaxial,u2.raw,BH1,granite,,yes,40,\"cored, 40 mm\",\r\n"),
        saved.c_str());
}

void SeriesWindowTest::savedReportIsTheCommandsReport() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    const std::string campaign = (folder / "campaign.csv").string();
    // A user in the United States gets letter pages, as tamsu-cli's --page letter.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto cli =
        RunCli({"series", campaign, "--report", (folder / "cli.pdf").string(), "--page", "letter"});
    QCOMPARE(cli.exitCode, 1);  // S5's record file is missing

    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QVERIFY(Reduce(window));
    const bool ended = SaveReport(window, folder / "window.pdf");
    // The locale is reset before QVERIFY, because a failing QVERIFY returns from the slot and
    // would leave letter pages for later tests.
    QLocale::setDefault(QLocale::c());
    QVERIFY(ended);
    QCOMPARE(Text(window, "messageBox"), QString("window.pdf was written."));
    const std::string path = (folder / "window.pdf").string();
    // 612 × 792 points is 8.5 × 11 inches at 72 points an inch: letter.
    QVERIFY(testing_support::PdfInfoField(testing_support::PdfInfo(path), "Page size")
                .starts_with("612 x 792 pts"));
    // Page by page the same text: the summary, statistics, five specimens and one envelope,
    // the tables over more than one letter page.
    const std::vector<std::string> pages = testing_support::PdfPageTexts(path);
    QVERIFY(pages.size() >= 8);
    // The window's report and the command's report must have identical text on every page.
    QVERIFY(pages == testing_support::PdfPageTexts((folder / "cli.pdf").string()));
    // The first page names the campaign file by the SHA-256 of its bytes, computed here with Qt's
    // hash.
    QVERIFY(pages[0].find(Sha256Of(folder / "campaign.csv")) != std::string::npos);
}

void SeriesWindowTest::reportOfAnUnsavedCampaignAsksToSaveItFirst() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    SeriesWindow* window = OpenSeries();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "u1.raw").string()))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A dropped file gives a campaign that has never been saved, so there is no file to hash.
    static_cast<QObject*>(window)->event(&drop);
    QVERIFY(Reduce(window));

    // Declined: nothing is saved and no report written.
    QStringList asked;
    // Declining must write nothing. The recorded questions show that exactly one was asked.
    toolkit::SetQuestionTestAnswer([&asked](const QString& text) {
        asked << text;
        return false;
    });
    // The dialog would answer never.pdf, so the check that no such file exists proves the report
    // dialog's answer went unused.
    toolkit::FileDialog::SetTestAnswer([&folder](const QString&) {
        return QString::fromStdString((folder / "never.pdf").string());
    });
    Click(window, "saveReportButton");
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains("save the campaign first?"));
    QVERIFY(Text(window, "messageBox").contains("no report was written"));
    QVERIFY(!fs::exists(folder / "never.pdf"));

    // Accepted: the campaign is saved where the user says, and the report names that file
    // with the hash of its bytes.
    toolkit::SetQuestionTestAnswer([](const QString&) { return true; });
    toolkit::FileDialog::SetTestAnswer([&folder](const QString& filter) {
        // Two dialogs appear in turn. The campaign dialog's filter starts with "Campaign" and gets
        // campaign.csv; the report dialog gets report.pdf.
        const char* name = filter.startsWith("Campaign") ? "campaign.csv" : "report.pdf";
        return QString::fromStdString((folder / name).string());
    });
    QSignalSpy ended(window, &SeriesWindow::reportEnded);
    Click(window, "saveReportButton");
    const bool written = ended.wait(60000);
    // The question answer is reset before QVERIFY, so a failure cannot leave it set for later
    // tests.
    toolkit::SetQuestionTestAnswer({});
    QVERIFY(written);
    const std::string saved = ReadFile(folder / "campaign.csv");
    QVERIFY2(saved.starts_with("specimen,test,file,") &&
                 saved.find("\r\nu1,uniaxial,") != std::string::npos,
             saved.c_str());
    const std::vector<std::string> pages =
        testing_support::PdfPageTexts((folder / "report.pdf").string());
    QVERIFY(!pages.empty());
    QVERIFY(pages[0].find("campaign.csv") != std::string::npos);
    // The hash on the first page is that of the campaign file just saved, so the campaign must be
    // written before the report.
    QVERIFY(pages[0].find(Sha256Of(folder / "campaign.csv")) != std::string::npos);
}

void SeriesWindowTest::reportNeverReplacesTheCampaignOrItsRecordFiles() {
    ScratchDir folder;
    CopyRecordFiles(folder);
    fs::copy_file(Fixture("six_specimens.csv"), folder / "campaign.csv");
    SeriesWindow* window = OpenSeries();
    OpenCampaign(window, folder / "campaign.csv");
    QVERIFY(Reduce(window));
    // u1.plt exists only because the reduction wrote it. Plot files are refused just as the
    // campaign file and the record files are.
    for (const char* name : {"campaign.csv", "u1.raw", "t1.dat", "u1.plt"}) {
        const std::string before = ReadFile(folder / name);
        // SaveReport is true on refusal too, since reportEnded marks either outcome.
        QVERIFY(SaveReport(window, folder / name));
        QVERIFY2(Text(window, "messageBox").contains("choose another name"), name);
        QCOMPARE(ReadFile(folder / name), before);
    }
    // A cancelled dialog writes nothing.
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
    Click(window, "saveReportButton");
    QCOMPARE(Text(window, "messageBox"), QString("No file was chosen: nothing was written."));
}

// QTEST_MAIN creates the application and runs the slots. The moc file is included because
// SeriesWindowTest, which has Q_OBJECT, is declared in this .cpp.
QTEST_MAIN(SeriesWindowTest)
#include "series_window_test.moc"
