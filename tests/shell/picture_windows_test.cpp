// "Save picture…" and "Copy picture" in every window that shows a picture, through the
// launcher: the button, Ctrl+S and Ctrl+C, the three formats, the PNG sizes, and the files the
// window must refuse.

#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/twips.h"

using namespace testing_support;
using toolkit::NoticeText;

namespace {

struct PictureWindow {
    const char* button;  // on the launcher
    const char* kind;
    const char* suggested;  // the start of the name the dialog suggests
    void (*draw)(QWidget* window);
    QSize reportTwips;  // of the picture for reports that "Save picture…" draws
};

void DrawStereoPlot(QWidget* window) {
    const char* values[] = {"10", "5", "3", "2", "1", "0.5"};
    for (int i = 0; i < 6; ++i) Type(window, qPrintable(QString("Text%1").arg(i + 1)), values[i]);
    Click(window, "Command1");
}

QString FieldFile() {
    return QFileInfo(QStringLiteral(TAMSU_FAV_DATA "/grid_with_directions.txt")).absoluteFilePath();
}

void LoadField(QWidget* window) {
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return FieldFile(); });
    Click(window, "Command3");
    toolkit::FileDialog::SetTestAnswer({});
}

const PictureWindow kWindows[] = {
    {"Command5", "sig3main", "stereo.png", DrawStereoPlot, {6000, 6900}},
    {"Command10", "fav", "grid_with_directions-field.png", LoadField, {9400, 6000}},
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the save dialogs with `path` and `scale` (an empty path cancels), and keeps the
// name they suggested.
void AnswerSave(const QString& path, double scale, QString* suggested = nullptr) {
    toolkit::SetSaveTestAnswer([=](const QString& offered) -> std::optional<toolkit::SaveAnswer> {
        if (suggested) *suggested = offered;
        if (path.isEmpty()) return std::nullopt;
        return toolkit::SaveAnswer{path, scale};
    });
}

}  // namespace

class PictureWindowsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void savesWhatTheWindowShows();
    void shortcutsSaveAndCopy();
    void refusedFilesLeaveThePicture();
};

void PictureWindowsTest::savesWhatTheWindowShows() {
    for (const PictureWindow& kind : kWindows) {
        QWidget* window = OpenFromLauncher(kind.button, kind.kind);
        kind.draw(window);
        auto* picture = Find<toolkit::PictureBox>(window, "Picture1");
        QTemporaryDir folder;

        QString suggested;
        const QString png = folder.filePath("picture.png");
        AnswerSave(png, 1, &suggested);
        Click(window, "savePictureButton");
        QVERIFY2(QFileInfo(suggested).fileName() == kind.suggested, qPrintable(suggested));
        QVERIFY2(NoticeText(window).isEmpty(), qPrintable(NoticeText(window)));
        // The picture for reports, larger than the window's and drawn afresh (the windows'
        // tests check what it shows): its twips at the screen's pixels a twip, rounded once.
        const auto pixels = [&](double scale) {
            return QSize(
                int(std::lround(kind.reportTwips.width() * toolkit::PixelsPerTwip() * scale)),
                int(std::lround(kind.reportTwips.height() * toolkit::PixelsPerTwip() * scale)));
        };
        QCOMPARE(QImage(png).size(), pixels(1));
        const QString large = folder.filePath("large.png");
        AnswerSave(large, 4);
        Click(window, "savePictureButton");
        // At four times the scale, not blown up.
        QCOMPARE(QImage(large).size(), pixels(4));
        QVERIFY(picture->drawing().widthTwips < kind.reportTwips.width());

        for (const char* name : {"picture.svg", "picture.PDF"}) {
            AnswerSave(folder.filePath(name), 1);
            Click(window, "savePictureButton");
            const QByteArray bytes = Contents(folder.filePath(name));
            QVERIFY2(bytes.startsWith("<?xml") || bytes.startsWith("%PDF-"), name);
        }
        // Cancel writes nothing.
        AnswerSave(QString(), 1);
        Click(window, "savePictureButton");
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList({"large.png", "picture.PDF", "picture.png", "picture.svg"}));
        CloseAll();
    }
}

void PictureWindowsTest::shortcutsSaveAndCopy() {
    for (const PictureWindow& kind : kWindows) {
        QWidget* window = OpenFromLauncher(kind.button, kind.kind);
        kind.draw(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* picture = Find<toolkit::PictureBox>(window, "Picture1");
        picture->setFocus();
        QTemporaryDir folder;
        const QString path = folder.filePath("shortcut.png");
        AnswerSave(path, 1);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(QFile::exists(path), kind.kind);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), picture->image().size());
        // The context menu holds both (the viewer adds entries of its own).
        QStringList entries;
        for (const QAction* action : picture->actions()) entries << action->text();
        QVERIFY2(entries.contains("Save picture…") && entries.contains("Copy picture"),
                 qPrintable(entries.join(", ")));
        CloseAll();
    }
}

void PictureWindowsTest::refusedFilesLeaveThePicture() {
    QWidget* window = OpenFromLauncher("Command10", "fav");
    LoadField(window);
    auto* picture = Find<toolkit::PictureBox>(window, "Picture1");
    const QImage shown = picture->image().copy();
    const QByteArray input = Contents(FieldFile());
    QTemporaryDir folder;
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {FieldFile(), "it is an input of this tool"},
        {folder.filePath("picture.bmp"), "give it the extension .png, .svg or .pdf"},
        {folder.filePath("no/such/folder/picture.png"), "was not written"},
    };
    for (const auto& c : cases) {
        AnswerSave(c.path, 1);
        Click(window, "savePictureButton");
        QVERIFY2(NoticeText(window).contains(c.message), qPrintable(NoticeText(window)));
        QVERIFY2(NoticeText(window).contains(c.path), "the notice names the file");
        QCOMPARE(picture->image(), shown);
    }
    QCOMPARE(Contents(FieldFile()), input);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(PictureWindowsTest)
#include "picture_windows_test.moc"
