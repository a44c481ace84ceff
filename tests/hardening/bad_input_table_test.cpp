// Bad text in every input field of every window, as one table. A row puts one of the texts
// below into one field after the window has shown a valid result, and presses every button
// that reads the field. Each press must either be refused with a message that names the field
// (in the window's message field or its notice) while every other field, the picture and the
// files stay as they were, or give the correct result; no field may ever show "inf" or "nan";
// and the window must give the valid result again once the field is put right.
//
// "-0" is a number: there the window must behave exactly as with "0" in that field.
//
// The file-name fields of the Instron and Triaxial windows are left to the file-fault tests:
// an empty name there does nothing by design, and any other text names a plot file to write.

#include <QImage>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "hardening_support.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"

using namespace hardening;
using testing_support::Click;
using testing_support::Find;
using testing_support::OpenFromLauncher;
using testing_support::Registry;
using testing_support::Type;

namespace {

struct InputField {
    const char* field;
    // The name that a refusal must give; for a file name, the words that say it cannot be used.
    const char* name;
    std::vector<const char*> buttons;  // every button whose press reads the field
    // Extra settings the field needs to be read at all (a manual scale, a column of directions).
    std::function<void(QWidget*)> prepare = {};
    bool number = true;  // false: a file name, for which "-0" is just another missing file
};

struct WindowCase {
    const char* launcherButton;
    const char* kind;
    const char* messageField;  // nullptr: the window reports through its notice
    // The texts of the message field that come with results; any other text is a refusal.
    const char* resultMessages;
    // Puts valid inputs into the window (files go to the scratch folder) and presses what
    // is needed before the fields hold their first results.
    std::function<void(QWidget*, const ScratchDir&)> setup;
    std::vector<InputField> fields;
};

void AnswerDialog(const fs::path& path) {
    const QString answer = Q(path);
    toolkit::FileDialog::SetTestAnswer([answer](const QString&) { return answer; });
}

void Manual(QWidget* window) {
    Find<QRadioButton>(window, "Option1")->click();
    Type(window, "Text8", "4");
    Type(window, "Text9", "1");
}

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> windows = [] {
        std::vector<WindowCase> w;
        w.push_back({"Command3",
                     "sig2",
                     nullptr,
                     "",
                     [](QWidget* window, const ScratchDir&) {
                         Type(window, "Text1", "30");
                         Type(window, "Text2", "10");
                         Type(window, "Text3", "10");
                         Type(window, "Text7", "30");
                     },
                     {{"Text1", "sigx", {"Command1", "Command3"}},
                      {"Text2", "sigy", {"Command1", "Command3"}},
                      {"Text3", "tauxy", {"Command1", "Command3"}},
                      {"Text7", "Alpha", {"Command3"}}}});

        WindowCase sig3{"Command5",
                        "sig3main",
                        nullptr,
                        "",
                        [](QWidget* window, const ScratchDir&) {
                            const char* values[6] = {"10", "20", "30", "5", "6", "7"};
                            for (int i = 0; i < 6; ++i) {
                                Type(window, qPrintable(QStringLiteral("Text%1").arg(i + 1)),
                                     values[i]);
                            }
                            Click(window, "Command1");  // fills Text7 to Text15
                            Click(window, "Command4");  // fills Text21 to Text29
                        },
                        {}};
        const char* components[6] = {"sigE", "sigN", "sigV", "tauEN", "tauNV", "tauVE"};
        const char* componentFields[6] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
        for (int i = 0; i < 6; ++i) {
            sig3.fields.push_back({componentFields[i], components[i], {"Command1", "Command4"}});
        }
        const char* principal[7] = {"s1", "s1 phai", "s1 theta", "s2", "s2 phai", "s2 theta", "s3"};
        const char* principalFields[7] = {"Text7",  "Text8",  "Text9", "Text10",
                                          "Text11", "Text12", "Text13"};
        for (int i = 0; i < 7; ++i)
            sig3.fields.push_back({principalFields[i], principal[i], {"Command7"}});
        sig3.fields.push_back({"Text17", "x-axis phai", {"Command4", "Command8"}});
        sig3.fields.push_back({"Text19", "x-axis theta", {"Command4", "Command8"}});
        sig3.fields.push_back({"Text18", "y-axis phai", {"Command4", "Command8"}});
        sig3.fields.push_back({"Text20", "y-axis theta", {"Command4", "Command8"}});
        const char* axes[6] = {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"};
        const char* axesFields[6] = {"Text21", "Text22", "Text23", "Text24", "Text25", "Text26"};
        for (int i = 0; i < 6; ++i) sig3.fields.push_back({axesFields[i], axes[i], {"Command8"}});
        w.push_back(sig3);

        w.push_back({"Command1",
                     "tamsumain",
                     "Text10",
                     " was created$",
                     [](QWidget* window, const ScratchDir& dir) {
                         Type(window, "Text1", Q(dir.Copy("elastic_new_merlin.raw")));
                         Type(window, "Text2", Q(dir / "elastic.plt"));
                     },
                     {{"Text3", "Diameter (mm)", {"Command3"}},
                      {"Text4", "Length (mm)", {"Command3"}},
                      {"fitFrom", "Fit from", {"Command3"}},
                      {"fitTo", "Fit to", {"Command3"}}}});

        WindowCase triaxial{"Command8",
                            "triaxial",
                            "Text10",
                            "^Plot file was created$",
                            [](QWidget* window, const ScratchDir& dir) {
                                Type(window, "Text1", Q(dir.Copy("elastic.dat")));
                                Type(window, "Text2", Q(dir / "elastic.plt"));
                            },
                            {}};
        const std::pair<const char*, const char*> triaxialFields[] = {
            {"Text3", "Diameter (mm)"},
            {"Text4", "Length (mm)"},
            {"Text11", "Piston dia (mm)"},
            {"Text15", "Load (kN) column"},
            {"Text16", "Load (kN) Cal"},
            {"Text17", "Stroke (mm) column"},
            {"Text18", "Stroke (mm) Cal"},
            {"Text19", "Radial disp. (mm) column"},
            {"Text20", "Radial disp. (mm) Cal"},
            {"Text24", "Pc (MPa) column"},
            {"Text25", "Pc (MPa) Cal"},
            {"Text21", "Sampling freq. (Hz)"},
            {"Text12", "A (10^-12)"},
            {"Text13", "B"},
            {"Text14", "C (10^-12)"},
            {"Text26", "EPSL (MPa)"},
            {"fitFrom", "Fit from"},
            {"fitTo", "Fit to"},
        };
        for (const auto& [field, name] : triaxialFields) {
            triaxial.fields.push_back({field, name, {"Command3"}});
        }
        w.push_back(triaxial);

        w.push_back({"Command2",
                     "least1",
                     "Text12",
                     "^$",
                     [](QWidget* window, const ScratchDir& dir) {
                         Type(window, "FileName", Q(dir.Copy("least_line.txt")));
                     },
                     {{"FileName", "cannot open", {"Command2"}, {}, false}}});

        w.push_back({"Command9",
                     "rma",
                     nullptr,
                     "",
                     [](QWidget* window, const ScratchDir& dir) {
                         AnswerDialog(dir.Copy("rma_three_columns.txt"));
                         Click(window, "Command3");
                         Type(window, "Text4", "1");
                         Type(window, "Text10", "3");
                     },
                     {{"Text4", "x column", {"Command1"}}, {"Text10", "y column", {"Command1"}}}});

        const auto directions = [](QWidget* window) { Type(window, "Text12", "4"); };
        w.push_back({"Command10",
                     "fav",
                     nullptr,
                     "",
                     [](QWidget*, const ScratchDir& dir) {
                         AnswerDialog(dir.Copy("fav_grid_with_directions.txt"));
                     },
                     {{"Text4", "x", {"Command3"}},
                      {"Text10", "y", {"Command3"}},
                      {"Text5", "z", {"Command3"}},
                      {"Text6", "Mesh size", {"Command3"}},
                      {"Text8", "Max", {"Command3"}, Manual},
                      {"Text9", "Min", {"Command3"}, Manual},
                      {"Text12", "Vector", {"Command3"}},
                      {"Text13", "Arrow length", {"Command3"}, directions}}});

        w.push_back({"Command6",
                     "quadratic",
                     "Text6",
                     "^(Solved\\.|Can't solve\\.)$",
                     [](QWidget* window, const ScratchDir&) {
                         Type(window, "Text1", "1");
                         Type(window, "Text2", "-3");
                         Type(window, "Text3", "2");
                     },
                     {{"Text1", "a", {"Command1"}},
                      {"Text2", "b", {"Command1"}},
                      {"Text3", "c", {"Command1"}}}});

        w.push_back({"Command11",
                     "cfai",
                     nullptr,
                     "",
                     [](QWidget* window, const ScratchDir&) {
                         Type(window, "Text1", "100");
                         Type(window, "Text2", "3");
                     },
                     {{"Text1", "qu", {"Command1"}}, {"Text2", "Slope", {"Command1"}}}});

        w.push_back({"Command12",
                     "permeability",
                     nullptr,
                     "",
                     [](QWidget* window, const ScratchDir&) {
                         Type(window, "Text2", "10");
                         Type(window, "Text3", "0.5");
                         Type(window, "Text4", "5");
                         Type(window, "Text5", "5");
                     },
                     {{"Text1", "Viscosity in Pa.s", {"Command1"}},
                      {"Text2", "Flow rate in ml/min", {"Command1"}},
                      {"Text3", "dp in MPa", {"Command1"}},
                      {"Text4", "dx in cm", {"Command1"}},
                      {"Text5", "Diameter in cm", {"Command1"}}}});

        // σ3max is left out: an empty σ3max is the default σci ÷ 4, not a fault.
        w.push_back(
            {"envelopeButton",
             "envelope",
             "messageBox",
             "^Both envelopes fitted to \\d+ tests\\.$",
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
             {{"gsiField", "GSI", {"fitButton"}}, {"disturbanceField", "D", {"fitButton"}}}});
        return w;
    }();
    return windows;
}

// What a window shows after a press: its fields, its notice, the perpendicularity notice
// window, and its picture if it has one.
struct Shown {
    FieldTexts fields;
    QString notice;
    bool perpendicularNotice = false;
    QImage picture;
};

Shown Capture(QWidget* window) {
    Shown shown;
    shown.fields = Fields(window);
    shown.notice = toolkit::NoticeText(window);
    QWidget* form2 = Registry().Find(QStringLiteral("Form2"));
    shown.perpendicularNotice = form2 && form2->isVisible();
    if (auto* picture = window->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"))) {
        shown.picture = picture->image();
    }
    return shown;
}

// Presses one button with no notice left over from an earlier press.
Shown Press(QWidget* window, const char* button) {
    DismissNotice(window);
    Registry().Unload(QStringLiteral("Form2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(window, button);
    return Capture(window);
}

// Puts every field back to the texts it had, before a press that must start from there.
void Restore(QWidget* window, const FieldTexts& texts) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->window() == window && texts.contains(field->objectName())) {
            field->setText(texts.value(field->objectName()));
        }
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        if (box->window() == window && texts.contains(box->objectName())) {
            box->setPlainText(texts.value(box->objectName()));
        }
    }
}

Shown PressAll(QWidget* window, const InputField& input) {
    Shown shown;
    for (const char* button : input.buttons) shown = Press(window, button);
    return shown;
}

}  // namespace

class BadInputTableTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void badTextInEveryField_data();
    void badTextInEveryField();
};

void BadInputTableTest::badTextInEveryField_data() {
    QTest::addColumn<int>("windowIndex");
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[] = {
        {"empty", QString()},
        {"blanks", QStringLiteral("   ")},
        {"abc", QStringLiteral("abc")},
        {"1e999", QStringLiteral("1e999")},
        {"-0", QStringLiteral("-0")},
        {"1,5", QStringLiteral("1,5")},
        {"10000 characters", QString(10000, QLatin1Char('1'))},
    };
    const auto& windows = Windows();
    for (int w = 0; w < int(windows.size()); ++w) {
        for (int f = 0; f < int(windows[w].fields.size()); ++f) {
            const InputField& input = windows[w].fields[f];
            for (const auto& [label, text] : texts) {
                QTest::addRow("%s %s (%s): %s", windows[w].kind, input.field, input.name, label)
                    << w << f << text;
            }
        }
    }
}

// Windows that clear a refused run's results, so that nothing stale stands beside the message.
bool ClearsOnRefusal(const QString& kind) { return kind == QLatin1String("fav"); }

// What is wrong with the fields after a refused press, or empty. A window that keeps earlier
// results shows every field as `expected`; one that clears them may empty the fields a run writes
// (fav's Text1 names the file loaded last, so it must go), and changes nothing typed.
QString WrongAfterRefusal(const QString& kind, const FieldTexts& expected,
                          const FieldTexts& after) {
    if (!ClearsOnRefusal(kind))
        return after == expected ? QString() : ChangedFields(expected, after);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString now = after.value(it.key());
        if (now != it.value() && !now.isEmpty()) return it.key() + " became " + now;
    }
    if (!after.value(QStringLiteral("Text1")).isEmpty()) return QStringLiteral("Text1 was kept");
    return QString();
}

void BadInputTableTest::badTextInEveryField() {
    QFETCH(int, windowIndex);
    QFETCH(int, fieldIndex);
    QFETCH(QString, text);
    const WindowCase& spec = Windows()[windowIndex];
    const InputField& input = spec.fields[fieldIndex];
    const QString message = spec.messageField ? QString::fromLatin1(spec.messageField) : QString();

    ScratchDir dir;
    QWidget* window = OpenFromLauncher(spec.launcherButton, spec.kind);
    QVERIFY(window);
    spec.setup(window, dir);
    if (input.prepare) input.prepare(window);

    // A valid result first. Some presses write fields that others read (sig3main), so a press
    // that must give this result again starts from these same texts.
    const FieldTexts initial = Fields(window);
    const Shown before = PressAll(window, input);
    QCOMPARE(before.notice, QString());
    QVERIFY2(FieldShowingNonFinite().isEmpty(), qPrintable(FieldShowingNonFinite()));
    const FileTree filesBefore = Snapshot(dir.path());

    if (input.number && text == QStringLiteral("-0")) {
        // Negative zero is zero: the window must show what it shows for "0", and where it
        // refuses 0, the earlier results stay.
        Restore(window, before.fields);
        Type(window, input.field, QStringLiteral("0"));
        const Shown zero = PressAll(window, input);
        const QString zeroSaid = message.isEmpty() ? zero.notice : zero.fields.value(message);
        const bool refused = message.isEmpty()
                                 ? !zero.notice.isEmpty()
                                 : !QRegularExpression(QLatin1String(spec.resultMessages))
                                        .match(zeroSaid)
                                        .hasMatch();
        qInfo().noquote() << (refused ? "0 is refused:" : "0 gives a result:")
                          << zeroSaid.left(200);
        if (refused) {
            FieldTexts kept = before.fields;
            kept.insert(input.field, QStringLiteral("0"));
            if (!message.isEmpty()) kept.insert(message, zeroSaid);
            const QString wrong = WrongAfterRefusal(spec.kind, kept, zero.fields);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        Restore(window, before.fields);
        Type(window, input.field, text);
        const Shown negativeZero = PressAll(window, input);
        FieldTexts expected = zero.fields;
        expected.insert(input.field, text);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // A message may quote the field's text.
            if (negativeZero.fields.value(it.key()) != it.value()) {
                it.value().replace(QStringLiteral("\"0\""), QStringLiteral("\"-0\""));
            }
        }
        QVERIFY2(negativeZero.fields == expected,
                 qPrintable(ChangedFields(expected, negativeZero.fields)));
        QCOMPARE(negativeZero.notice,
                 QString(zero.notice).replace(QStringLiteral("\"0\""), QStringLiteral("\"-0\"")));
        QCOMPARE(negativeZero.perpendicularNotice, zero.perpendicularNotice);
        if (spec.kind != QLatin1String("sig3main")) QVERIFY(negativeZero.picture == zero.picture);
        QVERIFY2(FieldShowingNonFinite().isEmpty(), qPrintable(FieldShowingNonFinite()));
    } else {
        Type(window, input.field, text);
        for (const char* button : input.buttons) {
            const Shown after = Press(window, button);
            const QString said = message.isEmpty() ? after.notice : after.fields.value(message);
            qInfo().noquote() << button << "says:" << said.left(200);
            QVERIFY2(!said.isEmpty(),
                     qPrintable(QStringLiteral("no message after %1").arg(button)));
            // An empty file name is refused before any file is opened, naming its field.
            const bool namesTheEmptyField =
                !input.number && text.isEmpty() && said.startsWith(QLatin1String(input.field));
            QVERIFY2(said.contains(QLatin1String(input.name)) || namesTheEmptyField,
                     qPrintable(said.left(300)));
            QVERIFY2(said.size() <= 400, qPrintable("a message of " + QString::number(said.size()) +
                                                    " characters: " + said.left(300)));
            FieldTexts expected = before.fields;
            expected.insert(input.field, text);
            if (!message.isEmpty()) expected.insert(message, said);
            const QString wrong = WrongAfterRefusal(spec.kind, expected, after.fields);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            if (!ClearsOnRefusal(spec.kind)) QVERIFY(after.picture == before.picture);
            QVERIFY(!after.perpendicularNotice);
            QVERIFY2(FieldShowingNonFinite().isEmpty(), qPrintable(FieldShowingNonFinite()));
            const QString changedFiles = Difference(filesBefore, Snapshot(dir.path()));
            QVERIFY2(changedFiles.isEmpty(), qPrintable(changedFiles));
        }
    }

    // Still usable: the valid texts give the valid result again.
    Restore(window, initial);
    const Shown again = PressAll(window, input);
    QVERIFY2(again.fields == before.fields, qPrintable(ChangedFields(before.fields, again.fields)));
    QCOMPARE(again.notice, QString());
    // The stereographic plot adds each drawing to what it holds; the viewer draws afresh.
    if (spec.kind != QLatin1String("sig3main")) QVERIFY(again.picture == before.picture);
}

QTEST_MAIN(BadInputTableTest)
#include "bad_input_table_test.moc"
