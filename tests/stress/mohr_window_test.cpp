// The Mohr windows opened from sig2 and sig3main, the invariants, trend and plunge and net
// choices of sig3main: driven through the launcher, read back from their fields and pictures.

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "stress/invariants.h"
#include "stress/mohr_circle.h"
#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"

using namespace testing_support;

namespace {

toolkit::PictureBox* Picture(QWidget* window, const char* name) {
    return Find<toolkit::PictureBox>(window, name);
}

QWidget* OpenSig3() { return OpenFromLauncher("Command5", "sig3main"); }

void TypeComponents(QWidget* window, const QStringList& values) {
    for (int i = 0; i < 6; ++i) Type(window, qPrintable(QString("Text%1").arg(i + 1)), values[i]);
}

int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// Every named control lies whole inside its window.
void ExpectControlsInside(QWidget* window) {
    for (const QWidget* control :
         window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || control->objectName().isEmpty()) continue;
        QVERIFY2(window->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

}  // namespace

class MohrWindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void sig2OpensTheCircleAndGoRedrawsIt();
    void sig2MohrNeedsNumbers();
    void sig2MohrSavesItsPicture();
    void sig3CirclesWithACoulombLine();
    void sig3LineFieldsAreChecked();
    void escapeClosesTheMohrWindows();
    void invariantsShownAndCleared();
    void netChoicesChangeThePlot();
    void hydrostaticStateHasNoLodeAngle();
    void trendAndPlungeFollowTheCheck();
};

void MohrWindowTest::sig2OpensTheCircleAndGoRedrawsIt() {
    QWidget* sig2 = OpenFromLauncher("Command3", "sig2");
    Type(sig2, "Text1", "10");
    Type(sig2, "Text2", "20");
    Type(sig2, "Text3", "5");
    QVERIFY(!Registry().Find("sig2Mohr"));
    Click(sig2, "Command1");
    QVERIFY(!Registry().Find("sig2Mohr"));  // Go! opens nothing
    Click(sig2, "mohrButton");
    QWidget* mohr = Registry().Find("sig2Mohr");
    QVERIFY(mohr && mohr->isVisible());
    ExpectControlsInside(mohr);
    ExpectControlsInside(sig2);
    const QImage first = Picture(mohr, "mohrPicture")->image();
    picture::Drawing ground;
    ground.widthTwips = Picture(mohr, "mohrPicture")->drawing().widthTwips;
    ground.heightTwips = Picture(mohr, "mohrPicture")->drawing().heightTwips;
    const QImage blank = toolkit::PictureBox(ground).image();
    QVERIFY(Differing(first, blank) > 1000);

    // Each Go! draws the circle of its own press: with Alpha typed, the turned point too.
    Type(sig2, "Text7", "30");
    Click(sig2, "Command3");
    const QImage turned = Picture(mohr, "mohrPicture")->image();
    QVERIFY(Differing(turned, first) > 0);
    Type(sig2, "Text7", "");
    Click(sig2, "Command1");
    QCOMPARE(Picture(mohr, "mohrPicture")->image(), first);
    QCOMPARE(Text(sig2, "Text4"), QString("22.07"));
}

void MohrWindowTest::sig2MohrNeedsNumbers() {
    QWidget* sig2 = OpenFromLauncher("Command3", "sig2");
    Type(sig2, "Text1", "10");
    Type(sig2, "Text2", "");
    Type(sig2, "Text3", "5");
    Click(sig2, "mohrButton");
    QCOMPARE(toolkit::NoticeText(sig2), QString("sigy is empty"));
    QVERIFY(!Registry().Find("sig2Mohr"));
}

void MohrWindowTest::sig2MohrSavesItsPicture() {
    QTemporaryDir folder;
    QString suggested;
    toolkit::SetSaveTestAnswer([&](const QString& path) {
        suggested = path;
        return toolkit::SaveAnswer{folder.filePath("circle.svg"), 1};
    });
    QWidget* sig2 = OpenFromLauncher("Command3", "sig2");
    Type(sig2, "Text1", "30");
    Type(sig2, "Text2", "10");
    Type(sig2, "Text3", "10");
    Click(sig2, "mohrButton");
    QWidget* mohr = Registry().Find("sig2Mohr");
    Click(mohr, "savePictureButton");
    QVERIFY2(suggested.endsWith("mohr.png"), qPrintable(suggested));
    QFile file(folder.filePath("circle.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("pole"));
}

void MohrWindowTest::sig3CirclesWithACoulombLine() {
    QWidget* sig3 = OpenSig3();
    TypeComponents(sig3, {"300", "150", "100", "0", "0", "0"});
    Click(sig3, "mohrButton");
    QWidget* mohr = Registry().Find("sig3Mohr");
    QVERIFY(mohr && mohr->isVisible());
    ExpectControlsInside(mohr);
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString());
    const QImage circles = Picture(mohr, "mohrPicture")->image();

    // (20 cos 30° + 200 sin 30°) / 100, by hand 1.17321.
    Type(mohr, "cohesionField", "20");
    Type(mohr, "frictionAngleField", "30");
    // Enter in either field draws the line.
    QTest::keyClick(Find<QLineEdit>(mohr, "frictionAngleField"), Qt::Key_Return);
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString("1.17321"));
    const QImage withLine = Picture(mohr, "mohrPicture")->image();
    QVERIFY(Differing(withLine, circles) > 0);

    // Go! of sig3main redraws the open window with the line kept: σ1 = 400 now, p = 250,
    // q = 150, FS = (17.3205 + 125) / 150 = 0.948803.
    Type(sig3, "Text1", "400");
    Click(sig3, "Command1");
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString("0.948803"));

    // A state beyond the tension apex (at σ = −34.64 for c = 20, φ = 30°): p = −100, q = 50,
    // FS = (17.3205 − 50) / 50 = −0.65359. The notice and the field's tooltip say what the sign
    // means; a state short of the apex takes the note away again.
    TypeComponents(sig3, {"-50", "-100", "-150", "0", "0", "0"});
    Click(sig3, "Command1");
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString("-0.65359"));
    QCOMPARE(toolkit::NoticeText(mohr), QString(stress::kBeyondTensionApex));
    QVERIFY(Find<QLineEdit>(mohr, "factorOfSafetyField")
                ->toolTip()
                .contains(stress::kBeyondTensionApex));
    TypeComponents(sig3, {"300", "150", "100", "0", "0", "0"});
    Click(sig3, "Command1");
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString("1.17321"));
    QVERIFY(!Find<QLineEdit>(mohr, "factorOfSafetyField")
                 ->toolTip()
                 .contains(stress::kBeyondTensionApex));

    // Both fields empty take the line away.
    Type(mohr, "cohesionField", "");
    Type(mohr, "frictionAngleField", " ");
    Click(mohr, "drawLineButton");
    QCOMPARE(Text(mohr, "factorOfSafetyField"), QString());
}

void MohrWindowTest::sig3LineFieldsAreChecked() {
    QWidget* sig3 = OpenSig3();
    TypeComponents(sig3, {"300", "150", "100", "0", "0", "0"});
    Click(sig3, "mohrButton");
    QWidget* mohr = Registry().Find("sig3Mohr");
    Type(mohr, "cohesionField", "20");
    Type(mohr, "frictionAngleField", "30");
    Click(mohr, "drawLineButton");
    const QImage before = Picture(mohr, "mohrPicture")->image();
    const struct {
        const char* cohesion;
        const char* angle;
        const char* notice;
        const char* faulty;
    } cases[] = {
        {"20", "", "Friction angle is empty", "frictionAngleField"},
        {"abc", "30", "Cohesion: \"abc\" is not a number", "cohesionField"},
        {"20", "90", "Friction angle: the angle must lie between -90 and 90 degrees",
         "frictionAngleField"},
    };
    for (const auto& c : cases) {
        Type(mohr, "cohesionField", c.cohesion);
        Type(mohr, "frictionAngleField", c.angle);
        Click(mohr, "drawLineButton");
        QCOMPARE(toolkit::NoticeText(mohr), QString(c.notice));
        QCOMPARE(FocusedAndSelected(mohr, c.faulty), QString());
        QCOMPARE(Text(mohr, "factorOfSafetyField"), QString("1.17321"));
        QCOMPARE(Picture(mohr, "mohrPicture")->image(), before);
    }
}

void MohrWindowTest::escapeClosesTheMohrWindows() {
    QWidget* sig2 = OpenFromLauncher("Command3", "sig2");
    for (const char* input : {"Text1", "Text2", "Text3"}) Type(sig2, input, "10");
    Click(sig2, "mohrButton");
    QWidget* sig3 = OpenSig3();
    TypeComponents(sig3, {"300", "150", "100", "0", "0", "0"});
    Click(sig3, "mohrButton");
    for (const char* kind : {"sig2Mohr", "sig3Mohr"}) {
        QWidget* mohr = Registry().Find(kind);
        QVERIFY(mohr);
        QVERIFY(PressEscape(mohr));
        QVERIFY2(!Registry().Find(kind), kind);
    }
    // The tool windows stay.
    QVERIFY(Registry().Find("sig2") && Registry().Find("sig3main"));
}

void MohrWindowTest::invariantsShownAndCleared() {
    QWidget* sig3 = OpenSig3();
    ExpectControlsInside(sig3);
    // Triaxial compression 30, 10, 10 turned 45° about V; the values by hand in
    // invariants_test.cpp.
    TypeComponents(sig3, {"20", "20", "10", "10", "0", "0"});
    Click(sig3, "Command1");
    const char* fields[] = {"i1Field", "i2Field", "i3Field",     "pField",      "j2Field",
                            "j3Field", "qField",  "tauOctField", "tauMaxField", "lodeAngleField"};
    const QStringList expected = {"50",      "700", "3000",    "16.6667", "133.333",
                                  "592.593", "20",  "9.42809", "10",      "-30"};
    for (int k = 0; k < 10; ++k) QCOMPARE(Text(sig3, fields[k]), expected[k]);
    Click(sig3, "Command6");
    for (const char* field : fields) QCOMPARE(Text(sig3, field), QString());
}

// 5, 5, 5 has no deviator: the Lode angle shows "-" and its tooltip says why; the next
// state with one shows its angle and the tooltip is the field's explanation again.
void MohrWindowTest::hydrostaticStateHasNoLodeAngle() {
    QWidget* sig3 = OpenSig3();
    QLineEdit* lode = Find<QLineEdit>(sig3, "lodeAngleField");
    const QString explanation = lode->toolTip();
    TypeComponents(sig3, {"5", "5", "5", "0", "0", "0"});
    Click(sig3, "Command1");
    QCOMPARE(lode->text(), QString("-"));
    QVERIFY2(lode->toolTip().contains(stress::kLodeAngleOfHydrostaticState),
             qPrintable(lode->toolTip()));
    QCOMPARE(Text(sig3, "qField"), QString("0"));
    TypeComponents(sig3, {"20", "20", "10", "10", "0", "0"});
    Click(sig3, "Command1");
    QCOMPARE(lode->text(), QString("-30"));
    QCOMPARE(lode->toolTip(), explanation);
}

// The check shows the trend and plunge of the principal stresses on screen: those of the
// worked state 10, 5, 3, 2, 1, 0.5 follow from its phai and theta by hand (trend_plunge_test).
void MohrWindowTest::trendAndPlungeFollowTheCheck() {
    QWidget* sig3 = OpenSig3();
    auto* check = Find<QCheckBox>(sig3, "geologicalCheck");
    QVERIFY(!check->isChecked());
    const char* fields[] = {"s1TrendField",  "s1PlungeField", "s2TrendField",
                            "s2PlungeField", "s3TrendField",  "s3PlungeField"};
    const QStringList worked = {"249.95", "5.96", "157.30", "23.93", "353.04", "65.25"};
    const auto shown = [&] {
        QStringList texts;
        for (const char* field : fields) texts << Text(sig3, field);
        return texts;
    };
    const QStringList empty(6, QString());
    TypeComponents(sig3, {"10", "5", "3", "2", "1", "0.5"});
    Click(sig3, "Command1");
    QCOMPARE(shown(), empty);
    check->click();
    QCOMPARE(shown(), worked);
    // Only sigV = 10: s1 vertical, s2 along N, s3 along E.
    TypeComponents(sig3, {"0", "0", "10", "0", "0", "0"});
    Click(sig3, "Command1");
    QCOMPARE(shown(), (QStringList{"0.00", "90.00", "0.00", "0.00", "90.00", "0.00"}));
    check->click();
    QCOMPARE(shown(), empty);
    // Cleared with the principal stresses, and not brought back by the check.
    check->click();
    Click(sig3, "Command6");
    QCOMPARE(shown(), empty);
    check->click();
    check->click();
    QCOMPARE(shown(), empty);
}

void MohrWindowTest::netChoicesChangeThePlot() {
    // The same state on the nets the options choose: equal-angle with nothing else is the
    // plot of old; each choice changes it.
    const auto plot = [](const char* option, const char* check) {
        QWidget* sig3 = OpenSig3();
        if (option) Find<QRadioButton>(sig3, option)->click();
        if (check) Find<QCheckBox>(sig3, check)->click();
        TypeComponents(sig3, {"10", "5", "3", "2", "1", "0.5"});
        Click(sig3, "Command1");
        const QImage image = Picture(sig3, "Picture1")->image();
        CloseAll();
        return image;
    };
    QWidget* sig3 = OpenSig3();
    QVERIFY(Find<QRadioButton>(sig3, "equalAngleOption")->isChecked());
    QVERIFY(!Find<QCheckBox>(sig3, "gridCheck")->isChecked());
    QVERIFY(!Find<QCheckBox>(sig3, "planesCheck")->isChecked());
    CloseAll();
    const QImage plain = plot(nullptr, nullptr);
    QCOMPARE(plot("equalAngleOption", nullptr), plain);
    QVERIFY(Differing(plot("equalAreaOption", nullptr), plain) > 0);
    QVERIFY(Differing(plot(nullptr, "gridCheck"), plain) > 500);
    QVERIFY(Differing(plot(nullptr, "planesCheck"), plain) > 100);
}

QTEST_MAIN(MohrWindowTest)
#include "mohr_window_test.moc"
