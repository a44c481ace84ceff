// The toolkit layer: twips to pixels, the picture area, the file-dialog seam and the window
// registry.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/window_registry.h"

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheLogicalDpi();
    void designFileMakesEveryKindOfControl();
    void pictureSurvivesHideAndShow();
    void dialogFilterAndTestAnswer();
    // Each private slot runs as one Qt Test function. The slot ending in _data runs first and
    // supplies rows to the function of the same name, which then runs once per row.
    void dialogStartsInTheToolsLastFolder();
    void fieldReaderKeepsTheFirstFailure();
    void failureFocusesAndSelectsTheFaultyField_data();
    void failureFocusesAndSelectsTheFaultyField();
    void failureWithoutMessageFieldGoesToTheNotice();
    void registryKeepsOneWindowPerKind();
};

void ToolkitTest::twipsFollowTheLogicalDpi() {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(toolkit::PixelsPerTwip(), dpi / 1440.0);
    // PixelsPerTwip is the logical dpi over 1440, since a twip is 1/1440 inch. The exact pixels
    // are checked only at 96 dpi, where 15 twips make a pixel: 1092 twips give 72.8 and 372 give
    // 24.8, which the expected rectangle holds as 73 and 25.
    if (dpi == 96.0) {
        QCOMPARE(toolkit::TwipsToPixels(1440), 96);
        QCOMPARE(toolkit::TwipsRect(120, 120, 1092, 372), QRect(8, 8, 73, 25));
    }
}

namespace {
class EveryKindForm : public toolkit::DesignForm {
public:
    // Builds the form from the JSON fixture, found relative to the working folder, then finishes
    // it so that its Tab order, client size and scroll bars are set up as in a real window.
    EveryKindForm() : DesignForm(QStringLiteral("data/every_kind_design.json")) { FinishDesign(); }

    // Lets the test look up controls through the form's Named lookup, by design name.
    template <class Control>
    Control* Find(const char* name) const {
        return Named<Control>(QString::fromLatin1(name));
    }
};
}  // namespace

void ToolkitTest::designFileMakesEveryKindOfControl() {
    EveryKindForm form;
    QCOMPARE(form.objectName(), QStringLiteral("everyKind"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Every kind"));
    QCOMPARE(form.Find<QLabel>("Label1")->text(), QStringLiteral("sigx"));
    auto* text1 = form.Find<QLineEdit>("Text1");
    QCOMPARE(text1->text(), QStringLiteral("30"));
    QCOMPARE(text1->geometry(), toolkit::TwipsRect(1320, 120, 732, 264));
    QCOMPARE(text1->toolTip(), QStringLiteral("sigx: normal stress, MPa"));
    // An "explain" key in the design sets the tooltip and the explanation property to the same
    // text.
    QCOMPARE(text1->property("explanation").toString(), text1->toolTip());
    QVERIFY(!text1->isReadOnly());
    QVERIFY(form.Find<QLineEdit>("Text2")->isReadOnly());
    QCOMPARE(form.Find<QLineEdit>("Text2")->placeholderText(), QStringLiteral("σci ÷ 4"));
    // The box itself holds lines split by LF, and TextBoxText hands them back joined by CR LF.
    QCOMPARE(toolkit::TextBoxText(form.Find<QPlainTextEdit>("Text3")),
             QStringLiteral("first\r\nsecond"));
    QVERIFY(!form.Find<QPushButton>("Command1")->isEnabled());
    // Options and checks sit in their frames, placed from the frame's corner.
    auto* frame1 = form.Find<QGroupBox>("Frame1");
    QCOMPARE(frame1->title(), QStringLiteral("Scaling"));
    QVERIFY(!frame1->isFlat());
    auto* autoscale = form.Find<QRadioButton>("Option1");
    QCOMPARE(autoscale->parentWidget(), frame1);
    QCOMPARE(autoscale->geometry(), toolkit::TwipsRect(120, 240, 1692, 252));
    QVERIFY(autoscale->isChecked());
    QVERIFY(!form.Find<QRadioButton>("Option2")->isChecked());
    auto* frame2 = form.Find<QGroupBox>("Frame2");
    QVERIFY(frame2->isFlat());
    auto* grid = form.Find<QCheckBox>("Check1");
    QCOMPARE(grid->parentWidget(), frame2);
    QCOMPARE(grid->text(), QStringLiteral("10° grid"));
    QVERIFY(grid->isChecked());
    // A list keeps its designed text until a choice is made.
    auto* combo = form.Find<QComboBox>("Combo1");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("sy"));
    // Index -1 with the designed text "12" still showing: the edit text is put back after the
    // items are added.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QStringLiteral("12"));
    // The design's line is drawn by the form itself, in the window's text colour.
    const QImage image = form.grab().toImage();
    // A one-twip rectangle converts a point in twips on the design's line exactly as paintEvent
    // converts the line's ends.
    const QPoint onLine = toolkit::TwipsRect(3300, 3000, 1, 1).topLeft();
    QCOMPARE(image.pixelColor(onLine), form.palette().color(QPalette::WindowText));
}

void ToolkitTest::pictureSurvivesHideAndShow() {
    QWidget window;
    picture::Drawing frame;
    // The image is drawn once and kept in the box, so it must come back unchanged after the window
    // is hidden and shown again.
    frame.widthTwips = frame.heightTwips = 1500;
    auto* picture = new toolkit::PictureBox(frame, &window);
    picture->setObjectName("Picture1");
    picture->resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    picture->AddLayer([](picture::Surface& surface) {
        surface.FilledBox(150, 150, 600, 600, {0, 0, 255});
    });
    // copy() detaches the image, so later drawing into the box cannot change what is compared.
    const QImage drawn = picture->image().copy();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picture->image(), drawn);
    // The grab is converted to the drawn image's format so that pixel colours compare like for
    // like; one pixel is checked inside the filled box and one outside it.
    const QImage shown = picture->grab().toImage().convertToFormat(drawn.format());
    QCOMPARE(shown.pixelColor(20, 20), QColor(0, 0, 255));
    QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::white));
}

void ToolkitTest::dialogFilterAndTestAnswer() {
    // QtFilter turns description|pattern pairs into Qt filters joined by ";;", adding the pattern
    // in parentheses where the description lacks it: "All files" becomes "All files (*.*)". The
    // trailing pipe adds no entry.
    QCOMPARE(toolkit::FileDialog::QtFilter("raw files (*.raw)|*.raw|All files|*.*|"),
             QString("raw files (*.raw);;All files (*.*)"));
    toolkit::FileDialog dialog;
    dialog.SetFilter("dat files (*.dat)|*.dat|");
    QString seenFilter;
    toolkit::FileDialog::SetTestAnswer([&](const QString& filter) {
        seenFilter = filter;
        return QString("/data/test1.dat");
    });
    // With a test answer set, Choose returns that answer, and the filter reaches it exactly as
    // set, without conversion.
    QCOMPARE(dialog.Choose(nullptr), std::optional<QString>("/data/test1.dat"));
    QCOMPARE(seenFilter, QString("dat files (*.dat)|*.dat|"));
    // Cancel gives no name at all, not an empty one that a window would put in its field.
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
    QCOMPARE(dialog.Choose(nullptr), std::nullopt);
    // Clears the answer so that no later test inherits it.
    toolkit::FileDialog::SetTestAnswer(nullptr);
}

void ToolkitTest::dialogStartsInTheToolsLastFolder() {
    // Test mode and these names keep the remembered folders in a settings store of the tests, not
    // the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("tamsu-tests");
    QCoreApplication::setApplicationName("toolkit_test");
    QTemporaryDir first, second;
    QWidget instron, triaxial;
    // The folder is kept per window object name, so these two widgets count as two tools.
    instron.setObjectName("tamsumain");
    triaxial.setObjectName("triaxial");
    toolkit::FileDialog dialog;
    toolkit::FileDialog::SetTestAnswer([&](const QString&) { return first.filePath("t1.raw"); });
    QVERIFY(dialog.Choose(&instron));
    toolkit::FileDialog::SetTestAnswer([&](const QString&) { return second.filePath("t2.dat"); });
    QVERIFY(dialog.Choose(&triaxial));
    // Each tool keeps its own folder; a cancelled dialog changes none.
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
    QVERIFY(!dialog.Choose(&instron));
    // Each start folder is the folder of the file last chosen in that tool.
    QCOMPARE(toolkit::FileDialog::StartFolder(&instron), first.path());
    QCOMPARE(toolkit::FileDialog::StartFolder(&triaxial), second.path());
    // A folder that has gone since falls back to the working folder.
    QWidget fav;
    fav.setObjectName("fav");
    {
        // gone is removed when this block ends, so the folder it remembered no longer exists when
        // StartFolder is asked.
        QTemporaryDir gone;
        toolkit::FileDialog::SetTestAnswer([&](const QString&) { return gone.filePath("f.txt"); });
        QVERIFY(dialog.Choose(&fav));
    }
    QCOMPARE(toolkit::FileDialog::StartFolder(&fav), QDir::currentPath());
    toolkit::FileDialog::SetTestAnswer(nullptr);
}

void ToolkitTest::fieldReaderKeepsTheFirstFailure() {
    // length holds a letter O after the 6, so it fails to parse. piston is empty and fails later.
    QLineEdit diameter("30"), length("6O"), piston("");
    toolkit::FieldReader reader;
    const auto values = reader.Doubles({{&diameter, "Diameter (mm)"}, {&length, "Length (mm)"}});
    QCOMPARE(values[0], 30.0);
    // A second failure leaves faulty() and message() on the first failed field.
    reader.Single(&piston, "Piston dia (mm)");
    QVERIFY(!reader.ok());
    QCOMPARE(reader.faulty(), &length);
    QVERIFY2(QString::fromStdString(reader.message()).contains("Length (mm)"),
             reader.message().c_str());
}

// A message field of either kind: a long message shows from its start and whole in the
// tooltip; a short one brings the field's explanation back.
void ToolkitTest::failureFocusesAndSelectsTheFaultyField_data() {
    // The rows run the test once with a one-line message field and once with a text box.
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("one-line message field") << false;
    QTest::newRow("text box") << true;
}

void ToolkitTest::failureFocusesAndSelectsTheFaultyField() {
    QFETCH(bool, multiLine);
    QWidget window;
    window.resize(300, 200);
    auto* field = new QLineEdit("12,5", &window);
    auto* other = new QLineEdit("1", &window);
    QWidget* message = multiLine ? static_cast<QWidget*>(new QPlainTextEdit(&window))
                                 : static_cast<QWidget*>(new QLineEdit(&window));
    message->setGeometry(0, 60, 120, 40);
    message->setProperty("explanation", QString("Message: what the last press did"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts on another field, so the check below shows that Fail moves it.
    other->setFocus();

    const toolkit::Feedback feedback(&window, message);
    const QString longText =
        "Diameter (mm): \"12,5\" is not a number; the decimal separator "
        "is a point, as in 12.5, and no other character may follow it.";
    feedback.Fail(longText, field);
    // QTRY_VERIFY waits, because the focus may only move once the event loop runs.
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QString("12,5"));
    // The whole message goes into the tooltip. The field shows it from its start, with the cursor
    // at 0, however narrow the field is.
    QCOMPARE(message->toolTip(), longText);
    if (auto* line = qobject_cast<QLineEdit*>(message)) {
        QCOMPARE(line->text(), longText);
        QCOMPARE(line->cursorPosition(), 0);
    } else {
        auto* box = qobject_cast<QPlainTextEdit*>(message);
        QCOMPARE(box->toPlainText(), longText);
        QCOMPARE(box->textCursor().position(), 0);
    }

    // A later Say restores the explanation as the tooltip and raises no notice.
    feedback.Say(QString("Done."));
    QCOMPARE(message->toolTip(), QString("Message: what the last press did"));
    QVERIFY(toolkit::NoticeText(&window).isEmpty());
}

void ToolkitTest::failureWithoutMessageFieldGoesToTheNotice() {
    QWidget window;
    auto* field = new QLineEdit("x", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Without a message field, Fail puts the text in the window's notice and still focuses the
    // field and selects its text.
    toolkit::Feedback(&window).Fail(QString("qu: \"x\" is not a number"), field);
    QCOMPARE(toolkit::NoticeText(&window), QString("qu: \"x\" is not a number"));
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QString("x"));
}

// While a kind's window lives, the registry makes it only once. Find never creates it, Get creates
// it hidden, and Show reuses it.
void ToolkitTest::registryKeepsOneWindowPerKind() {
    auto& registry = toolkit::WindowRegistry::instance();
    int created = 0;
    registry.Register("probe", [&] {
        ++created;
        return new QWidget;
    });
    QVERIFY(!registry.Find("probe"));
    QWidget* hidden = registry.Get("probe");
    QVERIFY(hidden && !hidden->isVisible());
    QCOMPARE(registry.Show("probe"), hidden);
    QCOMPARE(registry.Show("probe"), hidden);
    QCOMPARE(created, 1);
    QCOMPARE(hidden->objectName(), QString("probe"));
    // Unload followed by the deferred-delete pass removes the window, so Find sees nothing and the
    // next Show calls the factory a second time.
    registry.Unload("probe");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!registry.Find("probe"));
    QWidget* fresh = registry.Show("probe");
    QCOMPARE(created, 2);
    // Closes the second window so that it does not outlive this test.
    fresh->close();
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
