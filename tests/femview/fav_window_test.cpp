// The window `fav`, driven through the launcher: its design, "Load file" reading and drawing
// checked on the picture's pixels, "Copy" and "Clear", bad input that leaves the previous load
// as it was, the wait cursor and progress bar, and tamsu-cli fav drawing the same picture.

#include "femview/fav_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <random>

#include "femview/profile_window.h"
#include "femview/result_plot.h"
#include "picture/image_surface.h"
#include "tests/support/call_by_call_surface.h"
#include "tests/support/cli_runner.h"
#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/file_dialog.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/twips.h"

using namespace testing_support;
using toolkit::NoticeText;

namespace {

// The window's ground colour: design() finds it both as the palette's Window colour and at the
// picture's first pixel before any load, and every clearing test compares against a picture filled
// with it.
const QColor kGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
// Class 5 of the ten-class map, where class 0 is black and class 9 red; it is swatches[4] in the
// legend below, the fifth from the top. one_row.txt and equal_values.txt both draw every cell in
// it.
const QColor kClass5(127, 255, 0);

// Resolved against the working directory, so the tests must run from a folder that holds data/;
// the CLI runs below pass the same relative paths.
QString DataPath(const QString& name) { return QDir::current().absoluteFilePath("data/" + name); }

QWidget* OpenFav() { return OpenFromLauncher("Command10", "fav"); }

// Every picture check goes through this box; its canvas maps twips to image pixels with the
// window's own scale and device pixel ratio.
toolkit::PictureBox* Picture(QWidget* window) {
    return Find<toolkit::PictureBox>(window, "Picture1");
}

// The colour of the image pixel under a point of the picture, in twips.
QColor PixelAt(QWidget* window, float x, float y) {
    // Going through ToImagePixel rather than PixelOf keeps the check right when the image has a
    // device pixel ratio other than 1.
    const picture::Canvas& canvas = Picture(window)->canvas();
    return canvas.image().pixelColor(canvas.ToImagePixel(x, y));
}

// Types "Text4=a" into Text4; "Option1" selects Manual set.
void TypeFields(QWidget* window, const QStringList& fields) {
    // "Option1" comes first in the rows that use it, so Manual set is chosen before Max and Min
    // are typed.
    for (const QString& field : fields) {
        if (field == "Option1") {
            Find<QRadioButton>(window, "Option1")->setChecked(true);
            continue;
        }
        TypeAssignment(window, field);
    }
}

// Presses "Load file" and answers the dialog with `path` (empty: cancel).
void Load(QWidget* window, const QString& path) {
    // The answer is installed only around the click and then emptied, so no later dialog in the
    // same test gets a stale path.
    toolkit::FileDialog::SetTestAnswer([path](const QString&) { return path; });
    Click(window, "Command3");
    toolkit::FileDialog::SetTestAnswer({});
}

// The pointer at a point of the picture, in twips, and what it does there.
QPoint PixelOf(QPointF twips) { return (twips * toolkit::PixelsPerTwip()).toPoint(); }

// One notch is 120 units of vertical angle delta, Qt's step for one wheel click; a positive count
// turns away from the user, which zooms in here.
void Wheel(QWidget* window, QPointF twips, int notches) {
    QWidget* picture = Picture(window);
    const QPointF at = PixelOf(twips);
    QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
}

// Four moves are built by hand so each one carries the held left button and the modifiers; step 4
// lands exactly on `to`, so from 4200 to 4500 the pointer passes 4275, 4350, 4425 and 4500.
void Drag(QWidget* window, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* picture = Picture(window);
    QTest::mousePress(picture, Qt::LeftButton, modifiers, PixelOf(from));
    for (int step = 1; step <= 4; ++step) {
        const QPointF at = PixelOf(from + (to - from) * step / 4.0);
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(picture, &move);
    }
    QTest::mouseRelease(picture, Qt::LeftButton, modifiers, PixelOf(to));
}

// No button is held, so this is a hover, as the status line reads it.
void MoveTo(QWidget* window, QPointF twips) {
    QWidget* picture = Picture(window);
    const QPointF at = PixelOf(twips);
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
}

// 1440 twips make an inch, so 1/15 pixel a twip is 96 dpi; the pixel-exact expectations below are
// worked out only for that scale and a ratio of 1.
bool At96Dpi(QWidget* window) {
    return toolkit::PixelsPerTwip() == 1.0 / 15 &&
           Picture(window)->image().devicePixelRatio() == 1.0;
}

// The fields a load writes, in order: file path, column count, Max, Min, divisions, then xmin,
// xmax, ymin, ymax, the same order the CLI prints. For second_grid.txt that reads 4, 8, 7, 10, 3,
// 4, 3, 3.
const char* const kLoadFields[] = {"Text1",  "Text7",  "Text8",  "Text9", "Text11",
                                   "Text14", "Text15", "Text16", "Text17"};

// Returned in kLoadFields order, so it compares directly with the list literals in the tests.
QStringList LoadFields(QWidget* window) {
    QStringList texts;
    for (const char* name : kLoadFields) texts << Text(window, name);
    return texts;
}

}  // namespace

// Qt Test runs each private slot as one test; a slot ending in _data supplies the rows for the
// slot of the same name.
class FavWindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void design();
    void oneRowFillsThePlotSquare();
    void equalValuesAndTheLegend();
    void largestRedSmallestBlack();
    void directionBars();
    void secondLoadReplacesTheFirst();
    void cancelledLoadKeepsThePreviousLoad();
    void badInputClearsThePreviousLoad_data();
    void badInputClearsThePreviousLoad();
    void copyAndClear();
    void longLoadShowsWaitCursorAndProgress();
    void cliPrintsTheFieldsAndDrawsThePicture();
    void fastDrawingEqualsCallByCall();
    void batchedLinesEqualSingleLines();
    void wheelZoomsAboutThePointerWithSharpCells();
    void dragPansAndHomeShowsTheWholeField();
    void statusLineReadsThePointer();
    void shiftDragOpensTheProfile();
    void savePictureSavesTheCurrentView();
    void colourMapRecoloursCellsAndLegend();
    void badFieldIsSelected_data();
    void badFieldIsSelected();
    void enterLoads();
    void profileWithoutALineAndEscape();
};

void FavWindowTest::design() {
    QWidget* window = OpenFav();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("fav"));
    QCOMPARE(window->palette().color(QPalette::Window), kGrey);

    struct Field {
        const char* name;
        const char* text;
        bool enabled;
    };
    // Text1 to Text3 start disabled; the rest are inputs, with x in column 1 (Text4), y in 2
    // (Text10), z in 3 (Text5), mesh size 1 (Text6), vector column 0 (Text12) and arrow length 100
    // (Text13).
    for (const Field& f :
         {Field{"Text1", "", false}, Field{"Text2", "", false}, Field{"Text3", "", false},
          Field{"Text7", "", true}, Field{"Text4", "1", true}, Field{"Text10", "2", true},
          Field{"Text5", "3", true}, Field{"Text8", "", true}, Field{"Text9", "", true},
          Field{"Text6", "1", true}, Field{"Text11", "", true}, Field{"Text12", "0", true},
          Field{"Text13", "100", true}, Field{"Text17", "", true}, Field{"Text14", "", true},
          Field{"Text15", "", true}, Field{"Text16", "", true}}) {
        auto* field = Find<QLineEdit>(window, f.name);
        QCOMPARE(field->text(), QString(f.text));
        QCOMPARE(field->isEnabled(), f.enabled);
    }
    QCOMPARE(Find<QPushButton>(window, "Command1")->text(), QString("Redraw"));
    // Redraw starts disabled; only its caption and state are pinned here.
    QVERIFY(!Find<QPushButton>(window, "Command1")->isEnabled());
    QCOMPARE(Find<QPushButton>(window, "Command2")->text(), QString("Copy"));
    QCOMPARE(Find<QPushButton>(window, "Command3")->text(), QString("Load file"));
    QCOMPARE(Find<QPushButton>(window, "Command4")->text(), QString("Clear"));
    QCOMPARE(Find<QLabel>(window, "Label7")->text(), QString("Number of raws"));
    QCOMPARE(Find<QLabel>(window, "label19")->text(), QString("xmin"));
    QCOMPARE(Find<QLabel>(window, "Label15")->text(), QString("Arrow length"));
    QCOMPARE(Find<QGroupBox>(window, "Frame1")->title(), QString("Scaling"));
    auto* autoscale = Find<QRadioButton>(window, "Option2");
    auto* manual = Find<QRadioButton>(window, "Option1");
    QCOMPARE(autoscale->text(), QString("Autoscale"));
    QCOMPARE(manual->text(), QString("Manual set"));
    QVERIFY(autoscale->isChecked() && !manual->isChecked());
    // Autoscale sits inside the Scaling frame, so the frame's two radios exclude each other.
    QCOMPARE(autoscale->parentWidget()->objectName(), QString("Frame1"));

    auto* components = Find<QComboBox>(window, "Combo1");
    const QStringList entries{"Elements & boundary conditions",
                              "sx",
                              "sy",
                              "sxy",
                              "s1 and angle",
                              "s2 and angle",
                              "ex",
                              "ey",
                              "gamxy",
                              "e1 and angle",
                              "e2 and angle",
                              "Element failure",
                              "Element temperature"};
    QCOMPARE(components->count(), entries.size());
    for (int i = 0; i < entries.size(); ++i) QCOMPARE(components->itemText(i), entries[i]);
    // No component is chosen at start: index -1, so the current text is empty.
    QCOMPARE(components->currentIndex(), -1);
    QCOMPARE(components->currentText(), QString());

    auto* picture = Picture(window);
    // The picture is 7000 × 6000 twips, the size every expected canvas in these tests is built
    // with, so their pixel rectangles line up with the window's.
    QCOMPARE(picture->geometry(), toolkit::TwipsRect(4440, 1440, 7000, 6000));
    QCOMPARE(Find<QLineEdit>(window, "Text7")->geometry(),
             toolkit::TwipsRect(2760, 1320, 1212, 492));
    // Before any load the picture holds only the grey ground.
    QCOMPARE(picture->image().pixelColor(0, 0), kGrey);
}

// A single row gives one cell that fills the plot square, 5000 twips a side.
void FavWindowTest::oneRowFillsThePlotSquare() {
    QWidget* window = OpenFav();
    Load(window, DataPath("one_row.txt"));
    QCOMPARE(NoticeText(window), QString());
    QCOMPARE(LoadFields(window),
             (QStringList{DataPath("one_row.txt"), "3", "5.5", "4.5", "10", "0", "0", "0", "0"}));
    // The cell covers (1700, 500) to (6700, 5500), both corners' pixels included.
    for (auto [x, y] :
         {std::pair{1700.f, 500.f}, std::pair{6700.f, 5500.f}, std::pair{1700.f, 5500.f},
          std::pair{6700.f, 500.f}, std::pair{4200.f, 3000.f}}) {
        QCOMPARE(PixelAt(window, x, y), kClass5);
    }
    // The four pixels just outside the corner pixels must stay ground, so the cell spills over no
    // edge of the square.
    const QPoint first = Picture(window)->canvas().ToImagePixel(1700, 500);
    const QPoint last = Picture(window)->canvas().ToImagePixel(6700, 5500);
    const QImage& image = Picture(window)->image();
    QCOMPARE(image.pixelColor(first - QPoint(1, 0)), kGrey);
    QCOMPARE(image.pixelColor(first - QPoint(0, 1)), kGrey);
    QCOMPARE(image.pixelColor(last + QPoint(1, 0)), kGrey);
    QCOMPARE(image.pixelColor(last + QPoint(0, 1)), kGrey);
}

// Each of the 2 × 2 cells is 2500 twips wide; cell (0, 0) spans x 1700 to 4200 and y 3000 to 5500,
// with y rising upward, so its centre is (2950, 4250).
void FavWindowTest::equalValuesAndTheLegend() {
    QWidget* window = OpenFav();
    // Typed here only to show that the load replaces it with 10.
    Type(window, "Text11", "7");  // overwritten by every load
    Load(window, DataPath("equal_values.txt"));
    QCOMPARE(Text(window, "Text8"), QString("2.5"));
    QCOMPARE(Text(window, "Text9"), QString("1.5"));
    QCOMPARE(Text(window, "Text11"), QString("10"));
    for (auto [x, y] :
         {std::pair{2950.f, 4250.f}, std::pair{5450.f, 4250.f}, std::pair{2950.f, 1750.f}}) {
        QCOMPARE(PixelAt(window, x, y), kClass5);
    }
    // Cell (1, 1) is not in the file.
    QCOMPARE(PixelAt(window, 5450, 1750), kGrey);

    // The legend, pixel for pixel: the white ground, the ten swatches, and the labels 1.5 to
    // 2.5 from the bottom up, drawn as the picture draws them.
    picture::Canvas expected(7000, 6000, toolkit::PixelsPerTwip(),
                             Picture(window)->image().devicePixelRatio(), kGrey);
    expected.FilledBox(100, 3250, 1400, 5500, kWhite);
    const QColor swatches[] = {{255, 0, 0},   {255, 85, 0}, {255, 170, 0}, {255, 255, 0},
                               {127, 255, 0}, {0, 255, 0},  {0, 127, 255}, {0, 0, 255},
                               {0, 0, 127},   {0, 0, 0}};
    // Swatch i spans y 3450 + 200i to 3600 + 200i, 150 twips tall with 50-twip gaps: red at the
    // top (3450 to 3600) and black at the bottom (5250 to 5400).
    for (int i = 0; i < 10; ++i)
        expected.FilledBox(200, 3450 + 200 * i, 500, 3600 + 200 * i, swatches[i]);
    // Steps of (2.5 - 1.5) / 10 = 0.1; the labels are written exactly as the picture prints them,
    // "2." included.
    const char* labels[] = {"1.5", "1.6", "1.7", "1.8", "1.9", "2.",
                            "2.1", "2.2", "2.3", "2.4", "2.5"};
    for (int i = 1; i <= 11; ++i) {
        // Label i is printed at y = 5500 - 200i: "1.5" at 5300 at the bottom, "2.5" at 3300 at the
        // top.
        expected.SetCurrentPosition(600, 5500 - 200 * i);
        expected.Print(labels[i - 1], numtext::Separator::LineEnd);
    }
    // A QRect built from two points includes both corner pixels.
    const QRect legend = QRect(expected.ToImagePixel(100, 3250), expected.ToImagePixel(1400, 5500));
    QCOMPARE(Picture(window)->image().copy(legend), expected.image().copy(legend));
}

// With Min 1 and Max 4 each of the ten classes is 0.3 wide; the expected classes agree with
// truncating (z - 1) / 0.3: z = 2 gives 3.3, so class 3, and z = 3 gives 6.7, so class 6.
void FavWindowTest::largestRedSmallestBlack() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    QCOMPARE(Text(window, "Text8"), QString("4"));
    QCOMPARE(Text(window, "Text9"), QString("1"));
    QCOMPARE(PixelAt(window, 2950, 4250), kBlack);               // z = 1 at (0, 0)
    QCOMPARE(PixelAt(window, 5450, 1750), kRed);                 // z = 4 at (1, 1)
    QCOMPARE(PixelAt(window, 5450, 4250), QColor(0, 127, 255));  // z = 2: class 3
    QCOMPARE(PixelAt(window, 2950, 1750), QColor(255, 255, 0));  // z = 3: class 6
}

void FavWindowTest::directionBars() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    // QImage is implicitly shared, so this copy keeps the pixels from before the redraw even after
    // the canvas repaints.
    const QImage withoutBars = Picture(window)->image();
    // With the default vector column 0 no bar is drawn: the point where the four cells meet shows
    // the red of cell (1, 1).
    QCOMPARE(withoutBars.pixelColor(Picture(window)->canvas().ToImagePixel(4200, 3000)), kRed);

    Type(window, "Text12", "4");  // a column of zeros: horizontal bars
    Type(window, "Text13", "150");
    Load(window, DataPath("grid_with_directions.txt"));
    // The corners tested are the lower-left corners of the four cells: (1700, 5500), (4200, 5500),
    // (1700, 3000) and (4200, 3000).
    const picture::Canvas& canvas = Picture(window)->canvas();
    // Each bar is 2h = 300 twips long, centred on the cell's lower-left corner.
    for (auto [x, y] : {std::pair{1700.f, 5500.f}, std::pair{4200.f, 5500.f},
                        std::pair{1700.f, 3000.f}, std::pair{4200.f, 3000.f}}) {
        // Offsets up to ±140 fall inside a bar that reaches ±150; +200 is past its end and 30
        // twips up is off the line, so both must not be white.
        for (float dx : {-140.f, -70.f, 0.f, 70.f, 140.f})
            QCOMPARE(PixelAt(window, x + dx, y), kWhite);
        QVERIFY(PixelAt(window, x + 200, y) != kWhite);
        QVERIFY(PixelAt(window, x, y - 30) != kWhite);
    }
    // Only the bars changed the picture.
    const QImage& withBars = canvas.image();
    // Every pixel that changed must be white, and at least one must change, so the bars add white
    // and nothing else.
    int changed = 0;
    for (int y = 0; y < withBars.height(); ++y) {
        for (int x = 0; x < withBars.width(); ++x) {
            if (withBars.pixel(x, y) != withoutBars.pixel(x, y)) {
                QCOMPARE(withBars.pixelColor(x, y), kWhite);
                ++changed;
            }
        }
    }
    QVERIFY(changed > 0);
}

void FavWindowTest::secondLoadReplacesTheFirst() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    Load(window, DataPath("second_grid.txt"));
    // Column count, Max 8, Min 7 and the x and y ranges all come from the second file, not the
    // first.
    QCOMPARE(LoadFields(window),
             (QStringList{DataPath("second_grid.txt"), "4", "8", "7", "10", "3", "4", "3", "3"}));
    // x 3 to 4 + 1, y 3 + 1: the scale is 2500; the first load's cells are gone.
    QCOMPARE(PixelAt(window, 2950, 4250), kBlack);
    QCOMPARE(PixelAt(window, 5450, 4250), kRed);
    QCOMPARE(PixelAt(window, 2950, 1750), kGrey);
    QCOMPARE(PixelAt(window, 5450, 1750), kGrey);
}

void FavWindowTest::cancelledLoadKeepsThePreviousLoad() {
    QWidget* window = OpenFav();
    Load(window, DataPath("equal_values.txt"));
    const QStringList before = LoadFields(window);
    // A value copy taken before the cancelled load, compared whole afterwards.
    const QImage picture = Picture(window)->image();
    // An empty answer is how Load models a cancelled dialog.
    Load(window, QString());
    QCOMPARE(NoticeText(window), QString("No file was chosen: nothing was loaded."));
    QCOMPARE(LoadFields(window), before);
    QCOMPARE(Picture(window)->image(), picture);
}

void FavWindowTest::badInputClearsThePreviousLoad_data() {
    // Each row gives fields to type before loading, the file to load, and the exact notice
    // expected.
    QTest::addColumn<QStringList>("fields");  // "Text4=a"; "Option1" selects Manual set
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    const QString grid = "grid_with_directions.txt";
    // Only this notice names the full path, as DataPath builds it; the others name the file alone.
    QTest::newRow("cannot be opened")
        << QStringList{} << "no_such_file.txt"
        << "cannot open \"" + DataPath("no_such_file.txt") + "\": No such file or directory";
    QTest::newRow("empty file") << QStringList{} << "empty.txt"
                                << "empty.txt holds no values.";
    QTest::newRow("not a number") << QStringList{} << "not_a_number.txt"
                                  << "not_a_number.txt, line 2: \"abc\" is not a number";
    QTest::newRow("too many values a line")
        << QStringList{} << "too_many_values_a_line.txt"
        << "too_many_values_a_line.txt has 51 values a line (51 values on 1 lines); at most 50 "
           "can be read.";
    // Columns are accepted only in 0 to 50.
    QTest::newRow("x beyond 50") << QStringList{"Text4=51"} << grid
                                 << "x: column 51 is outside 0 to 50.";
    QTest::newRow("z below 0") << QStringList{"Text5=-1"} << grid
                               << "z: column -1 is outside 0 to 50.";
    QTest::newRow("vector beyond 50")
        << QStringList{"Text12=70"} << grid << "Vector: column 70 is outside 0 to 50.";
    // The grid has 4 columns: a column beyond would draw a field of zeros.
    QTest::newRow("z beyond the file")
        << QStringList{"Text5=5"} << grid << "z: column 5 is beyond the file's 4 columns.";
    QTest::newRow("vector beyond the file")
        << QStringList{"Text12=9"} << grid << "Vector: column 9 is beyond the file's 4 columns.";
    QTest::newRow("mesh 0") << QStringList{"Text6=0"} << "one_column_of_cells.txt"
                            << "Mesh size: a cell's side must be above 0; it is 0.";
    QTest::newRow("mesh negative")
        << QStringList{"Text6=-1"} << grid << "Mesh size: a cell's side must be above 0; it is -1.";
    // Max and Min count only under Manual set, so these rows select Option1 first.
    QTest::newRow("max equals min")
        << QStringList{"Option1", "Text8=3", "Text9=3"} << grid << "Max: 3 is not above Min, 3.";
    QTest::newRow("max below min")
        << QStringList{"Option1", "Text8=1", "Text9=4"} << grid << "Max: 1 is not above Min, 4.";
    QTest::newRow("x not a number") << QStringList{"Text4=a"} << grid << "x: \"a\" is not a number";
    QTest::newRow("y empty") << QStringList{"Text10="} << grid << "y is empty";
    QTest::newRow("z not a number")
        << QStringList{"Text5=3x"} << grid << "z: \"3x\" is not a number";
    QTest::newRow("mesh not a number")
        << QStringList{"Text6=one"} << grid << "Mesh size: \"one\" is not a number";
    QTest::newRow("max not a number") << QStringList{"Option1", "Text8=high", "Text9=0"} << grid
                                      << "Max: \"high\" is not a number";
    QTest::newRow("min empty") << QStringList{"Option1", "Text8=5", "Text9="} << grid
                               << "Min is empty";
    QTest::newRow("vector not a number")
        << QStringList{"Text12=v"} << grid << "Vector: \"v\" is not a number";
    QTest::newRow("arrow length not a number")
        << QStringList{"Text12=4", "Text13=far"} << grid << "Arrow length: \"far\" is not a number";
}

void FavWindowTest::badInputClearsThePreviousLoad() {
    QFETCH(QStringList, fields);
    QFETCH(QString, file);
    QFETCH(QString, notice);
    QWidget* window = OpenFav();
    // A good load first, so there is a previous picture and set of fields for the bad input to
    // clear.
    Load(window, DataPath("equal_values.txt"));
    QCOMPARE(NoticeText(window), QString());

    TypeFields(window, fields);
    Load(window, DataPath(file));
    QCOMPARE(NoticeText(window), notice);
    // Nothing of the previous load stays beside the message: the picture shows only its
    // ground, and the fields the load writes are empty. Under "Manual set" Max and Min are
    // the typed inputs and stay.
    const bool manual = fields.contains("Option1");
    QStringList expected;
    for (const char* name : kLoadFields) {
        const bool typed = manual && (QString(name) == "Text8" || QString(name) == "Text9");
        expected << (typed ? Text(window, name) : QString());
    }
    QCOMPARE(LoadFields(window), expected);
    // Same size and format as the picture, so comparing whole images catches any stray pixel left
    // from the first load.
    QImage ground(Picture(window)->image().size(), Picture(window)->image().format());
    ground.fill(kGrey);
    QCOMPARE(Picture(window)->image(), ground);
}

void FavWindowTest::copyAndClear() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    const QImage drawn = Picture(window)->image();
    Click(window, "Command2");
    // Converted to the drawn image's format before comparing, since the clipboard may hand the
    // image back in another format.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(drawn.format()), drawn);

    // The kept drawing survives being hidden and shown.
    window->hide();
    window->show();
    QCOMPARE(Picture(window)->image(), drawn);

    const QStringList fields = LoadFields(window);
    // Clear empties the picture to its ground but leaves every field the load wrote.
    Click(window, "Command4");
    QImage grey(drawn.size(), drawn.format());
    grey.fill(kGrey);
    QCOMPARE(Picture(window)->image(), grey);
    QCOMPARE(LoadFields(window), fields);
}

void FavWindowTest::longLoadShowsWaitCursorAndProgress() {
    // 300 × 300 points, 90,000 lines, with x = c, y = r and z = c·r, so xmax comes out at 299.
    QTemporaryDir folder;
    const QString path = folder.filePath("big.txt");
    {
        // The file is closed when this block ends, before the window reads it.
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        for (int r = 0; r < 300; ++r) {
            for (int c = 0; c < 300; ++c)
                big.write(QString("%1 %2 %3\n").arg(c).arg(r).arg(c * r).toUtf8());
        }
    }
    auto* window = static_cast<FavWindow*>(OpenFav());
    // The watcher below must see the progress dialog shown, so the delay is set to 0 before
    // loading.
    window->SetProgressDelay(0);

    // Watches for the progress bar appearing, and the cursor while it shows.
    struct Watcher : QObject {
        bool shown = false;
        bool waitCursor = false;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Show && object->objectName() == "progress") {
                shown = true;
                waitCursor = QApplication::overrideCursor() &&
                             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
            return false;
        }
    } watcher;
    // Installed only for the load, so it sees this load's dialog and nothing else.
    qApp->installEventFilter(&watcher);
    Load(window, path);
    qApp->removeEventFilter(&watcher);
    QCOMPARE(NoticeText(window), QString());
    QCOMPARE(Text(window, "Text15"), QString("299"));
    QVERIFY(watcher.shown);
    QVERIFY(watcher.waitCursor);
    // After the load the dialog is gone and no override cursor is left behind.
    QVERIFY(!window->findChild<QProgressDialog*>("progress"));
    QVERIFY(!QApplication::overrideCursor());
}

void FavWindowTest::cliPrintsTheFieldsAndDrawsThePicture() {
    QTemporaryDir folder;
    const QString png = folder.filePath("fav.png");
    // Loads the same file with the same vector column and arrow length that the window is given
    // below, so the two pictures can be compared.
    const CliRun run = RunCli({"fav", "data/grid_with_directions.txt", "--vector", "4",
                               "--arrow-length", "150", "--png", png.toStdString()});
    QCOMPARE(run.exitCode, 0);
    // Tab-separated name and value, one line each, in the same order as the window's load fields.
    QCOMPARE(QString::fromStdString(run.out),
             QString("columns\t4\nxmin\t0\nxmax\t1\nymin\t0\nymax\t1\nmax\t4\nmin\t1\n"
                     "division\t10\n"));

    QWidget* window = OpenFav();
    Type(window, "Text12", "4");
    Type(window, "Text13", "150");
    Load(window, DataPath("grid_with_directions.txt"));
    // The CLI checks above run at any scale; only the picture comparison is skipped.
    if (toolkit::PixelsPerTwip() != 1.0 / 15 ||
        Picture(window)->image().devicePixelRatio() != 1.0) {
        QSKIP("the window's picture is not drawn at 96 dpi here");
    }
    // The CLI writes the picture for reports, as the window's "Save picture…" does.
    const QString saved = folder.filePath("saved.png");
    toolkit::SetSaveTestAnswer([&](const QString&) { return toolkit::SaveAnswer{saved, 1}; });
    Click(window, "savePictureButton");
    toolkit::SetSaveTestAnswer({});
    // The CLI's PNG must match what the window's Save picture writes.
    QCOMPARE(QImage(png), QImage(saved));

    // Under --manual the typed ends are shown as typed.
    const CliRun manual =
        RunCli({"fav", "data/equal_values.txt", "--manual", "--max", "3.0", "--min", "1"});
    QCOMPARE(manual.exitCode, 0);
    // "3.0" stays as typed rather than being written back as 3.
    QVERIFY(manual.out.find("max\t3.0\nmin\t1\n") != std::string::npos);
}

void FavWindowTest::fastDrawingEqualsCallByCall() {
    // Cells of odd sizes and overlaps, some reaching beyond the picture, a negative mesh size
    // that turns the cells over, and bars in every direction: short, of no length, and long
    // enough to leave the picture.
    QString text;
    // Row i has x = (i % 23) · 0.37, y = (i / 23) · 0.61 - 2, z = i % 7 - 3.3 and a fourth value
    // of 17i; row 30 is x 2.59, y -1.39, z -1.3, direction 510.
    for (int i = 0; i < 400; ++i) {
        text += QString("%1 %2 %3 %4\n")
                    .arg(i % 23 * 0.37)
                    .arg(i / 23 * 0.61 - 2)
                    .arg(i % 7 - 3.3)
                    .arg(i * 17);
    }
    const auto file = femview::ReadResultText(text.toStdString(), "mixed.txt");
    QVERIFY(file);
    // 4 mesh sizes × 2 pixel ratios × 3 arrow lengths: 24 plans, each drawn twice.
    for (double mesh : {0.41, -0.2, 3.0, -8.0}) {
        for (double dpr : {1.0, 2.0}) {
            for (double arrowLength : {260.0, 0.0, 4000.0}) {
                femview::PlotInputs inputs;
                inputs.meshSize = mesh;
                inputs.directionBars = true;
                inputs.vectorColumn = 4;
                inputs.arrowLength = arrowLength;
                const auto plan = femview::PlanPlot(*file, inputs);
                QVERIFY2(plan, plan.error().c_str());
                picture::Canvas fast(7000, 6000, 1.0 / 15, dpr, kGrey);
                picture::Canvas slow(7000, 6000, 1.0 / 15, dpr, kGrey);
                {
                    // The braces end the surface's life before the canvas's image is read for the
                    // comparison.
                    picture::ImageSurface surface(fast);
                    femview::DrawPlot(*plan, *file, surface);
                }
                // The same plan drawn one call at a time must give an identical image.
                testing_support::CallByCallSurface surface(slow);
                femview::DrawPlot(*plan, *file, surface);
                QCOMPARE(fast.image(), slow.image());
            }
        }
    }
}

void FavWindowTest::batchedLinesEqualSingleLines() {
    // Every direction and length, ends on the picture's edges and beyond them.
    std::mt19937 random(11);
    // Gives -300 to span - 301: for span 7600 that is -300 to 7299 twips, past the 7000-twip
    // picture on both sides.
    const auto twips = [&random](int span) { return static_cast<float>(random() % span) - 300.0f; };
    for (int round = 0; round < 3000; ++round) {
        const float x1 = twips(7600), y1 = twips(6600);
        // Every third round draws a long line, the others short ones.
        const int reach = round % 3 == 0 ? 4000 : 400;
        // The random term cancels the +300 and -300, so the second end lies reach below to reach -
        // 1 beyond the first: with reach 400, between -400 and +399 twips.
        const float x2 = x1 + twips(2 * reach) + 300 - reach,
                    y2 = y1 + twips(2 * reach) + 300 - reach;
        picture::Canvas batched(7000, 6000, 1.0 / 15, 1.0, kGrey);
        picture::Canvas single(7000, 6000, 1.0 / 15, 1.0, kGrey);
        const QLineF line(x1, y1, x2, y2);
        batched.Lines({&line, 1}, kWhite);
        single.Line(x1, y1, x2, y2, kWhite);
        if (batched.image() != single.image()) {
            // Printing the ends lets a failing line be redrawn by hand.
            QFAIL(qPrintable(QString("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2)));
        }
    }
}

void FavWindowTest::wheelZoomsAboutThePointerWithSharpCells() {
    // The 2 × 2 grid fills the square; its four cells meet at (4200, 3000). One notch zooms
    // by 1.25 about the pointer there: the cells still meet there, each now 3125 twips wide
    // and cut at the square's edges.
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    Wheel(window, {4200, 3000}, 1);
    const QColor kBlue(0, 127, 255), kYellow(255, 255, 0);
    // The four samples lie 50 twips to each side of the meeting point, one in each cell.
    QCOMPARE(PixelAt(window, 4150, 3050), kBlack);   // z = 1 at (0, 0)
    QCOMPARE(PixelAt(window, 4250, 3050), kBlue);    // z = 2
    QCOMPARE(PixelAt(window, 4150, 2950), kYellow);  // z = 3
    QCOMPARE(PixelAt(window, 4250, 2950), kRed);     // z = 4
    // Cell (0, 0) now starts at 4200 - 3125 = 1075 twips, left of the square, so it is cut at
    // 1700.
    QCOMPARE(PixelAt(window, 1750, 5450), kBlack);   // the cell reaches the square's corner
    QCOMPARE(PixelAt(window, 1600, 5300), kGrey);    // and stops at its edge
    QCOMPARE(PixelAt(window, 3000, 530), kYellow);
    QCOMPARE(PixelAt(window, 3000, 500), kBlack);  // the frame
    // Drawn afresh, not scaled: across the edge between two cells there are only their two
    // colours.
    const QImage& image = Picture(window)->image();
    // The test runs along y = 3500 from x 3600 to 4800, across the edge between the black and blue
    // cells at x 4200.
    const int row = Picture(window)->canvas().ToImagePixel(0, 3500).y();
    for (int x = PixelOf({3600, 0}).x(); x < PixelOf({4800, 0}).x(); ++x) {
        const QColor pixel = image.pixelColor(x, row);
        QVERIFY2(pixel == kBlack || pixel == kBlue, qPrintable(pixel.name()));
    }
    // The legend stays where it was.
    QCOMPARE(PixelAt(window, 350, 3500), kRed);
    QCOMPARE(PixelAt(window, 350, 5300), kBlack);
    QCOMPARE(PixelAt(window, 150, 3300), kWhite);
}

void FavWindowTest::dragPansAndHomeShowsTheWholeField() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    const QImage whole = Picture(window)->image();
    // Two notches scale by 1.25² = 1.5625 about the meeting point.
    Wheel(window, {4200, 3000}, 2);
    // Dragged 300 twips right, the cells' meeting point follows the pointer.
    Drag(window, {4200, 3000}, {4500, 3000});
    // The meeting point is now at x 4500: 60 twips left of it is cell (0, 0), 60 right is the blue
    // cell with z = 2.
    QCOMPARE(PixelAt(window, 4440, 3050), kBlack);
    QCOMPARE(PixelAt(window, 4560, 3050), QColor(0, 127, 255));
    QVERIFY(Picture(window)->image() != whole);

    // Home, with the picture holding the focus, shows the whole field as loaded.
    Picture(window)->setFocus();
    QTest::keyClick(Picture(window), Qt::Key_Home);
    QCOMPARE(Picture(window)->image(), whole);

    // So does a double click.
    Wheel(window, {3000, 2000}, 3);
    QVERIFY(Picture(window)->image() != whole);
    // A double click at any zoom also returns to the whole field.
    QTest::mouseDClick(Picture(window), Qt::LeftButton, {}, PixelOf({3000, 2000}));
    QCOMPARE(Picture(window)->image(), whole);
}

void FavWindowTest::statusLineReadsThePointer() {
    QWidget* window = OpenFav();
    // The line stays empty until something is loaded.
    QCOMPARE(Find<QLabel>(window, "pointerStatus")->text(), QString());
    // Column 4 of this file holds zeros, so every cell reports direction 0.
    Type(window, "Text12", "4");
    Load(window, DataPath("grid_with_directions.txt"));
    if (!At96Dpi(window)) QSKIP("the window's picture is not drawn at 96 dpi here");
    // Scale 2500 twips a unit, so a pixel (15 twips) is 0.006: three decimals. The point
    // (2955, 4245) is x = 1255 / 2500 and y = (5500 - 4245) / 2500, in the cell (0, 0).
    MoveTo(window, {2955, 4245});
    QCOMPARE(Find<QLabel>(window, "pointerStatus")->text(),
             QString("x 0.502   y 0.502   value 1   class 0   direction 0"));
    // (5445 - 1700) / 2500 and (5500 - 1755) / 2500 are both 1.498, inside cell (1, 1), where z is
    // 4, the maximum, class 9.
    MoveTo(window, {5445, 1755});
    QCOMPARE(Find<QLabel>(window, "pointerStatus")->text(),
             QString("x 1.498   y 1.498   value 4   class 9   direction 0"));
    // Right of the field: no cell, only the point.
    MoveTo(window, {6900, 4245});
    QCOMPARE(Find<QLabel>(window, "pointerStatus")->text(), QString("x 2.08   y 0.502"));
}

void FavWindowTest::shiftDragOpensTheProfile() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    if (!At96Dpi(window)) QSKIP("the window's picture is not drawn at 96 dpi here");
    const QImage field = Picture(window)->image();
    // From x = 0.04 to x = 1.96 along y = 0.52, through the cells of z = 1 and z = 2.
    Drag(window, {1800, 4200}, {6600, 4200}, Qt::ShiftModifier);
    QCOMPARE(Picture(window)->image(), field);  // the guide line is gone, the field unchanged
    // The profile opens as a separate window found through the registry by name.
    QWidget* profile = Registry().Find("favProfile");
    QVERIFY(profile && profile->isVisible());
    QCOMPARE(profile->windowTitle(), QString("Profile"));
    auto* chart = Find<toolkit::PictureBox>(profile, "profilePicture");
    QVERIFY(!chart->drawing().layers.empty());

    QTemporaryDir folder;
    const QString csv = folder.filePath("profile.csv");
    toolkit::FileDialog::SetTestAnswer([&](const QString&) { return csv; });
    Click(profile, "saveCsvButton");
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Lines end in CRLF, as spreadsheets expect.
    const QStringList lines =
        QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header and 200 samples, spread evenly from the start to the end of the line, both ends
    // included.
    QCOMPARE(lines.size(), 201);
    QCOMPARE(lines[0], QString("distance,x,y,value"));
    QCOMPARE(lines[1], QString("0,0.04,0.52,1"));
    // The distance 1.92 is 1.96 - 0.04, the full length of the line, and the last sample lies in
    // the z = 2 cell.
    QCOMPARE(lines[200], QString("1.92,1.96,0.52,2"));

    // Fewer samples: five, 0.48 apart.
    Type(profile, "sampleCount", "5");
    Click(profile, "resampleButton");
    const QString png = folder.filePath("profile.png");
    toolkit::SetSaveTestAnswer([&](const QString&) { return toolkit::SaveAnswer{png, 1}; });
    Click(profile, "savePictureButton");
    toolkit::SetSaveTestAnswer({});
    // The saved PNG is converted to RGB32 before comparing, so only pixel values count, not the
    // stored format.
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), chart->image());

    // The loaded file is never replaced by the CSV.
    toolkit::FileDialog::SetTestAnswer(
        [](const QString&) { return DataPath("grid_with_directions.txt"); });
    Click(profile, "saveCsvButton");
    QVERIFY(NoticeText(profile).contains("it is the loaded file"));
}

void FavWindowTest::savePictureSavesTheCurrentView() {
    QWidget* window = OpenFav();
    Load(window, DataPath("grid_with_directions.txt"));
    if (!At96Dpi(window)) QSKIP("the window's picture is not drawn at 96 dpi here");
    // Two notches about (3000, 4000) give a zoomed view that differs from the whole field.
    Wheel(window, {3000, 4000}, 2);
    QTemporaryDir folder;
    const QString png = folder.filePath("view.png");
    toolkit::SetSaveTestAnswer([&](const QString&) { return toolkit::SaveAnswer{png, 1}; });
    Click(window, "savePictureButton");
    toolkit::SetSaveTestAnswer({});
    // The picture for reports is wider, for its legend, but shows the view in the same square
    // (1700, 500)-(6700, 5500) twips: pixels 114 to 446 across and 34 to 366 down, inside the
    // frame, are those the window shows.
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage shown = Picture(window)->image();
    QCOMPARE(saved.size(), QSize(627, 400));  // 9400 × 6000 twips at 96 dpi
    int differing = 0;
    // The loops start one pixel past 114 and 34 and stop one short of 446 and 366, leaving the
    // frame on the square's edges out of the count.
    for (int y = 35; y < 366; ++y) {
        for (int x = 115; x < 446; ++x) differing += saved.pixel(x, y) != shown.pixel(x, y);
    }
    QCOMPARE(differing, 0);
}

void FavWindowTest::colourMapRecoloursCellsAndLegend() {
    QWidget* window = OpenFav();
    auto* maps = Find<QComboBox>(window, "colourMap");
    // Four maps, and the default is the ten-class map the other tests check.
    QCOMPARE(maps->count(), 4);
    QCOMPARE(maps->currentText(), QString("Ten classes (red to black)"));
    Load(window, DataPath("grid_with_directions.txt"));
    const QImage seed = Picture(window)->image();
    maps->setCurrentIndex(2);                                     // viridis, continuous
    // (68, 1, 84) and (253, 231, 37) are the two ends of the viridis map.
    QCOMPARE(PixelAt(window, 2950, 4250), QColor(68, 1, 84));     // z = 1, the lowest
    QCOMPARE(PixelAt(window, 5450, 1750), QColor(253, 231, 37));  // z = 4, the highest
    // The legend's bar runs from the map's high end at the top to its low end at the bottom.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               24;
    };
    QVERIFY(near(PixelAt(window, 350, 3420), QColor(253, 231, 37)));
    QVERIFY(near(PixelAt(window, 350, 5380), QColor(68, 1, 84)));
    maps->setCurrentIndex(0);
    // Going back to the first map restores the first drawing pixel for pixel, so changing the map
    // loses nothing of the load.
    QCOMPARE(Picture(window)->image(), seed);
}

void FavWindowTest::badFieldIsSelected_data() {
    // Every row loads one_column_of_cells.txt, which the row names give as three columns; column 4
    // is therefore beyond the file.
    QTest::addColumn<QStringList>("fields");  // as in badInputClearsThePreviousLoad
    QTest::addColumn<QString>("faulty");
    QTest::newRow("x not a number") << QStringList{"Text4=a"} << "Text4";
    QTest::newRow("z beyond 50") << QStringList{"Text5=51"} << "Text5";
    QTest::newRow("no cell width") << QStringList{"Text6=0"} << "Text6";
    // When Max and Min clash, Max is the field picked out, not Min.
    QTest::newRow("max equals min") << QStringList{"Option1", "Text8=3", "Text9=3"} << "Text8";
    QTest::newRow("max below min") << QStringList{"Option1", "Text8=1", "Text9=3"} << "Text8";
    QTest::newRow("z beyond the file's 3 columns") << QStringList{"Text5=4"} << "Text5";
    QTest::newRow("mesh negative") << QStringList{"Text6=-1"} << "Text6";
    QTest::newRow("arrow length") << QStringList{"Text12=4", "Text13=far"} << "Text13";
}

void FavWindowTest::badFieldIsSelected() {
    QFETCH(QStringList, fields);
    QFETCH(QString, faulty);
    QWidget* window = OpenFav();
    TypeFields(window, fields);
    Load(window, DataPath("one_column_of_cells.txt"));
    QVERIFY(!NoticeText(window).isEmpty());
    // The helper's answer for the named field must be empty.
    QCOMPARE(FocusedAndSelected(window, qPrintable(faulty)), QString());
}

void FavWindowTest::enterLoads() {
    QWidget* window = OpenFav();
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return DataPath("equal_values.txt"); });
    // Return in an input field starts the same load as the button, dialog included.
    QTest::keyClick(Find<QLineEdit>(window, "Text6"), Qt::Key_Return);
    toolkit::FileDialog::SetTestAnswer({});
    QCOMPARE(Text(window, "Text1"), DataPath("equal_values.txt"));
    QCOMPARE(NoticeText(window), QString());
}

void FavWindowTest::profileWithoutALineAndEscape() {
    // Only the launcher is opened; the profile is shown directly, so no line has been drawn in
    // fav.
    Launcher();
    QWidget* profile = Registry().Show("favProfile");
    QVERIFY(profile);
    Click(profile, "resampleButton");
    QCOMPARE(NoticeText(profile),
             QString("There is no line yet: Shift-drag across the field in fav to draw one."));
    // Escape closes the profile, and the registry no longer finds it.
    QVERIFY(PressEscape(profile));
    QVERIFY(!Registry().Find("favProfile"));
}

// Creates the application and runs every private slot; the moc include is needed because
// FavWindowTest is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(FavWindowTest)
#include "fav_window_test.moc"
