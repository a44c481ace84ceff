// The window sig3main, opened through the launcher: its design, the four "Go!" buttons, bad
// input, the perpendicularity notice, the clear buttons, Close, and the stereographic plot
// checked by its pixels.

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "stress/sig3_help.h"
#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/desktop.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/twips.h"

using namespace testing_support;

namespace {

// Delivers pending deferred deletions, so a window closed or unloaded with deleteLater is gone
// before the registry is asked for it.
void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Opens the window through the launcher's button. While the window is open, a second call returns
// the same instance.
QWidget* OpenSig3() { return OpenFromLauncher("Command5", "sig3main"); }

// Text1 to Text6 receive sigE, sigN, sigV, tauEN, tauNV and tauVE in that order.
void TypeComponents(QWidget* window, const QStringList& values) {
    for (int i = 0; i < 6; ++i) Type(window, qPrintable(QString("Text%1").arg(i + 1)), values[i]);
}

// The range of field numbers includes both first and last.
QStringList Fields(QWidget* window, int first, int last) {
    QStringList texts;
    for (int i = first; i <= last; ++i) texts << Text(window, qPrintable(QString("Text%1").arg(i)));
    return texts;
}

// Every one-line field of the window, by name.
QMap<QString, QString> AllFields(QWidget* window) {
    // Only one-line fields are collected, so the help text in Text16 never takes part in a
    // before-and-after comparison.
    QMap<QString, QString> texts;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        texts.insert(field->objectName(), field->text());
    }
    return texts;
}

toolkit::PictureBox* Picture(QWidget* window) {
    return Find<toolkit::PictureBox>(window, "Picture1");
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// The number of dark image pixels in the rectangle of user units from (x1, y1) to (x2, y2).
int DarkPixels(toolkit::PictureBox* picture, float x1, float y1, float x2, float y2) {
    // Both corners go through the canvas mapping from user units to image pixels. Normalizing
    // keeps the rectangle valid whichever way y runs, and the intersection counts only the part
    // inside the image. The bottom and right edges are included.
    const QImage& image = picture->image();
    const QRect area =
        QRect(picture->canvas().ToImagePixel(x1, y1), picture->canvas().ToImagePixel(x2, y2))
            .normalized()
            .intersected(image.rect());
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) dark += IsDark(image.pixel(x, y));
    }
    return dark;
}

// True when a dark pixel lies within one pixel of the point.
bool DarkNear(toolkit::PictureBox* picture, float x, float y) {
    // A 3 × 3 neighbourhood absorbs rounding in the mapping to pixels. valid() skips neighbours
    // that fall outside the image.
    const QPoint p = picture->canvas().ToImagePixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (picture->image().valid(q) && IsDark(picture->image().pixel(q))) return true;
        }
    }
    return false;
}

// How many of the points have a dark pixel near them.
int PointsDrawn(toolkit::PictureBox* picture, std::initializer_list<QPointF> points) {
    int drawn = 0;
    for (const QPointF& p : points) drawn += DarkNear(picture, float(p.x()), float(p.y()));
    return drawn;
}

// The s1 marker is a circle of radius 16. Its ring passes through the four diagonal points,
// which lie clear of the net and the axes for a marker at the centre or on an axis.
int DiagonalRingPoints(toolkit::PictureBox* picture, float x, float y) {
    // d = 16 / √2 ≈ 11.31, so the four points are (x ± 11.31, y ± 11.31), all on the ring.
    const float d = 16 * 0.70710678f;
    return PointsDrawn(picture, {{x - d, y - d}, {x + d, y - d}, {x - d, y + d}, {x + d, y + d}});
}

// For the marker at (-141.42, 141.42), on the net at phai 45: the two ring points on the
// radius, 16 units inside and outside the net.
int RadialRingPoints45(toolkit::PictureBox* picture) {
    // Ring points across the radius would lie within a unit of the net circle and be dark anyway,
    // so only these two separate a marker from the net.
    const float d = 16 * 0.70710678f;
    return PointsDrawn(picture, {{-141.42f + d, 141.42f - d}, {-141.42f - d, 141.42f + d}});
}

}  // namespace

// Each slot opens the window afresh through the launcher and drives it by object name. Slots
// ending in _data feed rows to the slot of the same name.
class Sig3MainWindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void designContents_data();
    void designContents();
    void twoGroupsOfOptions();
    void helpRewrittenOnEveryPress();
    void principalStresses_data();
    void principalStresses();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void valuesBeyondRangeGiveANotice();
    void transformOutAndBack();
    void perpendicularNotice_data();
    void perpendicularNotice();
    void componentsFromPrincipalTable();
    void enterPressesTheGoOfItsGroup();
    void clearStressValuesKeepsAxesHelpAndPlot();
    void closeDiscardsTheWindow();

    // The slots from here on check the stereographic plot by its image pixels.
    void eastAxisOnTheWestSide();
    void verticalAxisAtTheCentre();
    void pressesAccumulateUntilClearPlot();
    void optionsChooseLettersAndCaptions();
    void copyPutsThePersistentImage();
    void savedPictureIsLargerWithALegend();
};

// Rows are keyed by object name and give the expected text and the geometry in twips. Option1 to
// Option3 are placed relative to Frame1. The window and the four Go! buttons are filled in no
// particular order.
void Sig3MainWindowTest::designContents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    const struct {
        const char* name;
        const char* text;
        QRect twips;
    } controls[] = {
        {"Label1", "sigE", {480, 240, 492, 372}},
        {"Text1", "", {1080, 240, 852, 264}},
        {"Label2", "sigN", {480, 600, 732, 372}},
        {"Text2", "", {1080, 600, 852, 264}},
        {"Label3", "sigV", {480, 960, 732, 372}},
        {"Text3", "", {1080, 960, 852, 264}},
        {"Label4", "tauEN", {480, 1320, 612, 372}},
        {"Text4", "", {1080, 1320, 852, 264}},
        {"Label5", "tauNV", {480, 1680, 732, 372}},
        {"Text5", "", {1080, 1680, 852, 264}},
        {"Label6", "tauVE", {480, 2040, 612, 372}},
        {"Text6", "", {1080, 2040, 852, 264}},
        {"Command7", "Go!", {2040, 120, 492, 372}},
        {"Command1", "Go!", {2040, 1080, 492, 372}},
        {"Command6", "Clear stress values", {2040, 1680, 852, 612}},
        {"Label11", "stress", {3240, 240, 732, 372}},
        {"Label12", "phai", {4080, 240, 612, 372}},
        {"Label13", "theta", {4920, 240, 612, 372}},
        {"Label8", "s1", {2880, 480, 372, 252}},
        {"Text7", "", {3240, 480, 732, 264}},
        {"Text8", "", {4080, 480, 732, 264}},
        {"Text9", "", {4920, 480, 732, 264}},
        {"Label9", "s2", {2880, 840, 372, 252}},
        {"Text10", "", {3240, 840, 732, 264}},
        {"Text11", "", {4080, 840, 732, 264}},
        {"Text12", "", {4920, 840, 732, 264}},
        {"Label10", "s3", {2880, 1200, 372, 252}},
        {"Text13", "", {3240, 1200, 732, 264}},
        {"Text14", "", {4080, 1200, 732, 264}},
        {"Text15", "", {4920, 1200, 732, 264}},
        {"Label15", "phai", {1080, 2400, 492, 252}},
        {"Label16", "theta", {2040, 2400, 492, 252}},
        {"Label7", "x-axis", {480, 2640, 732, 252}},
        {"Text17", "0", {1080, 2640, 852, 264}},
        {"Text19", "90", {2040, 2640, 852, 264}},
        {"Label14", "y-axis", {480, 3000, 612, 252}},
        {"Text18", "90", {1080, 3000, 852, 264}},
        {"Text20", "90", {2040, 3000, 852, 264}},
        {"Command4", "Go!", {720, 3360, 492, 492}},
        {"Command8", "Go!", {1800, 3360, 492, 492}},
        {"Label17", "sigx", {480, 3960, 372, 252}},
        {"Text21", "", {1080, 3960, 852, 264}},
        {"Label18", "sigy", {480, 4320, 492, 252}},
        {"Text22", "", {1080, 4320, 852, 264}},
        {"Label19", "sigz", {480, 4680, 492, 252}},
        {"Text23", "", {1080, 4680, 852, 264}},
        {"Label20", "tauxy", {480, 5040, 492, 252}},
        {"Text24", "", {1080, 5040, 852, 264}},
        {"Label21", "tauyz", {480, 5400, 492, 252}},
        {"Text25", "", {1080, 5400, 852, 264}},
        {"Label22", "tauzx", {480, 5760, 492, 252}},
        {"Text26", "", {1080, 5760, 852, 264}},
        {"Label23", "Principal stresses in E-N plane", {2040, 3960, 1332, 612}},
        {"Label24", "s1", {2040, 4680, 492, 252}},
        {"Text27", "", {2640, 4680, 732, 264}},
        {"Label25", "s2", {2040, 5040, 492, 252}},
        {"Text28", "", {2640, 5040, 732, 264}},
        {"Label26", "alpha", {2040, 5400, 492, 252}},
        {"Text29", "", {2640, 5400, 732, 264}},
        {"Picture1", "", {3480, 1560, 3132, 3132}},
        {"Command3", "Copy image to clipboard", {5760, 480, 1092, 612}},
        {"Command5", "Clear plot", {6960, 480, 1092, 612}},
        {"Frame1", "", {3840, 4800, 1932, 1092}},
        {"Option1", "Write all", {0, 0, 1092, 252}},  // in Frame1
        {"Option2", "Omit stress values", {0, 240, 1932, 492}},
        {"Option3", "Omit all captions", {0, 720, 2412, 252}},
        {"Option4", "Write x and y", {3840, 6240, 1932, 1092}},
        {"Option5", "Write ENWS", {3840, 6360, 1932, 180}},
        {"Frame2", "", {3720, 6360, 1692, 732}},
        {"Text16", "", {6720, 1320, 1692, 3372}},
        {"Command2", "Close", {7320, 5520, 1092, 492}},
    };
    for (const auto& control : controls) {
        QTest::newRow(control.name) << QString(control.text) << control.twips;
    }
}

void Sig3MainWindowTest::designContents() {
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QWidget* window = OpenSig3();
    QCOMPARE(window->windowTitle(), QString("sig3"));
    // The row's data tag is the control's object name.
    QWidget* control = Find(window, QTest::currentDataTag());
    // Geometry is compared after converting the twips with the toolkit's own conversion, so the
    // check does not depend on the screen's resolution.
    QCOMPARE(control->geometry(),
             toolkit::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Text is compared only for labels, line fields and buttons. Picture1, the frames and the help
    // field are checked by geometry alone.
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* field = qobject_cast<QLineEdit*>(control)) QCOMPARE(field->text(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), text);
}

void Sig3MainWindowTest::twoGroupsOfOptions() {
    QWidget* window = OpenSig3();
    // Radio buttons that share a parent exclude each other. Option1 to Option3 in Frame1 form one
    // group, and Option4 and Option5 on the window form another.
    auto* frame1 = Find<QGroupBox>(window, "Frame1");
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        QCOMPARE(Find(window, name)->parentWidget(), frame1);
    }
    QCOMPARE(Find(window, "Option4")->parentWidget(), window);
    QCOMPARE(Find(window, "Option5")->parentWidget(), window);
    QVERIFY(Find<QRadioButton>(window, "Option1")->isChecked());
    QVERIFY(Find<QRadioButton>(window, "Option5")->isChecked());
    // A click in one group must leave the other group's choice alone, so each click is followed by
    // a check on both groups.
    Find<QRadioButton>(window, "Option4")->click();
    QVERIFY(!Find<QRadioButton>(window, "Option5")->isChecked());
    QVERIFY(Find<QRadioButton>(window, "Option1")->isChecked());
    Find<QRadioButton>(window, "Option3")->click();
    QVERIFY(!Find<QRadioButton>(window, "Option1")->isChecked());
    QVERIFY(Find<QRadioButton>(window, "Option4")->isChecked());
}

void Sig3MainWindowTest::helpRewrittenOnEveryPress() {
    QWidget* window = OpenSig3();
    // The stored help text uses CRLF line ends, so it is compared after turning them into LF, the
    // form the field returns.
    const QString help = QString::fromUtf8(stress::kSig3HelpText).replace("\r\n", "\n");
    QCOMPARE(Text(window, "Text16"),
             QString("phai is measured from E (x) to N (y).\n\n"
                     "theta is measured from V (upward or z) to horizontal (xy) plane.\n\n"
                     "Stereo projection on lower hemisphere is shown left.\n\n"
                     "Alpha is measured from E to N."));
    QCOMPARE(Text(window, "Text16"), help);
    // Overwriting the help and filling the fields first shows that reopening restores only the
    // help and leaves fields and plot as they were.
    Find<QPlainTextEdit>(window, "Text16")->setPlainText("notes");
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Click(window, "Command1");
    const QImage plot = Picture(window)->image();
    // Reopening through the launcher must return the same window, not a new one.
    QCOMPARE(OpenSig3(), window);
    QCOMPARE(Text(window, "Text16"), help);
    QCOMPARE(Text(window, "Text1"), QString("10"));
    QCOMPARE(Text(window, "Text7"), QString("10.79"));
    QCOMPARE(Picture(window)->image(), plot);
}

void Sig3MainWindowTest::principalStresses_data() {
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("general") << QStringList{"10", "5", "3", "2", "1", "0.5"}
                             << QStringList{"10.79", "20.05", "84.04",  "4.64", "112.70",
                                            "66.07", "2.57",  "276.96", "24.75"};
    QTest::newRow("compressive") << QStringList{"-10", "-20", "-30", "5", "-4", "3"}
                                 << QStringList{"-7.85", "21.32",  "86.54",  "-19.80", "289.69",
                                                "64.90", "-32.35", "118.65", "25.37"};
    QTest::newRow("all zero") << QStringList{"0", "0", "0", "0", "0", "0"}
                              << QStringList{"0.00", "90.00", "90.00", "0.00", "270.00",
                                             "0.00", "0.00",  "0.00",  "90.00"};
    // The texts " 3", "3.", ".0" and "0e0" show that a leading space, a trailing point, a leading
    // point and an exponent all read as numbers.
    QTest::newRow("fixed angle") << QStringList{" 3", "3.", "0", "1", ".0", "0e0"}
                                 << QStringList{"4.00",  "45.00", "90.00",  "2.00", "315.00",
                                                "90.00", "0.00",  "270.00", "0.00"};
}

void Sig3MainWindowTest::principalStresses() {
    QFETCH(QStringList, components);
    QFETCH(QStringList, results);
    QWidget* window = OpenSig3();
    TypeComponents(window, components);
    // Command1 is the Go! of the six components. Its results fill Text7 to Text15 as s1, s2 and
    // s3, each with value, phai and theta.
    Click(window, "Command1");
    QCOMPARE(toolkit::NoticeText(window), QString());
    QCOMPARE(Fields(window, 7, 15), results);
}

// Each row spoils one field read by the button. The notice names the field by its label, and
// "inf", "nan" and "1,5" are refused like letters.
void Sig3MainWindowTest::badInputChangesNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Go! empty sigE") << "Command1"
                                    << "Text1"
                                    << ""
                                    << "sigE is empty";
    QTest::newRow("Go! letters in tauNV") << "Command1"
                                          << "Text5"
                                          << "abc"
                                          << "tauNV: \"abc\" is not a number";
    QTest::newRow("Go! inf") << "Command1"
                             << "Text6"
                             << "inf"
                             << "tauVE: \"inf\" is not a number";
    QTest::newRow("to axes: x-axis theta") << "Command4"
                                           << "Text19"
                                           << "9o"
                                           << "x-axis theta: \"9o\" is not a number";
    QTest::newRow("to axes: sigV") << "Command4"
                                   << "Text3"
                                   << ""
                                   << "sigV is empty";
    QTest::newRow("from axes: tauxy") << "Command8"
                                      << "Text24"
                                      << ""
                                      << "tauxy is empty";
    QTest::newRow("from axes: y-axis phai") << "Command8"
                                            << "Text18"
                                            << "1,5"
                                            << "y-axis phai: \"1,5\" is not a number";
    QTest::newRow("from principal: s2") << "Command7"
                                        << "Text10"
                                        << ""
                                        << "s2 is empty";
    QTest::newRow("from principal: s1 theta") << "Command7"
                                              << "Text9"
                                              << "nan"
                                              << "s1 theta: \"nan\" is not a number";
}

void Sig3MainWindowTest::badInputChangesNothing() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    // 89 keeps the axes away from perpendicular, so Command4 opens Form2 here. The form is then
    // unloaded, so a later Form2 could only come from the refused press.
    Type(window, "Text18", "89");  // not perpendicular: the notice must not come either
    // Command1 and Command4 fill the principal table and the x-y-z and plane fields, so a refused
    // press can be seen to leave all of them.
    Click(window, "Command1");
    Click(window, "Command4");
    Registry().Unload("Form2");
    Flush();
    Type(window, qPrintable(field), text);
    const auto before = AllFields(window);
    const QImage plot = Picture(window)->image();
    const int beeps = toolkit::BeepCount();

    // The press must stop at the bad field: notice only, no field or plot changed, no
    // perpendicularity form and no beep.
    Click(window, qPrintable(button));
    QCOMPARE(toolkit::NoticeText(window), notice);
    QCOMPARE(FocusedAndSelected(window, qPrintable(field)), QString());
    QCOMPARE(Text(window, qPrintable(field)), text);
    QCOMPARE(AllFields(window), before);
    QCOMPARE(Picture(window)->image(), plot);
    QVERIFY(!Registry().Find("Form2"));
    QCOMPARE(toolkit::BeepCount(), beeps);
}

void Sig3MainWindowTest::valuesBeyondRangeGiveANotice() {
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Click(window, "Command1");
    const QImage plot = Picture(window)->image();
    // With the values 1e31, 2e31 and 3e31, every principal value is 1E+30 or more. The earlier
    // results and plot must stay untouched.
    TypeComponents(window, {"1e31", "2e31", "3e31", "0", "0", "0"});
    const auto before = AllFields(window);
    Click(window, "Command1");
    QVERIFY2(toolkit::NoticeText(window).contains("1E+30 or more"),
             qPrintable(toolkit::NoticeText(window)));
    QCOMPARE(AllFields(window), before);
    QCOMPARE(Picture(window)->image(), plot);

    // Overflow inside the computation: a message, never inf or nan in a field.
    TypeComponents(window, {"1.7e308", "1.7e308", "0", "1.7e308", "0", "0"});
    const auto typed = AllFields(window);
    Click(window, "Command1");
    QCOMPARE(toolkit::NoticeText(window),
             QString("The results are too large to show: use smaller stresses."));
    QCOMPARE(AllFields(window), typed);
    QCOMPARE(Picture(window)->image(), plot);
    // The same overflowing components refused by Command4. Text21 was never filled in this test,
    // so its empty text shows that nothing was written.
    Click(window, "Command4");
    QCOMPARE(toolkit::NoticeText(window),
             QString("The results are too large to show: use smaller stresses."));
    QCOMPARE(Text(window, "Text21"), QString());
}

void Sig3MainWindowTest::transformOutAndBack() {
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    // The initial axes copy the components.
    Click(window, "Command4");
    QCOMPARE(Fields(window, 21, 26),
             (QStringList{"10.00", "5.00", "3.00", "2.00", "1.00", "0.50"}));
    QVERIFY(!Registry().Find("Form2"));

    // Text17 is the x-axis phai and Text18 the y-axis phai, giving axes at 30 and 120 degrees, 90
    // apart.
    Type(window, "Text17", "30");
    Type(window, "Text18", "120");
    Click(window, "Command4");
    QCOMPARE(Fields(window, 21, 29), (QStringList{"10.48", "4.52", "3.00", "-1.17", "0.62", "0.93",
                                                  "10.70", "4.30", "19.33"}));
    // The components are emptied, so Command8 can be seen writing them back from the x-y-z fields.
    for (int i = 1; i <= 6; ++i) Type(window, qPrintable(QString("Text%1").arg(i)), "");
    Click(window, "Command8");
    QCOMPARE(Fields(window, 1, 6), (QStringList{"10.00", "5.00", "3.00", "2.00", "1.00", "0.50"}));
    QCOMPARE(Fields(window, 27, 29), (QStringList{"10.70", "4.30", "19.28"}));
    QVERIFY(!Registry().Find("Form2"));
    // Command8 does not compute principal stresses, so the table stays empty.
    QCOMPARE(Fields(window, 7, 15), QStringList(9, QString()));
}

void Sig3MainWindowTest::perpendicularNotice_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("yPhai");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("beeps");
    // The beeps column shows that only the from-axes button beeps with the notice.
    QTest::newRow("to axes, 89.4") << "Command4"
                                   << "89.4" << true << 0;
    QTest::newRow("to axes, 89.5") << "Command4"
                                   << "89.5" << false << 0;
    QTest::newRow("from axes, 89.4") << "Command8"
                                     << "89.4" << true << 1;
    QTest::newRow("from axes, 89.5") << "Command8"
                                     << "89.5" << false << 0;
}

void Sig3MainWindowTest::perpendicularNotice() {
    QFETCH(QString, button);
    QFETCH(QString, yPhai);
    QFETCH(bool, shown);
    QFETCH(int, beeps);
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    // The x-y-z fields are filled with "1", so that Command8 has input to read.
    for (int i = 21; i <= 26; ++i) Type(window, qPrintable(QString("Text%1").arg(i)), "1");
    Type(window, "Text18", yPhai);
    const int before = toolkit::BeepCount();
    Click(window, qPrintable(button));
    QCOMPARE(toolkit::BeepCount() - before, beeps);
    QWidget* notice = Registry().Find("Form2");
    // 89.4 gives |x · y| ≈ 0.0105, above the limit, and 89.5 gives about 0.0087, below it.
    QCOMPARE(notice != nullptr && notice->isVisible(), shown);
    // The handler goes on: the results are written either way.
    QCOMPARE(Text(window, "Text27").isEmpty(), false);
    if (!shown) return;
    // The notice must be modeless, so the main window keeps working while it is open.
    QVERIFY(!notice->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Find<QLabel>(notice, "form2")->text(),
             QString("x- and y-axesshould be perpendicular with each other!"));
    // A second press brings the same notice forward; the window stays usable.
    Click(window, qPrintable(button));
    // A second press reuses the same form instance, beeping again on the from-axes path.
    QCOMPARE(Registry().Find("Form2"), notice);
    QCOMPARE(toolkit::BeepCount() - before, 2 * beeps);
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text7").isEmpty(), false);
}

// Command7 rebuilds the components from the principal table. Text14 and Text15, the s3 direction,
// are deliberately spoiled because the handler reads only s3's value.
void Sig3MainWindowTest::componentsFromPrincipalTable() {
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Click(window, "Command1");
    const QImage plot = Picture(window)->image();
    TypeComponents(window, {"", "", "", "", "", ""});
    Type(window, "Text14", "not read");
    Type(window, "Text15", "");
    // The axes are not read by Command7, so 45 degrees raises no notice.
    Type(window, "Text18", "45");  // no perpendicularity test
    Click(window, "Command7");
    QCOMPARE(toolkit::NoticeText(window), QString());
    QCOMPARE(Fields(window, 1, 6), (QStringList{"10.00", "5.00", "3.00", "2.00", "1.00", "0.50"}));
    // Command7 does not touch the x-y-z or plane fields, nor the plot.
    QCOMPARE(Fields(window, 21, 29), QStringList(9, QString()));
    QCOMPARE(Picture(window)->image(), plot);
    QVERIFY(!Registry().Find("Form2"));
}

// Each group of fields has its own "Go!": the components, the principal table, the axes and
// the x-y-z components. Enter in any field of a group presses that one only; the E-N plane
// results press none.
void Sig3MainWindowTest::enterPressesTheGoOfItsGroup() {
    const struct {
        const char* button;
        std::vector<int> fields;
    } groups[] = {{"Command1", {1, 2, 3, 4, 5, 6}},
                  {"Command7", {7, 8, 9, 10, 11, 12, 13, 14, 15}},
                  {"Command4", {17, 18, 19, 20}},
                  {"Command8", {21, 22, 23, 24, 25, 26}},
                  {"", {27, 28, 29}}};
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    // Each spy sits in a unique_ptr because QSignalSpy, a QObject, cannot be copied into the map.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const char* button : {"Command1", "Command7", "Command4", "Command8"}) {
        spies[button] =
            std::make_unique<QSignalSpy>(Find<QPushButton>(window, button), &QPushButton::clicked);
    }
    for (const auto& group : groups) {
        for (int number : group.fields) {
            const QByteArray field = QString("Text%1").arg(number).toLatin1();
            // The spies are reset before each key press, so a count of one belongs to this field
            // alone.
            for (auto& [button, spy] : spies) spy->clear();
            QTest::keyClick(Find<QLineEdit>(window, field.constData()), Qt::Key_Return);
            // For the plane group the button is "", which matches no spy, so every count must be
            // zero.
            for (auto& [button, spy] : spies) {
                QVERIFY2(spy->count() == (button == group.button ? 1 : 0),
                         qPrintable(field + " pressed " + button + " " +
                                    QString::number(spy->count()) + " times"));
            }
        }
    }
    // The presses did their work: the table, and the x-y-z components.
    QCOMPARE(Text(window, "Text7"), QString("10.79"));
    QCOMPARE(Fields(window, 21, 23), (QStringList{"10.00", "5.00", "3.00"}));
    QCOMPARE(toolkit::NoticeText(window), QString());
}

void Sig3MainWindowTest::clearStressValuesKeepsAxesHelpAndPlot() {
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Type(window, "Text17", "30");
    Type(window, "Text18", "120");
    Click(window, "Command1");
    Click(window, "Command4");
    const QImage plot = Picture(window)->image();
    // Command6 empties the components, the table, the x-y-z components and the plane results. It
    // keeps the axes, the help text and the plot.
    Click(window, "Command6");
    for (int i :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29}) {
        QCOMPARE(Text(window, qPrintable(QString("Text%1").arg(i))), QString());
    }
    QCOMPARE(Fields(window, 17, 20), (QStringList{"30", "120", "90", "90"}));
    QCOMPARE(Text(window, "Text16"),
             QString::fromUtf8(stress::kSig3HelpText).replace("\r\n", "\n"));
    QCOMPARE(Picture(window)->image(), plot);
}

void Sig3MainWindowTest::closeDiscardsTheWindow() {
    QWidget* window = OpenSig3();
    const QImage empty = Picture(window)->image();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Type(window, "Text17", "30");
    Click(window, "Command1");
    QVERIFY(Picture(window)->image() != empty);
    // Command2 closes the window, and Flush lets its deferred deletion run before the registry is
    // checked.
    Click(window, "Command2");
    Flush();
    QVERIFY(!Registry().Find("sig3main"));
    QWidget* fresh = OpenSig3();
    QCOMPARE(Text(fresh, "Text1"), QString());
    QCOMPARE(Text(fresh, "Text7"), QString());
    // The fresh window starts from its design defaults, so the typed 30 is gone.
    QCOMPARE(Text(fresh, "Text17"), QString("0"));
    QCOMPARE(Picture(fresh)->image(), empty);
}

void Sig3MainWindowTest::eastAxisOnTheWestSide() {
    QWidget* window = OpenSig3();
    toolkit::PictureBox* picture = Picture(window);
    TypeComponents(window, {"10", "0", "0", "0", "0", "0"});
    Click(window, "Command1");
    // s1 lies along E, so phai is 0 and theta is 90.
    QCOMPARE(Text(window, "Text8"), QString("0.00"));
    // The s1 circle of an axis along E lies at (-200, 0), on the W side, not at (200, 0).
    QCOMPARE(DiagonalRingPoints(picture, -200, 0), 4);
    QCOMPARE(DiagonalRingPoints(picture, 200, 0), 0);
    // The s3 square of the N axis lies at (0, 200), on the S side: its sides at x = -15 and 15.
    QCOMPARE(PointsDrawn(picture, {{-15, 208}, {15, 208}}), 2);
    QCOMPARE(PointsDrawn(picture, {{-15, -208}, {15, -208}}), 0);
}

void Sig3MainWindowTest::verticalAxisAtTheCentre() {
    QWidget* window = OpenSig3();
    toolkit::PictureBox* picture = Picture(window);
    // Drawn at the screen's device pixel ratio, so that lines and texts stay crisp.
    QCOMPARE(picture->image().devicePixelRatio(), qApp->devicePixelRatio());
    // The empty plot has no dark pixels at the diagonal points. A later ring there can therefore
    // only be the s1 marker.
    QCOMPARE(DiagonalRingPoints(picture, 0, 0), 0);
    TypeComponents(window, {"0", "0", "10", "0", "0", "0"});
    Click(window, "Command1");
    // A sigV-only input gives an s1 with a theta of 0, which projects to the centre.
    QCOMPARE(Text(window, "Text9"), QString("0.00"));
    QCOMPARE(DiagonalRingPoints(picture, 0, 0), 4);
}

void Sig3MainWindowTest::pressesAccumulateUntilClearPlot() {
    QWidget* window = OpenSig3();
    toolkit::PictureBox* picture = Picture(window);
    const QImage fresh = picture->image();
    TypeComponents(window, {"10", "0", "0", "0", "0", "0"});
    Click(window, "Command1");
    QCOMPARE(DiagonalRingPoints(picture, -200, 0), 4);
    QCOMPARE(RadialRingPoints45(picture), 0);
    // s1 of the second press lies along phai 45, drawn at (-141.42, 141.42).
    TypeComponents(window, {"3", "3", "0", "1", "0", "0"});
    Click(window, "Command1");
    // The first press's marker is still drawn, because each press adds to the picture.
    QCOMPARE(DiagonalRingPoints(picture, -200, 0), 4);
    QCOMPARE(RadialRingPoints45(picture), 2);

    // Command5 wipes the picture back to the image of a new window and leaves the fields alone.
    Click(window, "Command5");
    QCOMPARE(picture->image(), fresh);
    QCOMPARE(Text(window, "Text7"), QString("4.00"));  // the fields are not touched
    QCOMPARE(DarkPixels(picture, -300, -300, 300, 300), 0);
    // The next press draws a whole plot again: net, axes and letters too.
    Click(window, "Command1");
    // (0, −200) is the top of the net circle, which is drawn again with the markers.
    QVERIFY(DarkNear(picture, 0, -200));
    // Only the second press's components remain, so the E marker from the first press is gone.
    QCOMPARE(DiagonalRingPoints(picture, -200, 0), 0);
    QCOMPARE(RadialRingPoints45(picture), 2);
}

void Sig3MainWindowTest::optionsChooseLettersAndCaptions() {
    // s1 vertical at the centre, s2 and s3 on the net at phai 45 and 315: the name and value
    // of s1 and the four letters lie in clear places.
    auto nameBox = [](toolkit::PictureBox* picture) {
        return DarkPixels(picture, -20 + 2, 20 + 4, -20 + 16, 20 + 30);  // left of the N-S axis
    };
    auto valueBox = [](toolkit::PictureBox* picture) {
        return DarkPixels(picture, 60 + 2, 20 + 4, 60 + 25, 20 + 30);
    };
    auto letterBox = [](toolkit::PictureBox* picture, float x, float y) {
        return DarkPixels(picture, x, y, x + 25, y + 30);
    };
    const struct {
        const char* captions;
        const char* letters;
        bool names, values, compass;
    } cases[] = {
        {"Option1", "Option5", true, true, true},
        {"Option2", "Option5", true, false, true},
        {"Option3", "Option5", false, false, true},
        {"Option1", "Option4", true, true, false},
    };
    for (const auto& c : cases) {
        QWidget* window = OpenSig3();
        toolkit::PictureBox* picture = Picture(window);
        Find<QRadioButton>(window, c.captions)->click();
        Find<QRadioButton>(window, c.letters)->click();
        // The E-N block [[1, 0.5], [0.5, 1]] gives 1.5 at 45 degrees and 0.5 at 315, both
        // horizontal, while sigV = 3 gives the vertical s1.
        TypeComponents(window, {"1", "1", "3", "0.5", "0", "0"});
        Click(window, "Command1");
        QCOMPARE(Fields(window, 7, 9), (QStringList{"3.00", "270.00", "0.00"}));
        const QByteArray row = QByteArray(c.captions) + " " + c.letters;
        QVERIFY2((nameBox(picture) > 0) == c.names, row);
        QVERIFY2((valueBox(picture) > 0) == c.values, row);
        QVERIFY2(letterBox(picture, -10, -280) > 0, row);                 // N or y
        QVERIFY2(letterBox(picture, 270, -10) > 0, row);                  // E or x
        QVERIFY2((letterBox(picture, -5, 240) > 0) == c.compass, row);    // S
        QVERIFY2((letterBox(picture, -270, -10) > 0) == c.compass, row);  // W
        // Closing everything makes the next OpenSig3 build a new window with the default options.
        CloseAll();
    }
}

void Sig3MainWindowTest::copyPutsThePersistentImage() {
    QWidget* window = OpenSig3();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Putting text on the clipboard first clears any earlier image, so a null image means the
    // platform kept none.
    clipboard->setText("something else");
    Click(window, "Command3");
    QImage copied = clipboard->image();
    if (copied.isNull()) QSKIP("this platform keeps no image on the clipboard");
    // Both images are converted to RGB32, since the clipboard may return another pixel format.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             Picture(window)->image().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(DarkPixels(Picture(window), -300, -300, 300, 300), 0);  // white when empty

    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Click(window, "Command1");
    Click(window, "Command3");
    copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), Picture(window)->image().size());
    QCOMPARE(copied, Picture(window)->image().convertToFormat(QImage::Format_RGB32));
}

// "Save picture…" draws the kept plots afresh, larger and with a legend under the net; the
// window's picture and its copy stay as they are.
void Sig3MainWindowTest::savedPictureIsLargerWithALegend() {
    QWidget* window = OpenSig3();
    TypeComponents(window, {"10", "5", "3", "2", "1", "0.5"});
    Click(window, "Command1");
    const QImage shown = Picture(window)->image();
    QTemporaryDir folder;
    const QString png = folder.filePath("stereo.png");
    // The save dialog is answered with the temporary path. Resetting the answer afterwards keeps
    // it from reaching other tests.
    toolkit::SetSaveTestAnswer([&](const QString&) { return toolkit::SaveAnswer{png, 1}; });
    Picture(window)->Save();
    toolkit::SetSaveTestAnswer({});
    const QImage saved(png);
    // 6000 × 6900 twips at 96 dpi; the net's circle, 1893 twips in radius about a centre 2839
    // twips from the left, is some 126 pixels in radius against 66 in the window.
    QCOMPARE(saved.size(), QSize(400, 460));
    QCOMPARE(Picture(window)->image(), shown);
    const auto dark = [&](int x, int y) { return qGray(saved.pixel(x, y)) < 128; };
    const int centreX = 189, centreY = 189;  // 2839 twips ÷ 15, both ways
    int darkOnRing = 0;
    // Scanning ±2 pixels around the ring's east point allows for rounding in the radius.
    for (int dx = -2; dx <= 2; ++dx) darkOnRing += dark(centreX + 126 + dx, centreY);
    QVERIFY(darkOnRing > 0);
    // The legend's ink lies below the net's square (400 pixels down).
    int legendInk = 0;
    // Starting two pixels below the net's 400-pixel square keeps its edge out of the legend count.
    for (int y = 402; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) legendInk += dark(x, y);
    }
    QVERIFY(legendInk > 50);
}

// QTEST_MAIN creates the application the widgets need and runs each private slot in declaration
// order, each _data slot feeding its namesake.
QTEST_MAIN(Sig3MainWindowTest)
#include "sig3main_window_test.moc"
