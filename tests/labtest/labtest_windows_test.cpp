// The windows tamsumain ("Instron") and triaxial, driven through the launcher: design
// contents, the file buttons with their filters, "Go!" with results, the values of the loading
// branch, the curves and plot files, the fit range, failures that keep the earlier results,
// "Save picture…", "Close" bringing back the launcher, and the keys and messages of a
// newcomer's first hour: Enter runs "Go!", a missing name or a bad field is named and selected.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "labtest/import_dialog.h"
#include "labtest/lab_test_window.h"
#include "tests/support/feedback_checks.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/utf8.h"

using namespace testing_support;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using toolkit::Utf8;

namespace {
// Wraps QString::fromStdString, which reads the bytes as UTF-8, so paths built by ScratchDir and
// Copy can be typed into the windows' fields.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The picture box's current image is taken as a value, so callers can keep one copy from before
// "Go!" and compare it with a later one to see whether the curves were redrawn or cleared.
QImage Curves(QWidget* window) {
    return Find<toolkit::PictureBox>(window, "curvesPicture")->image();
}

// Reads the five extra result fields in one fixed order; the expected lists in
// fitRangeAndMoreResults_data and badFitRangeClearsTheResults rely on this order, position by
// position.
QStringList MoreTexts(QWidget* window) {
    QStringList texts;
    for (const char* field :
         {"eTangent50", "poissonTangent50", "eSecant50", "crackDamageStress", "crackDamageRatio"}) {
        texts << Text(window, field);
    }
    return texts;
}

// Opens the window of `kind` and fills in a valid run of its elastic specimen.
QWidget* ReadyToGo(const QString& kind, const ScratchDir& dir) {
    // Any kind other than "tamsumain" falls through to the triaxial branch below, so a misspelt
    // kind opens the triaxial window rather than failing.
    if (kind == "tamsumain") {
        QWidget* window = OpenFromLauncher("Command1", "tamsumain");
        // The input is copied into the scratch folder and the plot name is typed explicitly, so
        // "Go!" writes only inside that folder and the shared data files are never touched.
        Type(window, "Text1", Q(dir.Copy("elastic_new_merlin.raw")));
        Type(window, "Text2", Q(dir / "u.plt"));
        return window;
    }
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    Type(window, "Text1", Q(dir.Copy("elastic.dat")));
    Type(window, "Text2", Q(dir / "t.plt"));
    return window;
}

// Answers the next file dialogs with `path` and records the filter each was shown with.
void Answer(const QString& path, QStringList* filters = nullptr) {
    // The lambda keeps the filters pointer, so the list must outlive every dialog answered until
    // the next call; a null pointer just skips the recording, and an empty path stands for a
    // cancelled dialog.
    toolkit::FileDialog::SetTestAnswer([path, filters](const QString& filter) {
        if (filters) filters->append(filter);
        return path;
    });
}
}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name without the suffix.
class LabtestWindowsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void instronDesign();
    void instronChooseDerivesThePlotName();
    void instronGo_data();
    void instronGo();
    void instronFailureClearsResults();
    void goSaysWhichNameIsMissing_data();
    void goSaysWhichNameIsMissing();
    void badFieldIsSelected_data();
    void badFieldIsSelected();
    void enterPressesGo_data();
    void enterPressesGo();
    void instronClose();
    void fitRangeAndMoreResults_data();
    void fitRangeAndMoreResults();
    void badFitRangeClearsTheResults_data();
    void badFitRangeClearsTheResults();
    void savePicture();
    void triaxialDesign();
    void triaxialFileButtons();
    void triaxialGo();
    void triaxialDefaultOutputIsNotAFile();
    void triaxialBadField();
    void instronReadsAnExportThroughColumns();
    void cancelledColumnsChangeNothing();
    void triaxialReadsAnExportThroughColumns();
    void headerLinesAreNamedInTheMessage_data();
    void headerLinesAreNamedInTheMessage();
};

// Checks the contents as opened, before any press: the file pattern, the default dimensions, and
// "0" in each of the five result fields.
void LabtestWindowsTest::instronDesign() {
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Instron"));
    QCOMPARE(Text(window, "Text1"), QString("*.raw"));
    QCOMPARE(Text(window, "Text2"), QString());
    QCOMPARE(Text(window, "Text3"), QString("30"));
    QCOMPARE(Text(window, "Text4"), QString("60"));
    for (const char* result : {"Text5", "Text6", "Text7", "Text8", "Text9"}) {
        QCOMPARE(Text(window, result), QString("0"));
    }
    QCOMPARE(Text(window, "Text10"), QString("Remove all comments from raw file first!\n"));
    QVERIFY(Find<QRadioButton>(window, "Option1")->isChecked());
    QCOMPARE(Find<QRadioButton>(window, "Option2")->text(), QString("Option2"));
    QCOMPARE(Find<QLabel>(window, "Label13")->text(), QString("Bluehill"));
    QCOMPARE(Find<QPushButton>(window, "Command3")->text(), QString("Go!"));
}

// Checks that choosing the raw file also fills in the plot-file name, and that a cancelled dialog
// changes neither field.
void LabtestWindowsTest::instronChooseDerivesThePlotName() {
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    QStringList filters;
    Answer("/lab/test1.raw", &filters);
    Click(window, "Command1");
    // The filter string is passed through as one pipe-separated list, and exactly one dialog was
    // shown for the single click.
    QCOMPARE(filters, QStringList{"raw files (*.raw)|*.raw|All files|*.*|"});
    QCOMPARE(Text(window, "Text1"), QString("/lab/test1.raw"));
    QCOMPARE(Text(window, "Text2"), QString("/lab/test1.plt"));
    // The plot name replaces the last three characters with "plt": "test1.raw" becomes "test1."
    // plus "plt", and "run.data" loses "ata" to give "run.dplt".
    Answer("/lab/run.data");
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text2"), QString("/lab/run.dplt"));
    // A cancelled dialog leaves both names as they were.
    Answer(QString());
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text1"), QString("/lab/run.data"));
    QCOMPARE(Text(window, "Text2"), QString("/lab/run.dplt"));
}

// All three rows hold the same elastic specimen in different raw layouts, so instronGo expects
// identical results and the same plot file for each one.
void LabtestWindowsTest::instronGo_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("option");
    QTest::newRow("new merlin") << "elastic_new_merlin.raw"
                                << "Option1";
    QTest::newRow("old merlin") << "elastic_old_merlin.raw"
                                << "Option2";
    QTest::newRow("bluehill") << "elastic_bluehill.raw"
                              << "Option3";
}

void LabtestWindowsTest::instronGo() {
    QFETCH(QString, fixture);
    QFETCH(QString, option);
    ScratchDir dir;
    const QString raw = Q(dir.Copy(fixture.toStdString()));
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    Answer(raw);
    Click(window, "Command1");
    // The radio button is clicked at (4, 4) in its own coordinates; the isChecked check right
    // after confirms that the click selected it.
    QTest::mouseClick(Find<QRadioButton>(window, option.toLatin1().constData()), Qt::LeftButton, {},
                      QPoint(4, 4));
    QVERIFY(Find<QRadioButton>(window, option.toLatin1().constData())->isChecked());
    // Command3 is the "Go!" button, as instronDesign checks.
    Click(window, "Command3");
    const QString plt = Text(window, "Text2");
    // The message names the plot file exactly as Text2 shows it, so the derived name, not a fixed
    // one, is expected.
    QCOMPARE(Text(window, "Text10"), plt + " was created");
    QCOMPARE(Text(window, "Text5"), QString("99.03"));
    QCOMPARE(Text(window, "Text6"), QString("50.00"));
    QCOMPARE(Text(window, "Text7"), QString("0.250"));
    QCOMPARE(Text(window, "Text8"), QString("0.19806"));
    QCOMPARE(Text(window, "Text9"), QString("-0.04951"));
    // The written plot is compared byte for byte with one reference file, which is the same for
    // every raw layout.
    QCOMPARE(ReadFile(plt.toStdString()), ReadFile("data/elastic_uniaxial.plt"));
}

void LabtestWindowsTest::instronFailureClearsResults() {
    ScratchDir dir;
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    Answer(Q(dir.Copy("elastic_new_merlin.raw")));
    Click(window, "Command1");
    Click(window, "Command3");
    // This first successful run puts results in the fields, so the checks below can show that each
    // later failure clears them.
    QCOMPARE(Text(window, "Text6"), QString("50.00"));

    // Two records in the range: the solver's message, and no results of the earlier file.
    Answer(Q(dir.Copy("two_record_range.raw")));
    Click(window, "Command1");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), QString("Can't calculate errors!"));
    QCOMPARE(Text(window, "Text6"), QString());
    // Text2 still holds the name derived from the new input, and no file of that name may have
    // been written by the failed run.
    QVERIFY(!QFile::exists(Text(window, "Text2")));

    // A plot-file name that is the input: refused, the input untouched.
    const std::string raw = dir.Copy("elastic_new_merlin.raw", "run.plt");
    Answer(Q(raw));
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text2"), Q(raw));
    Click(window, "Command3");
    QVERIFY(Text(window, "Text10").contains("is the input file itself"));
    // The input's contents still match the fixture, so nothing was written over it.
    QCOMPARE(ReadFile(raw), ReadFile("data/elastic_new_merlin.raw"));

    // A diameter that is not a number, after a run that gave results.
    Type(window, "Text1", Q(dir / "elastic_new_merlin.raw"));
    // A fresh plot name, so this run's success does not depend on the file from the earlier step.
    Type(window, "Text2", Q(dir / "again.plt"));
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text5"), QString("99.03"));
    // "3O" ends in the letter O, not a zero, so it fails number parsing.
    Type(window, "Text3", "3O");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), QString("Diameter (mm): \"3O\" is not a number"));
    QCOMPARE(Text(window, "Text5"), QString());
}

// Each row gives the texts typed into the two name fields, the field that must end up focused and
// selected, and the exact message.
void LabtestWindowsTest::goSaysWhichNameIsMissing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QString>("message");
    // Both Instron messages about the input end with the same hint, and the output message adds it
    // after its own advice.
    const QString rawHint = "choose the raw file with \"...\"";
    // The windows as they open: the input field's pattern, and an empty output for Instron.
    QTest::newRow("Instron as opened")
        << "tamsumain"
        << "*.raw"
        << ""
        << "Text1"
        << "input: \"*.raw\" is a pattern, not a file: " + rawHint + ".";
    QTest::newRow("Instron, no input") << "tamsumain"
                                       << ""
                                       << "u.plt"
                                       << "Text1"
                                       << "input is empty: " + rawHint + ".";
    QTest::newRow("Instron, no output")
        << "tamsumain"
        << "data/elastic_new_merlin.raw"
        << ""
        << "Text2"
        << "output is empty: type the plot file's name, or " + rawHint + ".";
    // Both triaxial names are patterns, yet only the input is reported and selected, so the input
    // is checked before the output.
    QTest::newRow("Triaxial as opened")
        << "triaxial"
        << "*.dat"
        << "*.plt"
        << "Text1"
        << "input: \"*.dat\" is a pattern, not a file: choose the dat file with \"...\".";
}

void LabtestWindowsTest::goSaysWhichNameIsMissing() {
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, faulty);
    QFETCH(QString, message);
    QWidget* window = kind == "tamsumain" ? OpenFromLauncher("Command1", "tamsumain")
                                          : OpenFromLauncher("Command8", "triaxial");
    Type(window, "Text1", input);
    Type(window, "Text2", output);
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), message);
    // FocusedAndSelected is expected to report nothing for the faulty field; any text it returns
    // shows up in the comparison's failure output.
    QCOMPARE(FocusedAndSelected(window, faulty.toLatin1().constData()), QString());
    // The design's "0" is no result of this press either.
    QCOMPARE(Text(window, "Text5"), QString());
}

// Each row spoils a single field of an otherwise valid run and gives the exact message that names
// it.
void LabtestWindowsTest::badFieldIsSelected_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("Instron diameter") << "tamsumain"
                                      << "Text3"
                                      << "3O"
                                      << "Diameter (mm): \"3O\" is not a number";
    QTest::newRow("Triaxial B") << "triaxial"
                                << "Text13"
                                << ""
                                << "B is empty";
    QTest::newRow("Triaxial Pc Cal") << "triaxial"
                                     << "Text25"
                                     << "ten"
                                     << "Pc (MPa) Cal: \"ten\" is not a number";
    // QString::arg fills the lowest-numbered marker first, so range.arg(0).arg(60) gives "Fit from
    // 0 and to 60: …"; the "% of" at the end is followed by a space and is not a marker.
    const QString range =
        "Fit from %1 and to %2: the fit range needs 0 < Fit from < to < 100 "
        "(% of the peak).";
    // Only Fit from is changed, so "to" keeps its opening value of 60, which the message must
    // repeat; likewise the triaxial row keeps Fit from at 40.
    QTest::newRow("Instron fit from 0") << "tamsumain"
                                        << "fitFrom"
                                        << "0" << range.arg(0).arg(60);
    QTest::newRow("Triaxial fit to 100") << "triaxial"
                                         << "fitTo"
                                         << "100" << range.arg(40).arg(100);
}

void LabtestWindowsTest::badFieldIsSelected() {
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ScratchDir dir;
    // ReadyToGo leaves every other field valid, so the single bad field is the only reason for the
    // message.
    QWidget* window = ReadyToGo(kind, dir);
    const QByteArray name = field.toLatin1();
    Type(window, name.constData(), text);
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), message);
    QCOMPARE(FocusedAndSelected(window, name.constData()), QString());
    QCOMPARE(Text(window, "Text5"), QString());
    // The check fails before anything is written, so no plot file exists at the typed name.
    QVERIFY(!QFile::exists(Text(window, "Text2")));
}

// The done column is the expected end of the message: Instron prints the plot path followed by "
// was created", while triaxial prints a fixed sentence.
void LabtestWindowsTest::enterPressesGo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("done");
    QTest::newRow("Instron, in Length") << "tamsumain"
                                        << "Text4"
                                        << " was created";
    QTest::newRow("Instron, in Fit to") << "tamsumain"
                                        << "fitTo"
                                        << " was created";
    QTest::newRow("Triaxial, in EPSL") << "triaxial"
                                       << "Text26"
                                       << "Plot file was created";
}

void LabtestWindowsTest::enterPressesGo() {
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, done);
    ScratchDir dir;
    QWidget* window = ReadyToGo(kind, dir);
    // Return is pressed in a line edit and no button is clicked, so the message and the new plot
    // file can only come from the key starting the run.
    QTest::keyClick(Find<QLineEdit>(window, field.toLatin1().constData()), Qt::Key_Return);
    // On failure, QVERIFY2 prints the actual message, which shows at once which check stopped the
    // run.
    QVERIFY2(Text(window, "Text10").endsWith(done), qPrintable(Text(window, "Text10")));
    QVERIFY(QFile::exists(Text(window, "Text2")));
}

void LabtestWindowsTest::instronClose() {
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    Type(window, "Text3", "54");
    // The launcher is unloaded first, so finding it visible afterwards shows that "Close" brought
    // it back rather than merely leaving it open.
    Registry().Unload("Main");
    // Posted deferred deletions are delivered here and after the click, so windows scheduled for
    // deletion are really gone before the registry is queried.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(window, "Command4");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Registry().Find("tamsumain"));
    QVERIFY(Registry().Find("Main") && Registry().Find("Main")->isVisible());
    // Opened again, it has its design contents.
    window = OpenFromLauncher("Command1", "tamsumain");
    // The 54 typed before closing is not there, so a new window with its design contents was
    // built.
    QCOMPARE(Text(window, "Text3"), QString("30"));
}

// Each row gives the five extra results in MoreTexts order, and the message explaining the ones
// left empty.
void LabtestWindowsTest::fitRangeAndMoreResults_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("moreMessage");
    // The values worked out for the specimens in run_reduction_test.cpp.
    // Both linear specimens: εv grows to the peak, so there is no crack damage.
    QTest::newRow("Instron") << "tamsumain" << QStringList{"", "", "50.00", "", ""}
                             << "too few records near 50 % of the peak; no volumetric strain "
                                "reversal before the peak";
    QTest::newRow("Triaxial") << "triaxial" << QStringList{"40.00", "0.200", "40.00", "", ""}
                              << "no volumetric strain reversal before the peak";
}

void LabtestWindowsTest::fitRangeAndMoreResults() {
    QFETCH(QString, kind);
    QFETCH(QStringList, more);
    QFETCH(QString, moreMessage);
    ScratchDir dir;
    QWidget* window = ReadyToGo(kind, dir);
    // Fit from and to open at 40 and 60 % of the peak, the values that the messages in
    // badFieldIsSelected_data also assume.
    QCOMPARE(Text(window, "fitFrom"), QString("40"));
    QCOMPARE(Text(window, "fitTo"), QString("60"));
    QCOMPARE(Find<QLabel>(window, "fitFromLabel")->text(), QString("Fit from"));
    QCOMPARE(Find<QLabel>(window, "fitToLabel")->text(), QString("to"));
    QCOMPARE(Find<QGroupBox>(window, "moreResults")->title(),
             QString("ISRM moduli and crack damage"));
    // Before any run, the five extra fields are empty rather than "0".
    QCOMPARE(MoreTexts(window), (QStringList{"", "", "", "", ""}));
    const QImage before = Curves(window);

    Click(window, "Command3");
    QCOMPARE(MoreTexts(window), more);
    QCOMPARE(Text(window, "moreMessage"), moreMessage);
    const QImage drawn = Curves(window);
    // The first run must change the picture, which also makes the later inequality a real test of
    // a redraw.
    QVERIFY(drawn != before);

    // 30 to 70 % of the peak: the specimens are linear, the results stay, and the shaded
    // range in the picture moves.
    Type(window, "fitFrom", "30");
    Type(window, "fitTo", "70");
    Click(window, "Command3");
    // Text6 keeps the value of the first run, 50.00 for Instron and 40.00 for triaxial, as in
    // instronGo and triaxialGo.
    QCOMPARE(Text(window, "Text6"), kind == "tamsumain" ? QString("50.00") : QString("40.00"));
    QCOMPARE(MoreTexts(window), more);
    QVERIFY(Curves(window) != drawn);
}

// The four cases are added for both windows, giving eight rows named after the kind through
// addRow's %s.
void LabtestWindowsTest::badFitRangeClearsTheResults_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const QString range =
        "Fit from %1 and to %2: the fit range needs 0 < Fit from < to < 100 "
        "(% of the peak).";
    for (const char* kind : {"tamsumain", "triaxial"}) {
        // From 60 above to 40 breaks "from < to" while each value on its own lies inside 0 to 100.
        QTest::addRow("%s: from above to", kind) << kind << "60"
                                                 << "40" << range.arg(60).arg(40);
        QTest::addRow("%s: to 100", kind) << kind << "40"
                                          << "100" << range.arg(40).arg(100);
        QTest::addRow("%s: from 0", kind) << kind << "0"
                                          << "60" << range.arg(0).arg(60);
        // An empty "to" is reported as an empty field, before any range check.
        QTest::addRow("%s: to empty", kind) << kind << "40"
                                            << ""
                                            << "Fit to is empty";
    }
}

void LabtestWindowsTest::badFitRangeClearsTheResults() {
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    ScratchDir dir;
    QWidget* window = ReadyToGo(kind, dir);
    // A valid run first, so there are results, curves and a plot file for the bad range to clear
    // or to leave alone.
    Click(window, "Command3");
    const QStringList results = {Text(window, "Text5"), Text(window, "Text6"),
                                 Text(window, "Text9")};
    const QImage curves = Curves(window);
    // The plot's path and its bytes are kept now, so it can be shown later that the failed run did
    // not rewrite it.
    const std::string plot = Utf8(Text(window, "Text2"));
    const std::string written = ReadFile(plot);
    // The output is moved to a new name, so any file written by the failing run would show up as
    // other.plt.
    Type(window, "Text2", Q(dir / "other.plt"));
    Type(window, "fitFrom", from);
    Type(window, "fitTo", to);
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), message);
    // The results, values and curves (with their fit range) of the earlier run go; the files
    // stay as they were.
    QVERIFY(results != QStringList(3, QString()));
    QCOMPARE((QStringList{Text(window, "Text5"), Text(window, "Text6"), Text(window, "Text9")}),
             QStringList(3, QString()));
    QCOMPARE(MoreTexts(window), QStringList(5, QString()));
    QVERIFY(Curves(window) != curves);
    // Besides the image changing, the drawing's layer list must be empty, so no curve or shaded
    // fit range is left.
    QVERIFY(Find<toolkit::PictureBox>(window, "curvesPicture")->drawing().layers.empty());
    QVERIFY(!QFile::exists(Q(dir / "other.plt")));
    QCOMPARE(ReadFile(plot), written);
}

void LabtestWindowsTest::savePicture() {
    ScratchDir dir;
    QWidget* window = ReadyToGo("tamsumain", dir);
    Click(window, "Command3");
    QString suggested;
    const QString path = Q(dir / "curves.png");
    // The lambda writes the suggested path into a local by reference and answers with the scratch
    // path for the picture.
    toolkit::SetSaveTestAnswer([&](const QString& suggestedPath) {
        suggested = suggestedPath;
        // The 2 matches the "twice over" of the size check below: 6480 / 15 = 432 and 5040 / 15 =
        // 336 pixels, doubled to 864 × 672.
        return toolkit::SaveAnswer{path, 2};
    });
    Click(window, "savePictureButton");
    // Beside the raw file and named after it.
    QCOMPARE(suggested, Q(dir / "elastic_new_merlin-curves.png"));
    // 6480 × 5040 twips at 15 twips a pixel, twice over.
    QCOMPARE(QImage(path).size(), QSize(864, 672));
}

// Every field listed in the table below is compared with its opening text; Text10 opens empty
// here, unlike Instron's hint.
void LabtestWindowsTest::triaxialDesign() {
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Triaxial"));
    const std::pair<const char*, const char*> initial[] = {
        {"Text1", "*.dat"},   {"Text2", "*.plt"}, {"Text3", "30"},    {"Text4", "60"},
        {"Text11", "50"},     {"Text15", "1"},    {"Text16", "-30"},  {"Text17", "2"},
        {"Text18", "-1"},     {"Text19", "3"},    {"Text20", "0.04"}, {"Text24", "4"},
        {"Text25", "10"},     {"Text21", "1"},    {"Text12", "66.5"}, {"Text13", "0.856"},
        {"Text14", "-1.712"}, {"Text26", "1"},    {"Text5", "0"},     {"Text9", "0"},
        {"Text10", ""},
    };
    // The structured binding unpacks each pair, and a failed QCOMPARE names the field that
    // differs.
    for (const auto& [field, text] : initial) QCOMPARE(Text(window, field), QString(text));
    QCOMPARE(Find<QLabel>(window, "Label5")->text(), QString("Peak strength  (MPa)"));
    QCOMPARE(Find<QLabel>(window, "Lebel21")->text(), QString("Pc (MPa)"));
    QCOMPARE(Find<QLabel>(window, "label11")->text(), QString("Piston dia (mm)"));
}

// Command1 chooses the dat input and Command2 the plot output; both answers append to one list, so
// the two filters are checked in order.
void LabtestWindowsTest::triaxialFileButtons() {
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    QStringList filters;
    Answer("/lab/t.dat", &filters);
    Click(window, "Command1");
    Answer("/lab/out.plt", &filters);
    Click(window, "Command2");
    QCOMPARE(filters, (QStringList{"dat files (*.dat)|*.dat|All files|*.*|",
                                   "plt files (*.plt)|*.plt|All files|*.*|"}));
    QCOMPARE(Text(window, "Text1"), QString("/lab/t.dat"));
    QCOMPARE(Text(window, "Text2"), QString("/lab/out.plt"));
    // A cancelled dialog leaves the names as they were.
    Answer(QString());
    Click(window, "Command1");
    Click(window, "Command2");
    QCOMPARE(Text(window, "Text1"), QString("/lab/t.dat"));
    QCOMPARE(Text(window, "Text2"), QString("/lab/out.plt"));
}

// The input is read straight from data/elastic.dat, and only the plot file goes to the scratch
// folder.
void LabtestWindowsTest::triaxialGo() {
    ScratchDir dir;
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    Type(window, "Text1", "data/elastic.dat");
    Type(window, "Text2", Q(dir / "t.plt"));
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), QString("Plot file was created"));
    QCOMPARE(Text(window, "Text5"), QString("162.00"));
    QCOMPARE(Text(window, "Text6"), QString("40.00"));
    QCOMPARE(Text(window, "Text7"), QString("0.20"));
    QCOMPARE(Text(window, "Text8"), QString("0.39500"));
    QCOMPARE(Text(window, "Text9"), QString("-0.06100"));
    // The written plot must equal the triaxial reference file byte for byte.
    QCOMPARE(ReadFile(dir / "t.plt"), ReadFile("data/elastic_triaxial.plt"));

    // A column outside 0 to 4: a message, and no results of the run before.
    Type(window, "Text19", "6");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"),
             QString("The column of Radial disp. (mm) is 6: a dat record holds items 1 to 4 (0 "
                     "reads 0)."));
    QCOMPARE(Text(window, "Text6"), QString());
}

// Text2 is left at its opening "*.plt", the pattern that triaxialDesign checks.
void LabtestWindowsTest::triaxialDefaultOutputIsNotAFile() {
    // "*.plt" names no single file: the results are shown, no file is created.
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    Type(window, "Text1", "data/elastic.dat");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text5"), QString("162.00"));
    QCOMPARE(Text(window, "Text10"),
             QString("The plot file *.plt was not written (the name is a pattern, not a file); "
                     "an earlier file of that name is left as it was."));
    // No file literally named "*.plt" may appear in the working directory.
    QVERIFY(!QFile::exists("*.plt"));
}

// Emptying B fails validation even though the input is valid, and the result field stays empty.
void LabtestWindowsTest::triaxialBadField() {
    QWidget* window = OpenFromLauncher("Command8", "triaxial");
    Type(window, "Text1", "data/elastic.dat");
    Type(window, "Text13", "");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text10"), QString("B is empty"));
    QCOMPARE(Text(window, "Text5"), QString());
}

// The expected values are the ones each window gives for the plain file in instronGo and
// triaxialGo.
void LabtestWindowsTest::headerLinesAreNamedInTheMessage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ucsOrPeak");
    QTest::newRow("instron") << "tamsumain"
                             << "99.03";
    QTest::newRow("triaxial") << "triaxial"
                              << "162.00";
}

// Checks that header lines put in front of the data are skipped and counted in the message, with
// the results unchanged.
void LabtestWindowsTest::headerLinesAreNamedInTheMessage() {
    QFETCH(QString, kind);
    QFETCH(QString, ucsOrPeak);
    ScratchDir dir;
    QWidget* window = ReadyToGo(kind, dir);
    const std::string input = Utf8(Text(window, "Text1"));
    // Two text lines are put in front of the scratch copy of the input; the fixture itself is
    // never rewritten.
    WriteFile(input, "Channel titles\nunits\n" + ReadFile(input));
    Click(window, "Command3");
    QVERIFY2(Text(window, "Text10").endsWith(" was created; skipped 2 header lines"),
             qPrintable(Text(window, "Text10")));
    QCOMPARE(Text(window, "Text5"), ucsOrPeak);
}

// The semicolon export of the elastic specimen (kN, µε, decimal commas, three title rows):
// the dialog proposes its columns, shows the first record converted, saves the profile, and
// "Go!" gives the legacy results and plot file.
void LabtestWindowsTest::instronReadsAnExportThroughColumns() {
    ScratchDir dir;
    QWidget* window = OpenFromLauncher("Command1", "tamsumain");
    Answer(Q(dir.Copy("elastic_semicolon.csv")));
    Click(window, "Command1");
    // The profiles folder is emptied before the dialog and again at the end, so an old profile
    // cannot steer the proposed columns, and the file check below shows that this run saved one.
    QDir(ImportDialog::ProfilesFolder()).removeRecursively();
    QStringList converted;
    // The name prompt shown when the profile is saved answers "frame-b", the name later seen on
    // the label, in the file and as the remembered profile.
    ImportDialog::SetTestNameAnswer([] { return QStringLiteral("frame-b"); });
    // The callback runs while the dialog is open, triggered by the columnsOption click below; a
    // failing QCOMPARE inside it leaves only the lambda, but the failure is still recorded.
    LabTestWindow::SetImportDialogTestAnswer([&converted](ImportDialog& dialog) {
        QCOMPARE(Find<QComboBox>(&dialog, "quantity5")->currentText(), QString("load"));
        QCOMPARE(Find<QComboBox>(&dialog, "unit3")->currentText(), QString("µε"));
        QCOMPARE(Find<QComboBox>(&dialog, "delimiterChoice")->currentText(), QString("semicolon"));
        QCOMPARE(Find<QComboBox>(&dialog, "decimalChoice")->currentText(), QString("comma"));
        QCOMPARE(Find<QLineEdit>(&dialog, "headerRowsField")->text(), QString("3"));
        // The converted first record is taken one line per entry, and is checked after the dialog
        // has closed.
        converted = Find<QPlainTextEdit>(&dialog, "convertedValues")->toPlainText().split('\n');
        Click(&dialog, "saveProfileButton");
        Click(&dialog, "useProfileButton");
    });
    QTest::mouseClick(Find<QRadioButton>(window, "columnsOption"), Qt::LeftButton, {},
                      QPoint(4, 4));
    // Both answers are reset so that later dialogs are not answered by lambdas that refer to this
    // test's locals.
    LabTestWindow::SetImportDialogTestAnswer({});
    ImportDialog::SetTestNameAnswer({});
    // Record 2 of the file: 0,5 s; -0,849 µε is -0.0000849 %; -0,03 kN is -30 N.
    QVERIFY2(converted.contains(QString("axial-strain -0,849 µε → -8.49e-05 %")),
             qPrintable(converted.join('|')));
    QVERIFY(converted.contains(QString("load -0,03 kN → -30 N")));
    // Using the profile leaves the columns option selected and names the profile beside it.
    QVERIFY(Find<QRadioButton>(window, "columnsOption")->isChecked());
    QCOMPARE(Find<QLabel>(window, "columnsProfileLabel")->text(), QString("frame-b"));
    QVERIFY(QFile::exists(ImportDialog::ProfilesFolder() + "/frame-b.json"));
    // The window remembers the profile by name, which also matches the saved file's name.
    QCOMPARE(ImportDialog::RememberedProfile(window), QString("frame-b"));

    Click(window, "Command3");
    const QString plt = Text(window, "Text2");
    // Three skipped lines match the header rows that the dialog proposed.
    QCOMPARE(Text(window, "Text10"), plt + " was created; skipped 3 header lines");
    QCOMPARE(Text(window, "Text5"), QString("99.03"));
    // The csv export yields the same plot file as the raw layouts, byte for byte.
    QCOMPARE(ReadFile(plt.toStdString()), ReadFile("data/elastic_uniaxial.plt"));
    QDir(ImportDialog::ProfilesFolder()).removeRecursively();
}

// Option3 is chosen first, so a cancelled dialog can be seen to leave the earlier choice checked
// and no profile named.
void LabtestWindowsTest::cancelledColumnsChangeNothing() {
    ScratchDir dir;
    QWidget* window = ReadyToGo("tamsumain", dir);
    QTest::mouseClick(Find<QRadioButton>(window, "Option3"), Qt::LeftButton, {}, QPoint(4, 4));
    LabTestWindow::SetImportDialogTestAnswer(
        [](ImportDialog& dialog) { Click(&dialog, "cancelButton"); });
    QTest::mouseClick(Find<QRadioButton>(window, "columnsOption"), Qt::LeftButton, {},
                      QPoint(4, 4));
    LabTestWindow::SetImportDialogTestAnswer({});
    QVERIFY(Find<QRadioButton>(window, "Option3")->isChecked());
    QCOMPARE(Find<QLabel>(window, "columnsProfileLabel")->text(), QString());
}

// Load in N, stroke in µm, pressure in kPa: the automatic mapping places them, and the Cal
// fields' initial values apply on top as to the dat file's readings.
void LabtestWindowsTest::triaxialReadsAnExportThroughColumns() {
    ScratchDir dir;
    QWidget* window = ReadyToGo("triaxial", dir);
    // Only the input is replaced by the csv export; the plot name t.plt set by ReadyToGo stays.
    Type(window, "Text1", Q(dir.Copy("elastic_triaxial_semicolon.csv")));
    LabTestWindow::SetImportDialogTestAnswer([](ImportDialog& dialog) {
        QCOMPARE(Find<QComboBox>(&dialog, "quantity3")->currentText(),
                 QString("radial-displacement"));
        Click(&dialog, "useProfileButton");
    });
    // In the triaxial window the dialog is opened with a button, not a radio option.
    Click(window, "columnsButton");
    LabTestWindow::SetImportDialogTestAnswer({});
    // After "Use profile", the checkbox shows that "Go!" will read the file through the column
    // mapping.
    QVERIFY(Find<QCheckBox>(window, "useColumnsProfile")->isChecked());
    Click(window, "Command3");
    // The message counts two skipped header lines for this export, and the results match the dat
    // file's.
    QCOMPARE(Text(window, "Text10"), QString("Plot file was created; skipped 2 header lines"));
    QCOMPARE(Text(window, "Text5"), QString("162.00"));
    QCOMPARE(ReadFile(dir / "t.plt"), ReadFile("data/elastic_triaxial.plt"));
}

// QTEST_MAIN builds the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LabtestWindowsTest)
#include "labtest_windows_test.moc"
