// One table of (window, action) over every window with a compute button, after a valid run:
//   cancel       Cancel (or Escape) in each of the window's file dialogs changes no field and
//                no picture; only the message may say that nothing was chosen.
//   failure      a press that fails clears the results and pictures it would have replaced,
//                so that nothing shown belongs to an earlier run.
//   replace-no   a typed output that exists and is no plot file is asked about; No leaves the
//                file, every field, the message and the picture as they were.
//   replace-yes  Yes replaces it with the plot file.
//   replace-own  a plot file of the tool's own is replaced without a question.

#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "hardening_support.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/question.h"

using namespace hardening;
using testing_support::Click;
using testing_support::Find;
using testing_support::OpenFromLauncher;
using testing_support::Type;

namespace {

struct WindowCase {
    const char* launcherButton;
    const char* kind;
    // Puts valid inputs into the window; files go to the scratch folder.
    std::function<void(QWidget*, const ScratchDir&)> prepare;
    const char* compute;
    // The fields and pictures that a run fills and a failed press must empty.
    QStringList results;
    QStringList pictures;
    // Makes the next press of `compute` fail.
    std::function<void(QWidget*, const ScratchDir&)> spoil;
    const char* message = nullptr;  // the message field; none for a window with a notice
    QStringList browse = {};        // the buttons that open a file dialog
    const char* output = nullptr;   // the field that names the plot file written
};

void AnswerDialog(const fs::path& path) {
    const QString answer = Q(path);
    toolkit::FileDialog::SetTestAnswer([answer](const QString&) { return answer; });
}

const QStringList kLabResults = {"Text5", "Text6", "Text7", "Text8", "Text9", "eSecant50"};

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> windows = {
        {"Command3",
         "sig2",
         [](QWidget* window, const ScratchDir&) {
             Type(window, "Text1", "10");
             Type(window, "Text2", "4");
             Type(window, "Text3", "4");
         },
         "Command1",
         {"Text4", "Text5", "Text6"},
         {},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text3", "abc"); }},
        {"Command5",
         "sig3main",
         [](QWidget* window, const ScratchDir&) {
             const char* values[6] = {"10", "20", "30", "5", "6", "7"};
             for (int i = 0; i < 6; ++i) {
                 Type(window, qPrintable(QStringLiteral("Text%1").arg(i + 1)), values[i]);
             }
         },
         "Command1",
         {"Text7", "Text10", "Text13", "i1Field", "qField"},
         {},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text4", "abc"); }},
        {"Command1",
         "tamsumain",
         [](QWidget* window, const ScratchDir& dir) {
             Type(window, "Text1", Q(dir.Copy("elastic_new_merlin.raw")));
             Type(window, "Text2", Q(dir / "elastic.plt"));
         },
         "Command3",
         kLabResults,
         {"curvesPicture"},
         [](QWidget* window, const ScratchDir& dir) {
             Type(window, "Text1", Q(dir / "missing.raw"));
         },
         "Text10",
         {"Command1"},
         "Text2"},
        {"Command8",
         "triaxial",
         [](QWidget* window, const ScratchDir& dir) {
             Type(window, "Text1", Q(dir.Copy("elastic.dat")));
             Type(window, "Text2", Q(dir / "elastic.plt"));
         },
         "Command3",
         kLabResults,
         {"curvesPicture"},
         // A fit range that changed and was refused: the picture showed the earlier one.
         [](QWidget* window, const ScratchDir&) { Type(window, "fitTo", "30"); },
         "Text10",
         {"Command1", "Command2"},
         "Text2"},
        {"Command2",
         "least1",
         [](QWidget* window, const ScratchDir& dir) {
             Type(window, "FileName", Q(dir.Copy("least_line.txt")));
         },
         "Command2",
         {"Text1", "Text2", "Text7", "Text8"},
         {},
         [](QWidget* window, const ScratchDir& dir) {
             Type(window, "FileName", Q(dir / "missing.txt"));
         },
         "Text12",
         {"Command1"}},
        {"Command9",
         "rma",
         [](QWidget* window, const ScratchDir& dir) {
             AnswerDialog(dir.Copy("rma_three_columns.txt"));
             Click(window, "Command3");
             Type(window, "Text4", "1");
             Type(window, "Text10", "3");
         },
         "Command1",
         {"Text8", "Text9", "Text12"},
         {"scatterPlot"},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text10", "9"); },
         nullptr,
         {"Command3"}},
        {"envelopeButton",
         "envelope",
         [](QWidget* window, const ScratchDir&) {
             auto* table = Find<QTableWidget>(window, "pairTable");
             const char* cells[3][2] = {{"0", "100"}, {"10", "151.4"}, {"30", "230"}};
             table->setRowCount(3);
             for (int row = 0; row < 3; ++row) {
                 for (int column = 0; column < 2; ++column) {
                     table->setItem(row, column, new QTableWidgetItem(cells[row][column]));
                 }
             }
         },
         "fitButton",
         {"tests", "mc-slope", "hb-sigci", "hb-mi", "sigma-cm"},
         {"principalPicture", "mohrPicture"},
         [](QWidget* window, const ScratchDir&) { Type(window, "gsiField", "abc"); },
         "messageBox",
         {"loadButton"}},
        // fav's Load both chooses the file and draws it.
        {"Command10",
         "fav",
         [](QWidget*, const ScratchDir& dir) {
             AnswerDialog(dir.Copy("fav_grid_with_directions.txt"));
         },
         "Command3",
         {"Text1", "Text7", "Text14", "Text17"},
         {"Picture1"},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text5", "60"); },
         nullptr,
         {"Command3"}},
        {"Command6",
         "quadratic",
         [](QWidget* window, const ScratchDir&) {
             Type(window, "Text1", "1");
             Type(window, "Text2", "-3");
             Type(window, "Text3", "2");
         },
         "Command1",
         {"Text4", "Text5"},
         {},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text1", "0"); },
         "Text6"},
        {"Command11",
         "cfai",
         [](QWidget* window, const ScratchDir&) {
             Type(window, "Text1", "100");
             Type(window, "Text2", "3");
         },
         "Command1",
         {"Text3", "Text4"},
         {},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text2", "abc"); }},
        {"Command12",
         "permeability",
         [](QWidget* window, const ScratchDir&) {
             Type(window, "Text2", "10");
             Type(window, "Text3", "0.5");
             Type(window, "Text4", "5");
             Type(window, "Text5", "5");
         },
         "Command1",
         {"Text6"},
         {},
         [](QWidget* window, const ScratchDir&) { Type(window, "Text3", "0"); }},
    };
    return windows;
}

toolkit::PictureBox* PictureOf(QWidget* window, const QString& name) {
    return Find<toolkit::PictureBox>(window, qPrintable(name));
}

// The fields and pictures as shown, to compare before and after an action.
struct Shown {
    FieldTexts fields;
    QList<QImage> pictures;
    bool operator==(const Shown&) const = default;
};

Shown Capture(QWidget* window, const WindowCase& spec, bool withMessage) {
    Shown shown{Fields(window), {}};
    if (!withMessage && spec.message) shown.fields.remove(QString::fromLatin1(spec.message));
    for (const QString& name : spec.pictures) shown.pictures << PictureOf(window, name)->image();
    return shown;
}

QString Said(QWidget* window, const WindowCase& spec) {
    return spec.message ? testing_support::Text(window, spec.message) : toolkit::NoticeText(window);
}

}  // namespace

class WindowActionsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void windowAction_data();
    void windowAction();
};

void WindowActionsTest::windowAction_data() {
    QTest::addColumn<int>("windowIndex");
    QTest::addColumn<QString>("action");
    const auto& windows = Windows();
    for (int w = 0; w < int(windows.size()); ++w) {
        QStringList actions = {"failure"};
        if (!windows[w].browse.isEmpty()) actions << "cancel";
        if (windows[w].output)
            actions << "replace-no"
                    << "replace-yes"
                    << "replace-own";
        for (const QString& action : actions) {
            QTest::addRow("%s %s", windows[w].kind, qPrintable(action)) << w << action;
        }
    }
}

void WindowActionsTest::windowAction() {
    QFETCH(int, windowIndex);
    QFETCH(QString, action);
    const WindowCase& spec = Windows()[windowIndex];
    ScratchDir dir;
    QWidget* window = OpenFromLauncher(spec.launcherButton, spec.kind);
    QVERIFY(window);
    spec.prepare(window, dir);
    QStringList questions;
    toolkit::SetQuestionTestAnswer([&](const QString& question) {
        questions << question;
        return action == "replace-yes";
    });

    // A valid run first: every result and picture of the action's window filled.
    Click(window, spec.compute);
    DismissNotice(window);
    for (const QString& field : spec.results) {
        QVERIFY2(!testing_support::Text(window, qPrintable(field)).isEmpty(), qPrintable(field));
    }
    for (const QString& name : spec.pictures) {
        QVERIFY2(!PictureOf(window, name)->drawing().layers.empty(), qPrintable(name));
    }
    QVERIFY(questions.isEmpty());

    if (action == "cancel") {
        const Shown before = Capture(window, spec, false);
        toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
        for (const QString& button : spec.browse) {
            Click(window, qPrintable(button));
            const Shown after = Capture(window, spec, false);
            QVERIFY2(after.fields == before.fields,
                     qPrintable(button + ": " + ChangedFields(before.fields, after.fields)));
            QVERIFY2(after.pictures == before.pictures, qPrintable(button));
        }
    } else if (action == "failure") {
        spec.spoil(window, dir);
        Click(window, spec.compute);
        QVERIFY2(!Said(window, spec).isEmpty(), "the failure says nothing");
        for (const QString& field : spec.results) {
            QVERIFY2(testing_support::Text(window, qPrintable(field)).isEmpty(),
                     qPrintable(field + " still shows " +
                                testing_support::Text(window, qPrintable(field))));
        }
        for (const QString& name : spec.pictures) {
            QVERIFY2(PictureOf(window, name)->drawing().layers.empty(), qPrintable(name));
        }
    } else {
        // The output field names the plot file that the first run wrote.
        const std::string output = testing_support::Text(window, spec.output).toStdString();
        const std::string plotText = ReadFile(output);
        if (action != "replace-own") WriteFile(output, "my notes\n");
        const std::string kept = ReadFile(output);
        const Shown before = Capture(window, spec, true);
        Click(window, spec.compute);
        if (action == "replace-own") {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
            QCOMPARE(ReadFile(output), plotText);
        } else {
            QCOMPARE(questions.size(), 1);
            QCOMPARE(questions[0], Q(output) +
                                       " exists and is not a plot file. Replace it "
                                       "with the plot file?");
            if (action == "replace-no") {
                QCOMPARE(ReadFile(output), kept);
                const Shown after = Capture(window, spec, true);
                QVERIFY2(after == before, qPrintable(ChangedFields(before.fields, after.fields)));
            } else {
                QCOMPARE(ReadFile(output), plotText);
                QVERIFY2(Said(window, spec).contains("created"), qPrintable(Said(window, spec)));
            }
        }
    }
}

QTEST_MAIN(WindowActionsTest)
#include "window_actions_test.moc"
