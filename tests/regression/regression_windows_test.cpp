// The windows least1 and rma, and their report windows, driven through the launcher.

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "regression/least_help.h"
#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/design_form.h"
#include "toolkit/file_dialog.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"

using namespace testing_support;

namespace {

// The directory comes from the TAMSU_TEST_DATA environment variable; if it is unset, QDir of an
// empty path is the current directory and the result stays relative. Expected messages that quote
// a full path are built with this too, so they match what the window was given.
QString Fixture(const QString& relative) {
    return QDir(QString::fromLocal8Bit(qgetenv("TAMSU_TEST_DATA"))).filePath(relative);
}

// The next file-open dialog answers `path`; an empty path is a cancel.
void AnswerDialog(const QString& path) {
    // The lambda captures the path by value, so the answer outlives the caller's string; it
    // ignores the filter the dialog passes in.
    toolkit::FileDialog::SetTestAnswer([path](const QString&) { return path; });
}

// The six estimate fields in the order x1 to x6. The error fields skip Text11 and Text12, which
// are the help box and the message field in the tests below.
const char* const kEstimates[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
const char* const kErrors[] = {"Text7", "Text8", "Text9", "Text10", "Text13", "Text14"};

// Always twelve strings, estimates first and then errors. This is the order of kLineExponential
// and of the QStringList(12, QString()) used to check that everything was cleared.
QStringList ResultTexts(QWidget* window) {
    QStringList texts;
    for (const char* field : kEstimates) texts << Text(window, field);
    for (const char* field : kErrors) texts << Text(window, field);
    return texts;
}

// The fields beyond NCOL stay empty.
const QStringList kLineExponential{"2.500e+00", "-6.667e-01", "", "", "", "",
                                   "2.887e-01", "6.236e-01",  "", "", "", ""};

// The launcher button and the registry name both go to the helper; opening a second time returns
// the window already open, as the help-text test checks.
QWidget* OpenLeast() { return OpenFromLauncher("Command2", "least1"); }
QWidget* OpenRma() { return OpenFromLauncher("Command9", "rma"); }

// The answer must be set before the click, because Command3 opens the file dialog at once; an
// empty path makes the load a cancel.
void LoadRma(QWidget* window, const QString& path) {
    AnswerDialog(path);
    Click(window, "Command3");
}

// Controls added to a design cover none of its controls, nor each other.
void ExpectNewControlsInFreeSpace(QWidget* window, const QStringList& added) {
    // Only direct children are compared, because geometries are in the window's coordinates. Each
    // new control is checked against every named, non-window child, including the other new ones.
    const auto controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QString& name : added) {
        auto* control = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control, qPrintable(name));
        for (const QWidget* other : controls) {
            // Unnamed children and top-level windows have no place in the design, and a control
            // always intersects itself.
            if (other == control || other->isWindow() || other->objectName().isEmpty()) continue;
            // QRect::intersects is false for rectangles that only touch, so controls may sit edge
            // to edge.
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(name + " covers " + other->objectName()));
        }
    }
}

// The number of pixels of the image whose colour leans to blue (the points), or to red (the
// reduced-major-axis line); black, grey and white lean to neither, smoothing keeps the lean.
int PixelsLeaning(const QImage& image, bool blue) {
    // Every pixel is visited; the lean is the difference between the two channels, which is near
    // zero for grey. For example, (200, 200, 255) leans 55 to blue and counts, while (120, 120,
    // 140) leans 20 and does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int lean = blue ? pixel.blue() - pixel.red() : pixel.red() - pixel.blue();
            // The bool adds 0 or 1.
            count += lean > 40;
        }
    }
    return count;
}

QString ReportText(const char* kind) {
    // Gives an empty string when no report window is registered, so a test can check an emptied
    // report and a missing one the same way.
    QWidget* report = Registry().Find(QString::fromLatin1(kind));
    return report ? Text(report, "reportText") : QString();
}

}  // namespace

// QtTest runs the private slots in the order they are declared. Each slot ending in _data supplies
// the rows for the slot of the same name without the suffix, which reads them with QFETCH or
// QTEST.
class RegressionWindowsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void leastDesign();
    void leastHelpTextIsRestoredByTheLauncher();
    void leastFits_data();
    void leastFits();
    void leastNotationIsReadAtGo();
    void leastCancelledDialogKeepsTheName();
    void leastProblemsClearTheResults_data();
    void leastProblemsClearTheResults();
    void leastCloseDoesNotShowTheLauncher();
    void leastReportControlsInFreeSpace();
    void leastReportShowsTextAndResidualPlot();
    void leastReportRefusesABadLevel_data();
    void leastReportRefusesABadLevel();
    void leastReportCopiesAndSaves();

    void rmaDesign();
    void rmaCancelChangesNothing();
    void rmaLoadAndCalculate_data();
    void rmaLoadAndCalculate();
    void rmaBadFilesKeepTheLastLoad_data();
    void rmaBadFilesKeepTheLastLoad();
    void rmaTooManyLines();
    void rmaSkipsHeaderLines();
    void rmaBadColumnsClearTheResults_data();
    void rmaBadColumnsClearTheResults();
    void rmaNarrowerFileAfterAWiderOne();
    void rmaReportControlsInFreeSpace();
    void rmaCalculatePlotsThePairs();
    void rmaReportShowsTheTable();
    void rmaReportRefusesBadOptions_data();
    void rmaReportRefusesBadOptions();
    void rmaReportOfAFitThatFails();
    void leastSaysTheFileIsMissing();
    void leastEnterFitsAndReports();
    void rmaEnterCalculatesOnceLoaded();
    void reportWindowClosesOnEscape();
};

// Option2 starts checked, and it gives the exponent form, since the fixed rows click Option1. The
// group box Frame1 is Option1's parent, which keeps the two buttons exclusive. The label texts are
// checked as they stand, and no result field holds text when the window opens.
void RegressionWindowsTest::leastDesign() {
    QWidget* window = OpenLeast();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("least"));
    QVERIFY(Find<QRadioButton>(window, "Option2")->isChecked());
    QVERIFY(!Find<QRadioButton>(window, "Option1")->isChecked());
    QCOMPARE(Find<QRadioButton>(window, "Option1")->parentWidget(),
             static_cast<QWidget*>(Find<QGroupBox>(window, "Frame1")));
    QCOMPARE(Find<QPushButton>(window, "Command2")->text(), QString("Go!"));
    QCOMPARE(Find<QLabel>(window, "Label15")->text(), QString("Err6"));
    QCOMPARE(Find<QLabel>(window, "Label14")->text(), QString("x6"));
    for (const QString& text : ResultTexts(window)) QCOMPARE(text, QString());
}

// The help text has six lines joined by CRLF, compared as it stands. After a fit and an edit to
// the help box, opening through the launcher again gives back the same window with the help text
// restored. The file name and the twelve results are left as they were.
void RegressionWindowsTest::leastHelpTextIsRestoredByTheLauncher() {
    QWidget* window = OpenLeast();
    auto* help = Find<QPlainTextEdit>(window, "Text11");
    const QString expected = QString::fromUtf8(regression::kLeastHelpText);
    QCOMPARE(toolkit::TextBoxText(help), expected);
    QCOMPARE(expected.count(QStringLiteral("\r\n")), 5);
    QVERIFY(expected.startsWith(QString::fromUtf8("これは重みなし最小二乗法")));
    QVERIFY(
        expected.endsWith(QString::fromUtf8("nline+1行目：A(nline,1),,,A(nline,ncol),B(nline)")));

    AnswerDialog(Fixture("least/line.txt"));
    Click(window, "Command1");
    Click(window, "Command2");
    help->setPlainText("edited");
    // The same pointer proves that no second window was made.
    QCOMPARE(OpenLeast(), window);
    QCOMPARE(toolkit::TextBoxText(help), expected);
    QCOMPARE(Text(window, "FileName"), Fixture("least/line.txt"));
    QCOMPARE(ResultTexts(window), kLineExponential);
}

// Each row gives a file, whether to click Option1, the twelve expected fields and the message. In
// the window the fields beyond the file's column count stay empty, and a successful run may still
// put a note in the message, such as the skipped header and comment lines.
void RegressionWindowsTest::leastFits_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("message");
    QTest::newRow("line, exponential") << "least/line.txt" << false << kLineExponential << "";
    QTest::newRow("line, fixed") << "least/line.txt" << true
                                 << QStringList{"2.50000", "-0.66667", "", "", "", "",
                                                "0.28868", "0.62361",  "", "", "", ""}
                                 << "";
    QTest::newRow("all on one line")
        << "least/line_one_line.txt" << false << kLineExponential << "";
    QTest::newRow("header and comment lines") << "least/headed.txt" << false << kLineExponential
                                              << "skipped 1 header line and 1 comment line";
    QTest::newRow("as many rows as unknowns")
        << "least/square.txt" << false << QStringList{"2.000e+00", "1.000e+00", "", "", "", "",
                                                      "0.000e+00", "0.000e+00", "", "", "", ""}
        << "Can't calculate errors!";
    QTest::newRow("on a line, fixed")
        << "least/exact.txt" << true
        << QStringList{"2.00000", "0.00000", "", "", "", "", "0.00000", "0.00000", "", "", "", ""}
        << "";
    // An all-zero column: B = 1, 2, 3 by x2 alone, the mean 2 with error √(2 ÷ 2) ÷ √3.
    QTest::newRow("dependent column")
        << "least/zero_column.txt" << false
        << QStringList{"-", "2.000e+00", "", "", "", "", "-", "5.774e-01", "", "", "", ""}
        << "column x1 depends on the columns before it: unknown x1 cannot be determined";
}

// Typing the name skips the dialog. The second press checks that reading the file again gives the
// same fields.
void RegressionWindowsTest::leastFits() {
    QFETCH(QString, file);
    QFETCH(bool, fixed);
    QFETCH(QStringList, results);
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture(file));
    if (fixed) Find<QRadioButton>(window, "Option1")->click();
    Click(window, "Command2");
    QCOMPARE(ResultTexts(window), results);
    QTEST(Text(window, "Text12"), "message");
    // The file is read afresh on every press.
    Click(window, "Command2");
    QCOMPARE(ResultTexts(window), results);
}

// Clicking a notation button does not reformat what is shown; only the next Go! reads it. The last
// three steps check that the switch works back to exponent form too.
void RegressionWindowsTest::leastNotationIsReadAtGo() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "Command2");
    Find<QRadioButton>(window, "Option1")->click();
    QCOMPARE(ResultTexts(window), kLineExponential);
    Click(window, "Command2");
    QCOMPARE(Text(window, "Text1"), QString("2.50000"));
    Find<QRadioButton>(window, "Option2")->click();
    Click(window, "Command2");
    QCOMPARE(ResultTexts(window), kLineExponential);
}

// The first dialog records the filter it was offered, in name|pattern| form, and cancels. A cancel
// leaves the name field unchanged, whether it was empty or held a typed name.
void RegressionWindowsTest::leastCancelledDialogKeepsTheName() {
    QWidget* window = OpenLeast();
    QString filterSeen;
    toolkit::FileDialog::SetTestAnswer([&filterSeen](const QString& filter) {
        filterSeen = filter;
        return QString();
    });
    Click(window, "Command1");
    QCOMPARE(filterSeen, QString("All files|*.*|"));
    QCOMPARE(Text(window, "FileName"), QString());

    AnswerDialog(Fixture("least/line.txt"));
    Click(window, "Command1");
    QCOMPARE(Text(window, "FileName"), Fixture("least/line.txt"));
    Type(window, "FileName", "typed.txt");
    AnswerDialog(QString());
    Click(window, "Command1");
    QCOMPARE(Text(window, "FileName"), QString("typed.txt"));
}

// A missing file quotes the full path and the system's reason, while the other messages use the
// base name. The limits NCOL 1 to 6 and NLINE 1 to 10000 each have both ends tested. The short
// file's message gives the file line and the matrix position where reading stopped.
void RegressionWindowsTest::leastProblemsClearTheResults_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("fewer rows than unknowns")
        << "least/too_few.txt"
        << "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED";
    QTest::newRow("missing file") << "least/missing.txt"
                                  << QString("cannot open \"%1\": No such file or directory")
                                         .arg(Fixture("least/missing.txt"));
    QTest::newRow("empty file") << "least/empty.txt"
                                << "empty.txt is empty";
    QTest::newRow("ends early")
        << "least/short.txt"
        << "short.txt ends at line 4 before all values were read (row 3 of 3, item 3 of 3)";
    QTest::newRow("not a number")
        << "least/not_number.txt"
        << "not_number.txt, line 3: \"x\" is not a number (row 2 of 3, item 2 of 3)";
    QTest::newRow("NCOL 7") << "least/ncol_7.txt"
                            << "ncol_7.txt: NCOL is 7; it must be a whole number from 1 to 6";
    QTest::newRow("NCOL 0") << "least/ncol_0.txt"
                            << "ncol_0.txt: NCOL is 0; it must be a whole number from 1 to 6";
    QTest::newRow("NLINE 10001")
        << "least/nline_10001.txt"
        << "nline_10001.txt: NLINE is 10001; it must be a whole number from 1 to 10000";
    QTest::newRow("NLINE 0")
        << "least/nline_0.txt"
        << "nline_0.txt: NLINE is 0; it must be a whole number from 1 to 10000";
}

// A good fit is made first, so the check that all twelve fields are blank proves that the bad file
// cleared them.
void RegressionWindowsTest::leastProblemsClearTheResults() {
    QFETCH(QString, file);
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "Command2");
    Type(window, "FileName", Fixture(file));
    Click(window, "Command2");
    QTEST(Text(window, "Text12"), "message");
    // No estimate of the earlier file stays beside the message.
    QCOMPARE(ResultTexts(window), QStringList(12, QString()));
    // A good file afterwards clears the message.
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "Command2");
    QCOMPARE(Text(window, "Text12"), QString());
}

// Command7 only unloads the launcher. Posted deferred deletes are flushed so that deleteLater has
// taken effect before each check. After least's own Command3 closes it, neither window is
// registered, so closing least did not bring the launcher back.
void RegressionWindowsTest::leastCloseDoesNotShowTheLauncher() {
    QWidget* window = OpenLeast();
    QPointer<QWidget> launcher = Registry().Find("Main");
    Click(launcher, "Command7");  // Exit unloads only the launcher
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->isVisible());
    Click(window, "Command3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Registry().Find("least1"));
    QVERIFY(!Registry().Find("Main"));
}

// Text1 shows the loaded path and is disabled, and Command1 stays disabled until a table is
// loaded. The x and y columns start at 1 and 2, and both log boxes start unchecked. Label7's text
// is compared as it stands.
void RegressionWindowsTest::rmaDesign() {
    QWidget* window = OpenRma();
    QCOMPARE(window->windowTitle(), QString("rma"));
    QVERIFY(!Find<QLineEdit>(window, "Text1")->isEnabled());
    QVERIFY(!Find<QPushButton>(window, "Command1")->isEnabled());
    QCOMPARE(Find<QPushButton>(window, "Command3")->text(), QString("Load file"));
    QCOMPARE(Text(window, "Text4"), QString("1"));
    QCOMPARE(Text(window, "Text10"), QString("2"));
    QVERIFY(!Find<QCheckBox>(window, "Check1")->isChecked());
    QVERIFY(!Find<QCheckBox>(window, "Check2")->isChecked());
    QCOMPARE(Find<QLabel>(window, "Label7")->text(), QString("Number of raws"));
}

// A cancel before any load leaves Calculate disabled. A cancel after a load keeps the path, the
// column count in Text7, the fit in Text8 and the enabled button, and the notice says that the old
// table is kept.
void RegressionWindowsTest::rmaCancelChangesNothing() {
    QWidget* window = OpenRma();
    LoadRma(window, QString());
    QVERIFY(!Find<QPushButton>(window, "Command1")->isEnabled());
    QCOMPARE(Text(window, "Text1"), QString());
    QCOMPARE(toolkit::NoticeText(window), QString("No file was chosen: nothing was loaded."));

    LoadRma(window, Fixture("rma/rising.txt"));
    Click(window, "Command1");
    LoadRma(window, QString());
    QCOMPARE(toolkit::NoticeText(window),
             QString("No file was chosen: the table loaded last is kept."));
    QCOMPARE(Text(window, "Text1"), Fixture("rma/rising.txt"));
    QCOMPARE(Text(window, "Text7"), QString("2"));
    QCOMPARE(Text(window, "Text8"), QString("2.000E+00"));
    QVERIFY(Find<QPushButton>(window, "Command1")->isEnabled());
}

// Each row gives the file, the x and y column texts, the two log flags, the expected column count,
// and the expected a, b and r. In the 2.5 row the y column is read as 2, so columns 3 and 2 give
// the slope −2, where columns 1 and 3 give −1.
void RegressionWindowsTest::rmaLoadAndCalculate_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<bool>("logY");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("rising") << "rma/rising.txt"
                            << "1"
                            << "2" << false << false << "2"
                            << QStringList{"2.000E+00", "0.000E+00", "1."};
    QTest::newRow("falling") << "rma/falling.txt"
                             << "1"
                             << "2" << false << false << "2"
                             << QStringList{"-2.000E+00", "8.000E+00", "-1."};
    QTest::newRow("weak correlation")
        << "rma/weak.txt"
        << "1"
        << "2" << false << false << "2" << QStringList{"1.000E+00", "0.000E+00", ".053"};
    QTest::newRow("10 values on 4 lines")
        << "rma/ten_on_four.txt"
        << "1"
        << "2" << false << false << "2" << QStringList{"1.000E+00", "1.000E+00", "1."};
    QTest::newRow("columns 1 and 3")
        << "rma/three_columns.txt"
        << "1"
        << "3" << false << false << "3" << QStringList{"-1.000E+00", "1.000E+01", "-1."};
    QTest::newRow("column typed 2.5 reads 2")
        << "rma/three_columns.txt"
        << "3"
        << "2.5" << false << false << "3" << QStringList{"-2.000E+00", "2.000E+01", "-1."};
    QTest::newRow("both logs") << "rma/log.txt"
                               << "1"
                               << "2" << true << true << "2"
                               << QStringList{"2.000E+00", "0.000E+00", "1."};
}

// The notice is empty after a successful Calculate, and the results come in the order Text8,
// Text9, Text12: a, b, r.
void RegressionWindowsTest::rmaLoadAndCalculate() {
    QFETCH(QString, file);
    QFETCH(bool, logX);
    QFETCH(bool, logY);
    QFETCH(QStringList, results);
    QWidget* window = OpenRma();
    LoadRma(window, Fixture(file));
    QCOMPARE(Text(window, "Text1"), Fixture(file));
    QTEST(Text(window, "Text7"), "columns");
    QVERIFY(Find<QPushButton>(window, "Command1")->isEnabled());
    QFETCH(QString, x);
    QFETCH(QString, y);
    Type(window, "Text4", x);
    Type(window, "Text10", y);
    Find<QCheckBox>(window, "Check1")->setChecked(logX);
    Find<QCheckBox>(window, "Check2")->setChecked(logY);
    Click(window, "Command1");
    QCOMPARE(toolkit::NoticeText(window), QString());
    QCOMPARE((QStringList{Text(window, "Text8"), Text(window, "Text9"), Text(window, "Text12")}),
             results);
}

// Each row is a file whose load must fail, with the notice it should give; 201 values per line is
// one more than the window takes.
void RegressionWindowsTest::rmaBadFilesKeepTheLastLoad_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing")
        << "rma/missing.txt"
        << QString("cannot open \"%1\": No such file or directory").arg(Fixture("rma/missing.txt"));
    QTest::newRow("empty") << "rma/empty.txt"
                           << "empty.txt is empty";
    QTest::newRow("blank lines") << "rma/blank_lines.txt"
                                 << "blank_lines.txt holds no numbers";
    QTest::newRow("not a number") << "rma/not_number.txt"
                                  << "not_number.txt, line 2: \"abc\" is not a number";
    QTest::newRow("201 columns")
        << "rma/wide_201.txt"
        << "wide_201.txt has 201 values per line; the window holds at most 200";
}

// three_columns.txt with y column 3 gives the slope −1 before the bad load. After it, the path,
// the column count and the result are unchanged. Calculating again with y column 2 gives 2, which
// shows that the old table itself, not only its shown result, survived.
void RegressionWindowsTest::rmaBadFilesKeepTheLastLoad() {
    QFETCH(QString, file);
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/three_columns.txt"));
    Type(window, "Text10", "3");
    Click(window, "Command1");
    LoadRma(window, Fixture(file));
    QTEST(toolkit::NoticeText(window), "notice");
    QCOMPARE(Text(window, "Text1"), Fixture("rma/three_columns.txt"));
    QCOMPARE(Text(window, "Text7"), QString("3"));
    QCOMPARE(Text(window, "Text8"), QString("-1.000E+00"));
    // The table of the last good load is still there.
    Type(window, "Text10", "2");
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text8"), QString("2.000E+00"));
}

// The file holds 10001 lines with one value each, one more than the limit, and the notice names
// only its base name. Because nothing was loaded before, Calculate stays disabled and Text7 stays
// empty. QTemporaryDir deletes the folder when it goes out of scope.
void RegressionWindowsTest::rmaTooManyLines() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("long.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 10001; ++line) file.write(QByteArray::number(line) + "\n");
    file.close();
    QWidget* window = OpenRma();
    LoadRma(window, file.fileName());
    QCOMPARE(toolkit::NoticeText(window),
             QString("long.txt has 10001 lines; the window holds at most 10000"));
    QVERIFY(!Find<QPushButton>(window, "Command1")->isEnabled());
    QCOMPARE(Text(window, "Text7"), QString());
}

// A title, column names and a comment among the rows are no rows: 6 values on 3 rows. Read as
// rows they would make 6 lines and C = 1.
void RegressionWindowsTest::rmaSkipsHeaderLines() {
    // A successful load still fills the notice, with the counts of skipped lines.
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/headed.txt"));
    QCOMPARE(toolkit::NoticeText(window),
             QString("headed.txt: skipped 2 header lines and 1 comment line"));
    QCOMPARE(Text(window, "Text7"), QString("2"));
    Click(window, "Command1");
    // y = 2x exactly: a = 2, b = 0, r = 1.
    QCOMPARE((QStringList{Text(window, "Text8"), Text(window, "Text9"), Text(window, "Text12")}),
             (QStringList{"2.000E+00", "0.000E+00", "1."}));
}

// Each row gives the file, the x and y texts, the log-x flag, the notice, and the field that
// should then hold focus. The field is left empty when the fault lies in the data rather than in a
// typed column. With log-x, rows with x ≤ 0 do not count, which leaves one_positive_x.txt with a
// single row.
void RegressionWindowsTest::rmaBadColumnsClearTheResults_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("faulty");  // the field then focused and selected
    const QString three = "rma/three_columns.txt";
    QTest::newRow("x beyond") << three << "7"
                              << "2" << false << "x column 7 is beyond the 3 columns loaded"
                              << "Text4";
    QTest::newRow("y zero") << three << "1"
                            << "0" << false
                            << "y column 0 is not a column: columns are numbered from 1 to 3"
                            << "Text10";
    QTest::newRow("x not a number") << three << "abc"
                                    << "2" << false << "x column: \"abc\" is not a number"
                                    << "Text4";
    QTest::newRow("y empty") << three << "1"
                             << "" << false << "y column is empty"
                             << "Text10";
    QTest::newRow("y out of range")
        << three << "1"
        << "40000" << false << "y column: \"40000\" is outside -32768 to 32767"
        << "Text10";
    QTest::newRow("one row with x > 0")
        << "rma/one_positive_x.txt"
        << "1"
        << "2" << true << "only 1 row has x > 0; at least 2 are needed"
        << "";
    QTest::newRow("one row") << "rma/one_row.txt"
                             << "1"
                             << "2" << false << "only 1 row is loaded; at least 2 are needed"
                             << "";
    QTest::newRow("all x equal") << "rma/same_x.txt"
                                 << "1"
                                 << "2" << false
                                 << "all used x values are equal: the slope is undefined"
                                 << "";
    QTest::newRow("all y equal") << "rma/same_y.txt"
                                 << "1"
                                 << "2" << false
                                 << "all used y values are equal: the slope is undefined"
                                 << "";
}

// Results of an earlier file go when the next calculation cannot be done.
void RegressionWindowsTest::rmaBadColumnsClearTheResults() {
    // The first fit uses the default columns 1 and 2 of three_columns.txt, so some results exist
    // to be cleared. Loading the next file clears the notice, which shows that the later notice
    // comes from Calculate and not from the load.
    QFETCH(QString, file);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, logX);
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/three_columns.txt"));
    Click(window, "Command1");
    const QStringList before{Text(window, "Text8"), Text(window, "Text9"), Text(window, "Text12")};
    QCOMPARE(before, (QStringList{"2.000E+00", "0.000E+00", "1."}));
    LoadRma(window, Fixture(file));
    QCOMPARE(toolkit::NoticeText(window), QString());
    Type(window, "Text4", x);
    Type(window, "Text10", y);
    Find<QCheckBox>(window, "Check1")->setChecked(logX);
    Click(window, "Command1");
    QTEST(toolkit::NoticeText(window), "notice");
    QFETCH(QString, faulty);
    if (!faulty.isEmpty()) {
        // Focus is checked only for rows that name a field.
        QCOMPARE(FocusedAndSelected(window, faulty.toLatin1().constData()), QString());
    }
    QCOMPARE((QStringList{Text(window, "Text8"), Text(window, "Text9"), Text(window, "Text12")}),
             QStringList(3, QString()));
}

// The y column typed for the wider file, 3, is still in Text10 when the two-column file is loaded,
// so Calculate refuses and empties Text8.
void RegressionWindowsTest::rmaNarrowerFileAfterAWiderOne() {
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/three_columns.txt"));
    Type(window, "Text10", "3");
    Click(window, "Command1");
    LoadRma(window, Fixture("rma/rising.txt"));
    QCOMPARE(Text(window, "Text7"), QString("2"));
    Click(window, "Command1");
    // Column 3 of the earlier file is not read as part of the new one.
    QCOMPARE(toolkit::NoticeText(window), QString("y column 3 is beyond the 2 columns loaded"));
    QCOMPARE(Text(window, "Text8"), QString());
}

// The design's own controls have names that begin with a capital, such as Text1 and Command2.
// Their united rectangle is the space the window was laid out for, and the added controls, named
// in lower case, must fit inside it. The level field starts at 0.95.
void RegressionWindowsTest::leastReportControlsInFreeSpace() {
    QWidget* window = OpenLeast();
    ExpectNewControlsInFreeSpace(window, {"levelLabel", "levelField", "reportButton"});
    // Within the space of the design: the window keeps its size.
    QRect design;
    for (const QWidget* control :
         window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        // QRect's |= grows design to take in each rectangle.
        if (!name.isEmpty() && name[0].isUpper()) design |= control->geometry();
    }
    for (const char* name : {"levelLabel", "levelField", "reportButton"}) {
        QVERIFY(design.contains(Find<QWidget>(window, name)->geometry()));
    }
    QCOMPARE(Text(window, "levelField"), QString("0.95"));
    QCOMPARE(Find<QPushButton>(window, "reportButton")->text(), QString("Report"));
}

// Go! alone opens no report, while Report both fits, filling the fields as Go! does, and opens the
// report window titled with the data file's base name.
void RegressionWindowsTest::leastReportShowsTextAndResidualPlot() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/norris.txt"));
    Click(window, "Command2");
    QVERIFY(!Registry().Find("leastReport"));  // "Go!" alone shows no report
    Click(window, "reportButton");
    // "Report" fits as "Go!" does.
    QCOMPARE(Text(window, "Text1"), QString("1.002e+00"));
    QCOMPARE(Text(window, "Text12"), QString());
    QWidget* report = Registry().Find("leastReport");
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->windowTitle(), QString("least report: norris.txt"));
    // Norris's certified R² 0.999993745883712 and residual SD 0.884796396144373, to six digits.
    // A row for each unknown, then the fit's lines, each a name, its value and what it means.
    const QString text = ReportText("leastReport");
    // The first and last patterns are anchored with ^ and $ to the start and end of the whole
    // text. The others start with a newline, so each must begin a line.
    for (const char* line : {"^unknown +estimate +std\\. error +t +p +low 95 % +high 95 %\n",
                             "\nx1 +1\\.00212 +0\\.000429797 ", "\nn +36 +observations\n",
                             "\ns +0\\.884796 +residual standard deviation, unit of B\n",
                             "\nR² +0\\.999994 +centred: about the mean of B\n",
                             "\ncondition number +855\\.223 +of A, columns as given\n$"}) {
        QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(line))), line);
    }
    // The report box must be read-only but selectable by keyboard, and in a fixed-pitch font so
    // that the space-padded columns line up.
    auto* text_ = Find<QPlainTextEdit>(report, "reportText");
    QVERIFY(text_->isReadOnly());
    QVERIFY(text_->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(QFontInfo(text_->font()).fixedPitch());
    // The table is read whole, with no scrolling sideways: its widest line fits the box.
    int widest = 0;
    // horizontalAdvance measures each line in the box's own font, so the widest line must be
    // narrower than the viewport for no sideways scrolling to be needed.
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, QFontMetrics(text_->font()).horizontalAdvance(line));
    }
    QVERIFY2(widest < text_->viewport()->width(),
             qPrintable(QString("%1 px in %2").arg(widest).arg(text_->viewport()->width())));
    // 36 blue rings: more blue than a handful of pixels.
    auto* plot = Find<toolkit::PictureBox>(report, "reportPicture");
    // Norris has 36 points, so more than ten blue pixels per ring on average shows they were
    // drawn.
    QVERIFY(PixelsLeaning(plot->image(), true) > 36 * 10);

    // A second file replaces the report and the plot.
    Type(window, "FileName", Fixture("least/line.txt"));
    // The same report window is reused; line.txt's three points leave fewer blue pixels than the
    // bound that Norris passed.
    Click(window, "reportButton");
    QCOMPARE(Registry().Find("leastReport"), report);
    QVERIFY(ReportText("leastReport").contains("\nn                 3          observations\n"));
    QVERIFY(PixelsLeaning(plot->image(), true) < 36 * 10);
}

// Each row is a level the report must refuse, with its message.
void RegressionWindowsTest::leastReportRefusesABadLevel_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");
    QTest::newRow("one") << "1"
                         << "Level is 1; it must lie strictly between 0 and 1";
    QTest::newRow("percent") << "95"
                             << "Level is 95; it must lie strictly between 0 and 1";
    QTest::newRow("text") << "high"
                          << "Level: \"high\" is not a number";
    QTest::newRow("empty") << ""
                           << "Level is empty";
}

// line.txt is fitted first, then the name is changed to norris.txt before the bad level. The
// refusal puts the message in Text12, focuses the level field, clears the twelve fields and opens
// no report.
void RegressionWindowsTest::leastReportRefusesABadLevel() {
    QFETCH(QString, level);
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "Command2");
    Type(window, "FileName", Fixture("least/norris.txt"));
    Type(window, "levelField", level);
    Click(window, "reportButton");
    QTEST(Text(window, "Text12"), "message");
    QCOMPARE(FocusedAndSelected(window, "levelField"), QString());
    // The estimates of line.txt would not be of the file named now.
    QCOMPARE(ResultTexts(window), QStringList(12, QString()));
    QVERIFY(!Registry().Find("leastReport"));

    // An open report of line.txt is emptied too: it is not the report of norris.txt.
    Type(window, "FileName", Fixture("least/line.txt"));
    Type(window, "levelField", "0.95");
    Click(window, "reportButton");
    QVERIFY(ReportText("leastReport").contains("\nn                 3          observations\n"));
    auto* plot = Find<toolkit::PictureBox>(Registry().Find("leastReport"), "reportPicture");
    QVERIFY(PixelsLeaning(plot->image(), true) > 0);  // the blue rings of the points
    Type(window, "FileName", Fixture("least/norris.txt"));
    Type(window, "levelField", level);
    Click(window, "reportButton");
    QTEST(Text(window, "Text12"), "message");
    QCOMPARE(ReportText("leastReport"), QString());
    QCOMPARE(Registry().Find("leastReport")->windowTitle(), QString("least report"));
    QCOMPARE(PixelsLeaning(plot->image(), true), 0);
    // Go! does not read the level.
    Click(window, "Command2");
    QCOMPARE(Text(window, "Text12"), QString());
}

void RegressionWindowsTest::leastReportCopiesAndSaves() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Type(window, "levelField", "0.9");
    Click(window, "reportButton");
    QWidget* report = Registry().Find("leastReport");
    QVERIFY(report);
    // The clipboard is cleared first, so text left over from before cannot pass the check.
    QGuiApplication::clipboard()->clear();
    Click(report, "copyButton");
    // The shown table's cells, a tab between them: a spreadsheet puts each in its own cell.
    // The 90 % interval of x1 is 2.5 ∓ t(0.95, 1)·0.288675 = 2.5 ∓ 6.31375·0.288675.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(copied.value(0), QString("unknown\testimate\tstd. error\tt\tp\tlow 90 %\thigh 90 %"));
    QCOMPARE(copied.value(1), QString("x1\t2.5\t0.288675\t8.66025\t0.0731864\t0.677377\t4.32262"));
    // The blank fourth line separates the unknowns from the fit's lines.
    QCOMPARE(copied.value(3), QString());
    QCOMPARE(copied.value(4), QString("n\t3\tobservations"));

    QTemporaryDir folder;
    QString suggested;
    const QString path = folder.filePath("residuals.png");
    // The stub records the path the dialog offers and answers with a path in the temporary folder.
    // It is reset right after the click so that later tests see no stub.
    toolkit::SetSaveTestAnswer([&](const QString& offered) -> std::optional<toolkit::SaveAnswer> {
        suggested = offered;
        return toolkit::SaveAnswer{path, 1};
    });
    Click(report, "savePictureButton");
    toolkit::SetSaveTestAnswer({});
    // Offered beside the data file, named after it.
    QCOMPARE(QFileInfo(suggested).fileName(), QString("line-residuals.png"));
    QCOMPARE(QFileInfo(suggested).absolutePath(),
             QFileInfo(Fixture("least/line.txt")).absolutePath());
    // Both images are converted to RGB32 so that a difference in format or alpha between the saved
    // file and the shown picture does not matter.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32),
             Find<toolkit::PictureBox>(report, "reportPicture")
                 ->image()
                 .convertToFormat(QImage::Format_RGB32));
}

// The rma window gets seven added controls, all checked for overlap. The test slope starts at 1,
// and the scatter plot is all white until the first fit.
void RegressionWindowsTest::rmaReportControlsInFreeSpace() {
    QWidget* window = OpenRma();
    ExpectNewControlsInFreeSpace(
        window, {"levelLabel", "levelField", "testSlopeLabel", "testSlopeField", "reportButton",
                 "savePictureButton", "scatterPlot"});
    QCOMPARE(Text(window, "levelField"), QString("0.95"));
    QCOMPARE(Text(window, "testSlopeField"), QString("1"));
    // Nothing is plotted before the first fit.
    const QImage empty = Find<toolkit::PictureBox>(window, "scatterPlot")->image();
    QImage white(empty.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(empty.convertToFormat(QImage::Format_RGB32), white);
}

// five.txt gives a slope of 1. More than 50 blue pixels shows the five points and more than 100
// red ones the line.
void RegressionWindowsTest::rmaCalculatePlotsThePairs() {
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/five.txt"));
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text8"), QString("1.000E+00"));
    auto* plot = Find<toolkit::PictureBox>(window, "scatterPlot");
    const QImage drawn = plot->image();
    QVERIFY(PixelsLeaning(drawn, true) > 5 * 10);
    QVERIFY(PixelsLeaning(drawn, false) > 100);
    QVERIFY(!Registry().Find("rmaReport"));  // Calculate alone shows no report
    // A fit that fails clears the plot, as it clears the fields.
    LoadRma(window, Fixture("rma/same_x.txt"));
    Click(window, "Command1");
    // A failed fit empties the plot's layers as well as Text8.
    QCOMPARE(toolkit::NoticeText(window),
             QString("all used x values are equal: the slope is undefined"));
    QVERIFY(plot->drawing().layers.empty());
    QCOMPARE(Text(window, "Text8"), QString());
}

// Report runs Calculate first, so Text8 is filled. The report text is one name, a tab and a value
// per line; slope-test-value repeats the B0 typed into testSlopeField.
void RegressionWindowsTest::rmaReportShowsTheTable() {
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/five.txt"));
    Type(window, "testSlopeField", "0.5");
    Click(window, "reportButton");
    QCOMPARE(Text(window, "Text8"), QString("1.000E+00"));  // "Report" calculates
    QWidget* report = Registry().Find("rmaReport");
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->windowTitle(), QString("rma report: five.txt"));
    // The five pairs worked out by hand (see the report test): the interval 0.385975 … 2.59084
    // at 95 %, and against B0 = 0.5, F = 4.6875 and p = 0.119007.
    QCOMPARE(ReportText("rmaReport"),
             QString("n\t5\nr\t0.8\nr2\t0.64\nr-p\t0.104088\nslope\t1\nintercept\t0\n"
                     "slope-low\t0.385975\nslope-high\t2.59084\nols-slope\t0.8\n"
                     "ols-intercept\t0.6\nslope-test-value\t0.5\nslope-test-r\t0.780869\n"
                     "slope-test-f\t4.6875\nslope-test-p\t0.119007\nmessage\t\n"));
}

// Each row is a level and a test slope the report must refuse, with the notice it should give.
void RegressionWindowsTest::rmaReportRefusesBadOptions_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("testSlope");
    QTest::addColumn<QString>("notice");
    QTest::newRow("level 0") << "0"
                             << "1"
                             << "Level is 0; it must lie strictly between 0 and 1";
    QTest::newRow("level text") << "x"
                                << "1"
                                << "Level: \"x\" is not a number";
    QTest::newRow("slope text") << "0.95"
                                << "one"
                                << "Test slope: \"one\" is not a number";
    QTest::newRow("slope empty") << "0.95"
                                 << ""
                                 << "Test slope is empty";
}

// The fit of rising.txt is made before five.txt is loaded. The refusal must clear it, open no
// report and calculate nothing.
void RegressionWindowsTest::rmaReportRefusesBadOptions() {
    QFETCH(QString, level);
    QFETCH(QString, testSlope);
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/rising.txt"));
    Click(window, "Command1");
    LoadRma(window, Fixture("rma/five.txt"));
    Type(window, "levelField", level);
    Type(window, "testSlopeField", testSlope);
    Click(window, "reportButton");
    QTEST(toolkit::NoticeText(window), "notice");
    // Nothing was calculated: the fit of the earlier table is gone too.
    QCOMPARE(Text(window, "Text8"), QString());
    QVERIFY(!Registry().Find("rmaReport"));
}

// With all y equal, the notice refuses the fit and Text8 stays empty, but the report window still
// opens. It shows n, dashes for r and the RMA line, the level OLS line y = 0·x + 5, and its own
// wording of the reason.
void RegressionWindowsTest::rmaReportOfAFitThatFails() {
    QWidget* window = OpenRma();
    LoadRma(window, Fixture("rma/same_y.txt"));
    Click(window, "reportButton");
    QCOMPARE(toolkit::NoticeText(window),
             QString("all used y values are equal: the slope is undefined"));
    QCOMPARE(Text(window, "Text8"), QString());
    // The report says what it can, and why the rest is missing.
    const QString text = ReportText("rmaReport");
    QVERIFY2(text.startsWith("n\t3\nr\t-\nr2\t-\nr-p\t-\nslope\t-\n"), qPrintable(text));
    QVERIFY(text.contains("\nols-slope\t0\nols-intercept\t5\n"));
    QVERIFY(
        text.contains("\nmessage\tall used y values are equal: r and the RMA line are undefined"));
}

// An empty name and a file that cannot be opened both leave the message in Text12, clear the
// fields, and put focus on FileName with its text selected.
void RegressionWindowsTest::leastSaysTheFileIsMissing() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "Command2");
    Type(window, "FileName", "");
    Click(window, "Command2");
    QCOMPARE(Text(window, "Text12"),
             QString("FileName is empty: choose the data file with \"...\"."));
    QCOMPARE(FocusedAndSelected(window, "FileName"), QString());
    QCOMPARE(ResultTexts(window), QStringList(12, QString()));
    // A file that cannot be read is the file name's fault too.
    Type(window, "FileName", Fixture("least/missing.txt"));
    Click(window, "Command2");
    QVERIFY(Text(window, "Text12").startsWith("cannot open"));
    QCOMPARE(FocusedAndSelected(window, "FileName"), QString());
}

// Return in FileName fits as Go! does, without a report; Return in the level field opens the
// report.
void RegressionWindowsTest::leastEnterFitsAndReports() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    QTest::keyClick(Find<QLineEdit>(window, "FileName"), Qt::Key_Return);
    QCOMPARE(ResultTexts(window), kLineExponential);
    QVERIFY(!Registry().Find("leastReport"));
    QTest::keyClick(Find<QLineEdit>(window, "levelField"), Qt::Key_Return);
    QVERIFY(ReportText("leastReport").contains("\nx1       2.5        0.288675 "));
}

// Calculate is greyed before a load, so Return in a column field is the only way to ask; it gives
// a notice, and Report opens nothing. Once loaded, Return in Text10 calculates and Return in
// testSlopeField reports.
void RegressionWindowsTest::rmaEnterCalculatesOnceLoaded() {
    QWidget* window = OpenRma();
    // Before a load "Calculate" is greyed; Enter says what is missing.
    QTest::keyClick(Find<QLineEdit>(window, "Text4"), Qt::Key_Return);
    QCOMPARE(toolkit::NoticeText(window),
             QString("No data file is loaded: press \"Load file\" first."));
    Click(window, "reportButton");
    QVERIFY(!Registry().Find("rmaReport"));
    LoadRma(window, Fixture("rma/rising.txt"));
    QTest::keyClick(Find<QLineEdit>(window, "Text10"), Qt::Key_Return);
    QCOMPARE(Text(window, "Text8"), QString("2.000E+00"));
    QTest::keyClick(Find<QLineEdit>(window, "testSlopeField"), Qt::Key_Return);
    QVERIFY(ReportText("rmaReport").startsWith("n\t"));
}

// Escape closes the report window alone; the least window stays registered.
void RegressionWindowsTest::reportWindowClosesOnEscape() {
    QWidget* window = OpenLeast();
    Type(window, "FileName", Fixture("least/line.txt"));
    Click(window, "reportButton");
    QWidget* report = Registry().Find("leastReport");
    QVERIFY(report);
    QVERIFY(PressEscape(report));
    QVERIFY(!Registry().Find("leastReport"));
    QVERIFY(Registry().Find("least1"));
}

// QTEST_MAIN makes the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(RegressionWindowsTest)
#include "regression_windows_test.moc"
