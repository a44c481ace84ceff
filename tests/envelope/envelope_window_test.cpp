// The Envelope window, driven through the launcher: typed, pasted and loaded tests, the fit's
// fields, the messages of bad rows and failed fits, both pictures saved, and Enter to fit.

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/twips.h"

using namespace testing_support;

namespace {

// Every test reaches the window through the launcher's envelopeButton.
// launcherButtonBelowTheDesignsButtons expects a second call, made while the window is open, to
// return the same window pointer.
QWidget* OpenEnvelope() { return OpenFromLauncher("envelopeButton", "envelope"); }

// FillTable, TableRows and the paste, add and remove tests all find the stress table by the object
// name pairTable.
QTableWidget* Table(QWidget* window) { return Find<QTableWidget>(window, "pairTable"); }

// Replaces the table's contents with the given σ3, σ1 text pairs, one row per pair, in the order
// given.
void FillTable(QWidget* window, const QList<QPair<QString, QString>>& rows) {
    QTableWidget* table = Table(window);
    // Sizing first keeps setItem inside the table, and a shorter list drops the rows beyond it.
    // For example, kSeries turns the window's 5 starting rows into 4, and the three rows of
    // failedHoekBrownLeavesMohrCoulomb replace those four.
    table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // The Qt table takes ownership of each new item, so nothing here deletes them.
        table->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        table->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }
}

// Reads every row, blank ones included, as σ3, σ1 text pairs, so a test can compare the whole
// table with one list.
QList<QPair<QString, QString>> TableRows(QWidget* window) {
    QTableWidget* table = Table(window);
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < table->rowCount(); ++i) {
        const auto cell = [&](int column) {
            // item() returns null for a cell that was never given an item, so that cell reads as
            // an empty string. This is how the blank row inserted in addAndRemoveRows compares
            // equal to {"", ""}.
            return table->item(i, column) ? table->item(i, column)->text() : QString();
        };
        rows.append({cell(0), cell(1)});
    }
    return rows;
}

// σ1 = σ3 + 100·√(0.1·σ3 + 1): σci = 100 MPa and mi = 10; the Mohr–Coulomb numbers of
// these four tests are worked by hand in envelope_cli_test.cpp.
const QList<QPair<QString, QString>> kSeries{
    {"0", "100"}, {"0", "100"}, {"10", "151.4213562373095"}, {"30", "230"}};

// Every validation error, result summary and load or paste report is read from the window's
// messageBox.
QString Message(QWidget* window) { return Text(window, "messageBox"); }

}  // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies named rows to the slot
// of the same name, which reads them with QFETCH and checks them with QTEST.
class EnvelopeWindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void launcherButtonBelowTheDesignsButtons();
    void fitShowsBothEnvelopes();
    void badRowsAreNamedAndEarlierResultsStay_data();
    void badRowsAreNamedAndEarlierResultsStay();
    void failedHoekBrownLeavesMohrCoulomb();
    void addAndRemoveRows();
    void pasteTabsOrCommas();
    void pasteRefusesTooManyCells();
    void headerRowsArePassedOver_data();
    void headerRowsArePassedOver();
    void loadAppendsAndCountsSkippedRows();
    void loadFailureLeavesTheTable();
    void bothPicturesAreSaved();
    void enterFitsAndABadFieldIsSelected_data();
    void enterFitsAndABadFieldIsSelected();
    void cancelledLoadSaysSo();
    void applicationSetsSigma3Max();
    void intervalsAndResiduals();
};

// The button's place is given in twips through toolkit::TwipsRect and must lie wholly within the
// launcher. Opening it must show a visible window titled Envelope.
void EnvelopeWindowTest::launcherButtonBelowTheDesignsButtons() {
    QWidget* launcher = Launcher();
    auto* button = Find<QPushButton>(launcher, "envelopeButton");
    QCOMPARE(button->text(), QString("Envelope"));
    QCOMPARE(button->geometry(), toolkit::TwipsRect(120, 3000, 1092, 372));
    QVERIFY(launcher->rect().contains(button->geometry()));
    QWidget* window = OpenEnvelope();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Envelope"));
    // Opening again while the window is open hands back the same window, not a second one.
    QCOMPARE(OpenEnvelope(), window);
}

void EnvelopeWindowTest::fitShowsBothEnvelopes() {
    QWidget* window = OpenEnvelope();
    // A fresh window starts with five empty rows, GSI 100 and D 0, so an empty table is the first
    // thing a fit can meet.
    QCOMPARE(Table(window)->rowCount(), 5);
    QCOMPARE(Text(window, "gsiField"), QString("100"));
    QCOMPARE(Text(window, "disturbanceField"), QString("0"));
    Click(window, "fitButton");
    QCOMPARE(Message(window),
             QString("The table holds no test: type σ3 and σ1, paste them or load a file."));
    // The empty-table fit writes no result, so the tests count stays blank.
    QCOMPARE(Text(window, "tests"), QString());
    FillTable(window, kSeries);
    Click(window, "fitButton");
    // The Mohr–Coulomb fields follow from the fitted line σ1 = 102.022 + 4.33333·σ3. First, sin φ
    // = (k − 1)/(k + 1) = 3.33333/5.33333 = 0.625, which gives 38.68°. Next, c =
    // 102.022/(2·√4.33333) = 24.50, and the cutoff is −102.022/4.33333 = −23.5435. At GSI 100 and
    // D 0 the mass is the intact rock: mb = mi = 10, s = 1, a = 0.5, the mass strength is
    // 100·1^0.5 = 100, and σt = −s·σci/mb = −10.
    const struct {
        const char* field;
        const char* text;
    } expected[] = {
        {"tests", "4"},
        {"mc-intercept", "102.022"},
        {"mc-slope", "4.33333"},
        {"mc-r2", "0.995664"},
        {"friction-angle", "38.68"},
        {"cohesion", "24.50"},
        {"mc-tension-cutoff", "-23.5435"},
        {"hb-sigci", "100"},
        {"hb-mi", "10"},
        {"hb-r2", "1"},
        {"hb-mb", "10"},
        {"hb-s", "1"},
        {"hb-a", "0.5"},
        {"hb-ucs-mass", "100"},
        {"hb-tensile", "-10"},
        {"hb-cohesion", "20.17"},
        {"hb-friction-angle", "42.95"},
    };
    for (const auto& e : expected) QCOMPARE(Text(window, e.field), QString(e.text));
    QCOMPARE(Message(window), QString("Both envelopes fitted to 4 tests."));
    // After a fit, both pictures hold exactly one drawing layer.
    for (const char* name : {"principalPicture", "mohrPicture"}) {
        QCOMPARE(Find<toolkit::PictureBox>(window, name)->drawing().layers.size(), std::size_t(1));
    }

    // GSI 50 changes the rock mass only.
    Type(window, "gsiField", "50");
    // A typed σ3max of 40 stands in the General application, so only GSI differs between the two
    // fits.
    Type(window, "sigma3MaxField", "40");
    Click(window, "fitButton");
    // σci and the Mohr–Coulomb line both come from the tests alone, so they stay as before. At D
    // 0, mb = mi·e^((GSI − 100)/28) = 10·e^(−50/28) = 1.67677.
    QCOMPARE(Text(window, "hb-sigci"), QString("100"));
    QCOMPARE(Text(window, "hb-mb"), QString("1.67677"));
    QCOMPARE(Text(window, "friction-angle"), QString("38.68"));
}

// Each row becomes a fifth table row after the four of kSeries, hence "row 5" in its message. The
// GSI row's stresses are valid, so only the GSI field is refused.
void EnvelopeWindowTest::badRowsAreNamedAndEarlierResultsStay_data() {
    QTest::addColumn<QString>("sigma3");
    QTest::addColumn<QString>("sigma1");
    QTest::addColumn<QString>("gsi");
    QTest::addColumn<QString>("message");
    QTest::newRow("σ1 below σ3") << "40"
                                 << "30"
                                 << "100"
                                 << "row 5: σ1 = 30 is less than σ3 = 40";
    QTest::newRow("not a number") << "40"
                                  << "2OO"
                                  << "100"
                                  << "row 5, σ1: \"2OO\" is not a number";
    QTest::newRow("empty cell") << ""
                                << "300"
                                << "100"
                                << "row 5, σ3 is empty";
    QTest::newRow("GSI") << "40"
                         << "300"
                         << "5"
                         << "GSI: \"5\" must be from 10 to 100";
}

// A good fit comes first, so the test can show that a refused input writes nothing: the count, σci
// and the Mohr picture's pixels all stay as that fit left them.
void EnvelopeWindowTest::badRowsAreNamedAndEarlierResultsStay() {
    QFETCH(QString, sigma3);
    QFETCH(QString, sigma1);
    QFETCH(QString, gsi);
    QWidget* window = OpenEnvelope();
    FillTable(window, kSeries);
    Click(window, "fitButton");
    const auto* picture = Find<toolkit::PictureBox>(window, "mohrPicture");
    // The image is copied now, so the comparison after the failed fit would catch any redraw.
    const QImage before = picture->image();
    auto rows = kSeries;
    rows.append({sigma3, sigma1});
    // FillTable resizes the table to five rows, so the bad row is the last one.
    FillTable(window, rows);
    Type(window, "gsiField", gsi);
    Click(window, "fitButton");
    QTEST(Message(window), "message");
    QCOMPARE(Text(window, "tests"), QString("4"));
    QCOMPARE(Text(window, "hb-sigci"), QString("100"));
    QCOMPARE(picture->image(), before);
}

void EnvelopeWindowTest::failedHoekBrownLeavesMohrCoulomb() {
    QWidget* window = OpenEnvelope();
    FillTable(window, kSeries);
    Click(window, "fitButton");
    // σ1 = 2·σ3: k = 2, a = 0; (σ1 − σ3)² = 100, 400 gives σci² = −200.
    FillTable(window, {{"10", "20"}, {"20", "40"}, {"", ""}});
    Click(window, "fitButton");
    // The message carries the computed σci², shown as -200.
    QCOMPARE(Message(window), QString("no Hoek–Brown fit: σci² = -200 ≤ 0"));
    // The blank third row is passed over, leaving 2 tests. The line σ1 = 2·σ3 gives sin φ = (2 −
    // 1)/(2 + 1) = 1/3, so φ = 19.47°, and its zero intercept gives c = 0.00.
    QCOMPARE(Text(window, "tests"), QString("2"));
    QCOMPARE(Text(window, "friction-angle"), QString("19.47"));
    QCOMPARE(Text(window, "cohesion"), QString("0.00"));
    // Unlike a refused row, a failed Hoek–Brown fit clears its fields rather than keeping the
    // earlier values, while Mohr–Coulomb shows its new result.
    for (const char* field : {"hb-sigci", "hb-mi", "hb-a", "hb-cohesion", "hb-friction-angle"}) {
        QCOMPARE(Text(window, field), QString());
    }
}

void EnvelopeWindowTest::addAndRemoveRows() {
    QWidget* window = OpenEnvelope();
    QTableWidget* table = Table(window);
    FillTable(window, {{"1", "10"}, {"2", "20"}, {"3", "30"}});
    // The current cell is in row 0, so the new blank row goes in as row 1 and the old rows 1 and 2
    // move down.
    table->setCurrentCell(0, 1);
    Click(window, "addRowButton");  // after the current row
    QCOMPARE(TableRows(window),
             (QList<QPair<QString, QString>>{{"1", "10"}, {"", ""}, {"2", "20"}, {"3", "30"}}));
    // Row 2 now holds {"2", "20"} and is made current, and the next line adds a cell of row 3 to
    // the selection. The expected table shows both rows removed, leaving rows 0 and 1.
    table->setCurrentCell(2, 0);
    table->selectionModel()->select(table->model()->index(3, 1), QItemSelectionModel::Select);
    Click(window, "removeRowButton");  // every row with a selected cell
    QCOMPARE(TableRows(window), (QList<QPair<QString, QString>>{{"1", "10"}, {"", ""}}));
}

void EnvelopeWindowTest::pasteTabsOrCommas() {
    QWidget* window = OpenEnvelope();
    QTableWidget* table = Table(window);
    // Tab-separated lines with CRLF endings fill rows 0 and 1 from the σ3 column.
    QApplication::clipboard()->setText("0\t100\r\n10\t151.4213562373095\r\n");
    table->setCurrentCell(0, 0);
    Click(window, "pasteButton");
    // A comma followed by a space also separates cells. Pasting at row 2 fills only row 2.
    QApplication::clipboard()->setText("30, 230\n");
    table->setCurrentCell(2, 0);
    Click(window, "pasteButton");
    // One column from the σ1 column, over what is there.
    QApplication::clipboard()->setText("101\n");
    table->setCurrentCell(0, 1);
    Click(window, "pasteButton");
    const auto rows = TableRows(window);
    QCOMPARE(rows.mid(0, 3), (QList<QPair<QString, QString>>{
                                 {"0", "101"}, {"10", "151.4213562373095"}, {"30", "230"}}));
    // A paste that fits inside the table leaves its five rows; rows are added only past the end.
    QCOMPARE(table->rowCount(), 5);
    // Past the last row the table grows.
    QApplication::clipboard()->setText("1\t2\n3\t4\n");
    table->setCurrentCell(4, 0);
    Click(window, "pasteButton");
    // Two lines pasted from row 4 need rows 4 and 5, so exactly one row is added. The final line
    // break makes no extra empty row.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(TableRows(window).last(), (QPair<QString, QString>{"3", "4"}));
}

void EnvelopeWindowTest::pasteRefusesTooManyCells() {
    QWidget* window = OpenEnvelope();
    QTableWidget* table = Table(window);
    FillTable(window, {{"1", "10"}});
    // The second line's third cell would need a column the table lacks. The whole paste is
    // refused, so the valid first line, 5 and 50, is not written over row 0 either.
    QApplication::clipboard()->setText("5\t50\n6\t60\t7\n");
    table->setCurrentCell(0, 0);
    Click(window, "pasteButton");
    QCOMPARE(Message(window), QString("Pasted line 2 holds 3 cells: from the σ3 column the table "
                                      "takes σ3 and σ1. Nothing was pasted."));
    QCOMPARE(TableRows(window), (QList<QPair<QString, QString>>{{"1", "10"}}));
}

// A header row and '#' comment lines, copied or saved with the tests, are passed over and
// counted, by Paste and by Load alike.
void EnvelopeWindowTest::headerRowsArePassedOver_data() {
    QTest::addColumn<bool>("paste");  // else load a file of the text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("paste a spreadsheet's header row")
        << true << "σ3\tσ1\r\n0\t100\r\n10\t151.4213562373095\r\n"
        << "2 rows pasted; skipped 1 header line.";
    QTest::newRow("paste with a comment between the rows")
        << true << "sigma3,sigma1\n0,100\n# repeated\n10,151.4213562373095\n"
        << "2 rows pasted; skipped 1 header line and 1 comment line.";
    // For a loaded file, the '#' line is counted together with the title line as 2 header lines,
    // and each report line starts with the file's name.
    QTest::newRow("load titles and units")
        << false << "sigma3 sigma1\n# MPa\n0 100\n10 151.4213562373095\n"
        << "t.txt: 2 tests added to the table.\nt.txt: skipped 2 header lines";
}

// Both branches must leave the same two tests in rows 0 and 1, whether the text came from the
// clipboard or from t.txt in a temporary folder.
void EnvelopeWindowTest::headerRowsArePassedOver() {
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QWidget* window = OpenEnvelope();
    QTemporaryDir folder;
    const QString file = folder.filePath("t.txt");
    if (paste) {
        QApplication::clipboard()->setText(text);
        Table(window)->setCurrentCell(0, 0);
        Click(window, "pasteButton");
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        // The file dialog's answer is set in advance to the written file. The lambda holds file by
        // reference, and file lives until the test ends.
        toolkit::FileDialog::SetTestAnswer([&](const QString&) { return file; });
        Click(window, "loadButton");
    }
    QTEST(Message(window), "message");
    QCOMPARE(TableRows(window).mid(0, 2),
             (QList<QPair<QString, QString>>{{"0", "100"}, {"10", "151.4213562373095"}}));
}

void EnvelopeWindowTest::loadAppendsAndCountsSkippedRows() {
    // The summary files come from the folder named by the TAMSU_TEST_DATA environment variable.
    const QString data = QString::fromLocal8Bit(qgetenv("TAMSU_TEST_DATA"));
    QWidget* window = OpenEnvelope();
    QStringList answers{data + "/uniaxial_summary.csv", data + "/triaxial_summary.csv"};
    // Each load click takes the next path from answers. Because answers is captured by reference,
    // reassigning it later changes what the next click gets.
    toolkit::FileDialog::SetTestAnswer([&](const QString&) { return answers.takeFirst(); });
    Click(window, "loadButton");
    // The two uniaxial tests' E, 40 and 42 GPa, fill the empty Ei with their mean.
    QCOMPARE(Message(window),
             QString("uniaxial_summary.csv: 2 tests added to the table.\nuniaxial_summary.csv: 1 "
                     "failed row skipped (line 3, u2.raw: Can't calculate errors!)\nEi set to 41 "
                     "GPa, the mean E of 2 uniaxial tests."));
    // Ei was empty, so the mean modulus fills it, shown in GPa.
    QCOMPARE(Text(window, "eiField"), QString("41"));
    Click(window, "loadButton");  // after the filled rows, not after the blank ones
    // The triaxial summary's tests land after the uniaxial ones, and no blank row is left over.
    // The table then holds exactly the four tests of kSeries.
    QCOMPARE(TableRows(window), kSeries);
    Click(window, "fitButton");
    QCOMPARE(Text(window, "tests"), QString("4"));
    // mi of 10 shows that the loaded stresses give the same rock as kSeries typed by hand.
    QCOMPARE(Text(window, "hb-mi"), QString("10"));
    // Erm = 41000·(0.02 + 1 ÷ (1 + e^(−40/11))) = 40767.5 MPa for GSI 100 (see the CLI's test).
    QCOMPARE(Text(window, "ei-source"), QString("mean E of 2 uniaxial tests"));
    QCOMPARE(Text(window, "erm"), QString("40767.5"));

    // Typed over, Ei is the user's; a second summary leaves it as it is.
    Type(window, "eiField", "50");
    Click(window, "fitButton");
    // Once Ei is typed, the source reads "Ei typed" instead of the uniaxial mean.
    QCOMPARE(Text(window, "ei-source"), QString("Ei typed"));
    answers = QStringList{data + "/uniaxial_summary.csv"};
    Click(window, "loadButton");
    // A later load leaves an Ei that is already typed unchanged.
    QCOMPARE(Text(window, "eiField"), QString("50"));
}

// A tunnel at 500 m in rock of GSI 50 and 27 kN/m³: σcm = 17.4333 MPa and
// σ3max = 0.47·17.4333·(17.4333 ÷ 13.5)^−0.94 = 6.44309 MPa (worked in the CLI's test). The
// σ3max field is no input then, and keeps its text; H is.
void EnvelopeWindowTest::applicationSetsSigma3Max() {
    QWidget* window = OpenEnvelope();
    FillTable(window, kSeries);
    Type(window, "gsiField", "50");
    Type(window, "sigma3MaxField", "40");
    // In General, H is not an input and its field is disabled.
    QVERIFY(!Find<QLineEdit>(window, "heightField")->isEnabled());
    auto* application = Find<QComboBox>(window, "applicationBox");
    QCOMPARE(application->currentText(), QString("General"));
    // Index 1 switches to the tunnel of the comment above. The σ3max field becomes disabled but
    // keeps its typed 40.
    application->setCurrentIndex(1);
    QVERIFY(!Find<QLineEdit>(window, "sigma3MaxField")->isEnabled());
    QCOMPARE(Text(window, "sigma3MaxField"), QString("40"));
    Click(window, "fitButton");
    // The tunnel needs H, so the fit stops at the empty H field, and the FocusedAndSelected check
    // applies to that field.
    QCOMPARE(Message(window), QString("H is empty"));
    QCOMPARE(FocusedAndSelected(window, "heightField"), QString());
    Type(window, "heightField", "500");
    Click(window, "fitButton");
    QCOMPARE(Text(window, "sigma3-max"), QString("6.44309"));
    QCOMPARE(Text(window, "sigma-cm"), QString("17.4333"));
    // No Ei or MR is typed here, so Erm comes from GSI and D alone.
    QCOMPARE(Text(window, "ei-source"), QString("no Ei: Erm of GSI and D alone"));
    QCOMPARE(Text(window, "erm"), QString("9340.7"));  // 100000 ÷ (1 + e^(25/11))
    // Back in General, the kept text 40 is again the σ3max.
    application->setCurrentIndex(0);
    Click(window, "fitButton");
    QCOMPARE(Text(window, "sigma3-max"), QString("40"));
}

// The three tests worked by hand in the intact fit's tests: σci from 14.7642 to 185.236 and
// mi from −10.5275 to 30.5275 at 95 %, and their residuals. Two tests give "-", and say why.
void EnvelopeWindowTest::intervalsAndResiduals() {
    QWidget* window = OpenEnvelope();
    FillTable(
        window,
        {{"0", "102.95630140987001"}, {"10", "147.11309200802089"}, {"20", "194.92855684535903"}});
    Click(window, "fitButton");
    const struct {
        const char* field;
        const char* text;
    } expected[] = {
        {"hb-sigci-se", "6.7082"}, {"hb-sigci-low", "14.7642"}, {"hb-sigci-high", "185.236"},
        {"hb-mi-se", "1.61555"},   {"hb-mi-low", "-10.5275"},   {"hb-mi-high", "30.5275"},
    };
    for (const auto& e : expected) QCOMPARE(Text(window, e.field), QString(e.text));
    // Column 0 holds σ3 and column 2 the residual in σ1. For example, √10600 − 100 = 2.9563 and
    // √18800 − √20000 = −4.30826.
    auto* residuals = Find<QTableWidget>(window, "residualTable");
    QCOMPARE(residuals->rowCount(), 3);
    QCOMPARE(residuals->item(0, 2)->text(), QString("2.9563"));
    QCOMPARE(residuals->item(1, 2)->text(), QString("-4.30826"));
    QCOMPARE(residuals->item(2, 0)->text(), QString("20"));

    // The nonlinear fit moves σci and mi, and so the residuals.
    Find<QComboBox>(window, "fitMethodBox")->setCurrentIndex(1);
    Click(window, "fitButton");
    QVERIFY(Text(window, "hb-sigci") != QString("100"));
    QVERIFY(residuals->item(0, 2)->text() != QString("2.9563"));

    // Two tests fit σci and mi exactly and leave no degrees of freedom. The interval fields show
    // "-", the reason follows the summary on the message's second line, and the residual table
    // shrinks to two rows.
    FillTable(window, {{"0", "100"}, {"10", "150"}});
    Click(window, "fitButton");
    QCOMPARE(Text(window, "hb-sigci-low"), QString("-"));
    QCOMPARE(Text(window, "hb-mi-se"), QString("-"));
    QCOMPARE(Message(window), QString("Both envelopes fitted to 2 tests.\nno intervals of σci and "
                                      "mi: 2 tests leave no degrees of freedom"));
    QCOMPARE(residuals->rowCount(), 2);
}

void EnvelopeWindowTest::loadFailureLeavesTheTable() {
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line is good but the second holds one value. The load is refused as a whole, so
    // the table keeps its one row.
    file.write("0 100\n10\n");
    file.close();
    QWidget* window = OpenEnvelope();
    FillTable(window, {{"1", "10"}});
    toolkit::FileDialog::SetTestAnswer([&](const QString&) { return path; });
    Click(window, "loadButton");
    QCOMPARE(Message(window), QString("bad.txt, line 2: one value; each line holds σ3 and σ1"));
    QCOMPARE(TableRows(window), (QList<QPair<QString, QString>>{{"1", "10"}}));
}

void EnvelopeWindowTest::bothPicturesAreSaved() {
    QTemporaryDir dir;
    QWidget* window = OpenEnvelope();
    FillTable(window, kSeries);
    Click(window, "fitButton");
    // Collects the name the window suggests for each save, to check both after the loop.
    QStringList suggested;
    for (const auto& [button, name] : {std::pair{"savePrincipalButton", "principal.png"},
                                       std::pair{"saveMohrButton", "mohr.pdf"}}) {
        const QString path = dir.filePath(name);
        // The lambda reads path by reference. It runs during the Click in the same pass of the
        // loop, while path still exists.
        toolkit::SetSaveTestAnswer([&](const QString& suggestion) {
            suggested << suggestion;
            return toolkit::SaveAnswer{path, 1};
        });
        Click(window, button);
        // A size above 1000 bytes shows that a picture was written, not an empty file. The file's
        // name is used as the failure message.
        QVERIFY2(QFileInfo(path).size() > 1000, name);
    }
    QCOMPARE(suggested.size(), 2);
    // completeBaseName drops the folder and extension, so only the suggested names are checked.
    QCOMPARE(QFileInfo(suggested[0]).completeBaseName(), QString("sigma1-sigma3"));
    QCOMPARE(QFileInfo(suggested[1]).completeBaseName(), QString("mohr-circles"));
    // The PNG is read back to check its pixel size.
    QCOMPARE(QImage(dir.filePath("principal.png")).size(), QSize(480, 336));
}

void EnvelopeWindowTest::enterFitsAndABadFieldIsSelected_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Two rows hold valid values and must fit. Each other row puts one bad value in one field, and
    // its message names that field.
    QTest::newRow("GSI fits") << "gsiField"
                              << "100"
                              << "Both envelopes fitted to 4 tests.";
    QTest::newRow("GSI below 10") << "gsiField"
                                  << "5"
                                  << "GSI: \"5\" must be from 10 to 100";
    QTest::newRow("D above 1") << "disturbanceField"
                               << "2"
                               << "D: \"2\" must be from 0 to 1";
    QTest::newRow("σ3max not a number") << "sigma3MaxField"
                                        << "x"
                                        << "σ3max: \"x\" is not a number";
    QTest::newRow("Ei of 0") << "eiField"
                             << "0"
                             << "Ei: \"0\" must be greater than 0";
    QTest::newRow("MR not a number") << "mrField"
                                     << "x"
                                     << "MR: \"x\" is not a number";
    QTest::newRow("level of 1") << "levelField"
                                << "1"
                                << "Level is 1; it must lie strictly between 0 and 1";
    QTest::newRow("level fits") << "levelField"
                                << "0.9"
                                << "Both envelopes fitted to 4 tests.";
}

void EnvelopeWindowTest::enterFitsAndABadFieldIsSelected() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QWidget* window = OpenEnvelope();
    FillTable(window, kSeries);
    // The helpers take a C string, so the name is kept as a QByteArray for as long as constData()
    // is used.
    const QByteArray name = field.toLatin1();
    Type(window, name.constData(), text);
    // Return in a field gives the same message as the fit button.
    QTest::keyClick(Find<QLineEdit>(window, name.constData()), Qt::Key_Return);
    QCOMPARE(Message(window), message);
    if (message.startsWith("Both")) {
        QCOMPARE(Text(window, "tests"), QString("4"));
    } else {
        // After a refusal, the FocusedAndSelected check applies to the offending field, and no
        // result is written.
        QCOMPARE(FocusedAndSelected(window, name.constData()), QString());
        QCOMPARE(Text(window, "tests"), QString());
    }
}

void EnvelopeWindowTest::cancelledLoadSaysSo() {
    QWidget* window = OpenEnvelope();
    FillTable(window, {{"1", "10"}});
    // An empty path is how the dialog answers a cancel, and the table is left as it was.
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
    Click(window, "loadButton");
    QCOMPARE(Message(window), QString("No file was chosen: the table is as it was."));
    QCOMPARE(TableRows(window), (QList<QPair<QString, QString>>{{"1", "10"}}));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(EnvelopeWindowTest)
#include "envelope_window_test.moc"
