#include "labtest/triaxial_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "labtest/run_reduction.h"
#include "toolkit/fields.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

// The design is 7992 × 6108 twips; the window grows to the right for the curves and the fit
// range, and downwards for the group of the loading branch's values.
TriaxialWindow::TriaxialWindow() : LabTestWindow("triaxial", "Triaxial", 14760, 9080) {
    AddLabel("Label1", "input", 120, 120, 612, 372);
    datFile_ = AddField("Text1", "*.dat", 840, 120, 3372, 264);
    auto* chooseDat = AddButton("Command1", "...", 4320, 120, 372, 252);
    AddLabel("Label2", "output", 120, 480, 612, 372);
    plotFile_ = AddField("Text2", "*.plt", 840, 480, 3372, 264);
    auto* choosePlot = AddButton("Command2", "...", 4320, 480, 372, 252);
    AddLabel("Label3", "Diameter (mm)", 120, 1080, 1212, 372);
    diameter_ = AddField("Text3", "30", 1560, 1080, 732, 264);
    AddLabel("Label4", "Length (mm)", 120, 1440, 1212, 372);
    length_ = AddField("Text4", "60", 1560, 1440, 732, 264);
    AddLabel("label11", "Piston dia (mm)", 120, 1800, 1332, 372);
    piston_ = AddField("Text11", "50", 1560, 1800, 732, 264);
    auto* go = AddButton("Command3", "Go!", 120, 2160, 1092, 372);
    auto* close = AddButton("Command4", "Close", 120, 2640, 1092, 372);
    AddLabel("Label16", "Column", 3600, 840, 852, 252);
    AddLabel("Label17", "Cal", 4920, 840, 852, 372);
    AddLabel("Label15", "Load (kN)", 2400, 1080, 972, 252);
    loadColumn_ = AddField("Text15", "1", 3720, 1080, 612, 264);
    loadCal_ = AddField("Text16", "-30", 4680, 1080, 852, 264);
    AddLabel("Label18", "Stroke (mm)", 2400, 1440, 1092, 252);
    strokeColumn_ = AddField("Text17", "2", 3720, 1440, 612, 264);
    strokeCal_ = AddField("Text18", "-1", 4680, 1440, 852, 264);
    AddLabel("Label19", "Radial disp. (mm)", 2400, 1800, 1332, 372);
    radialColumn_ = AddField("Text19", "3", 3720, 1800, 612, 264);
    radialCal_ = AddField("Text20", "0.04", 4680, 1800, 852, 264);
    AddLabel("Lebel21", "Pc (MPa)", 2400, 2160, 972, 372);
    confiningColumn_ = AddField("Text24", "4", 3720, 2160, 612, 264);
    confiningCal_ = AddField("Text25", "10", 4680, 2160, 852, 264);
    AddLabel("Label20", "Sampling freq. (Hz)", 2400, 2520, 1812, 372);
    frequency_ = AddField("Text21", "1", 4680, 2520, 852, 264);
    AddLabel("Label12", "A (10^-12)", 5760, 1080, 1092, 372);
    a_ = AddField("Text12", "66.5", 6840, 1080, 732, 264);
    AddLabel("Label13", "B", 5760, 1440, 1212, 372);
    b_ = AddField("Text13", "0.856", 6840, 1440, 732, 264);
    AddLabel("Label14", "C (10^-12)", 5760, 1800, 972, 372);
    c_ = AddField("Text14", "-1.712", 6840, 1800, 732, 264);
    AddLabel("Label21", "EPSL (MPa)", 5760, 2280, 1092, 372);
    epsl_ = AddField("Text26", "1", 6840, 2280, 732, 264);
    AddLabel("Label5", "Peak strength  (MPa)", 120, 4080, 2052, 372);
    results_[0] = AddField("Text5", "0", 2880, 4080, 1332, 264);
    AddLabel("Label6", "Young's modulus (GPa)", 120, 4440, 2052, 372);
    results_[1] = AddField("Text6", "0", 2880, 4440, 1332, 264);
    AddLabel("Label7", "Poisson's ratio", 120, 4800, 1332, 372);
    results_[2] = AddField("Text7", "0", 2880, 4800, 1332, 264);
    AddLabel("Label8", "Critical compressive strain (10^-2)", 120, 5160, 2652, 252);
    results_[3] = AddField("Text8", "0", 2880, 5160, 1332, 264);
    AddLabel("Label9", "Critical extensile strain (10^-2)", 120, 5520, 2652, 372);
    results_[4] = AddField("Text9", "0", 2880, 5520, 1332, 264);
    AddLabel("Label10", "Message:", 4320, 3840, 1092, 252);
    message_ = AddTextBox("Text10", "", 4320, 4200, 3492, 1692);
    AddCurvesAndFitRange(8040, 120, [this] { return datFile_->text(); });
    AddMoreResults(120, 6000, 4212, 2880);

    connect(chooseDat, &QPushButton::clicked, this, &TriaxialWindow::chooseDatFileClicked);
    connect(choosePlot, &QPushButton::clicked, this, &TriaxialWindow::choosePlotFileClicked);
    connect(go, &QPushButton::clicked, this, &TriaxialWindow::goClicked);
    connect(close, &QPushButton::clicked, this, &TriaxialWindow::closeClicked);
    FinishDesign();
}

void TriaxialWindow::chooseDatFileClicked() {
    dialog_.SetFilter("dat files (*.dat)|*.dat|All files|*.*|");
    dialog_.SetFileName(QString());
    dialog_.Show(this);
    datFile_->setText(dialog_.fileName());
}

void TriaxialWindow::choosePlotFileClicked() {
    dialog_.SetFilter("plt files (*.plt)|*.plt|All files|*.*|");
    dialog_.SetFileName(QString());
    dialog_.Show(this);
    plotFile_->setText(dialog_.fileName());
}

void TriaxialWindow::goClicked() {
    std::optional<std::string> bad;
    auto readDouble = [&](const QLineEdit* field, const char* name) {
        const auto value = toolkit::ReadDouble(field, name);
        if (!value && !bad) bad = value.error();
        return value ? *value : 0.0;
    };
    auto readSingle = [&](const QLineEdit* field, const char* name) {
        const auto value = toolkit::ReadSingle(field, name);
        if (!value && !bad) bad = value.error();
        return value ? *value : 0.0f;
    };
    labtest::TriaxialRun run;
    run.datFile = Utf8(datFile_->text());
    run.plotFile = Utf8(plotFile_->text());
    labtest::TriaxialSettings& s = run.settings;
    s.diameter = readDouble(diameter_, "Diameter (mm)");
    s.length = readDouble(length_, "Length (mm)");
    s.pistonDiameter = readDouble(piston_, "Piston dia (mm)");
    s.a = readDouble(a_, "A (10^-12)");
    s.b = readSingle(b_, "B");
    s.c = readDouble(c_, "C (10^-12)");
    s.epsl = readDouble(epsl_, "EPSL (MPa)");
    s.frequency = readSingle(frequency_, "Sampling freq. (Hz)");
    s.load = {readSingle(loadColumn_, "Load (kN) column"), readSingle(loadCal_, "Load (kN) Cal")};
    s.stroke = {readSingle(strokeColumn_, "Stroke (mm) column"),
                readSingle(strokeCal_, "Stroke (mm) Cal")};
    s.radial = {readSingle(radialColumn_, "Radial disp. (mm) column"),
                readSingle(radialCal_, "Radial disp. (mm) Cal")};
    s.confining = {readSingle(confiningColumn_, "Pc (MPa) column"),
                   readSingle(confiningCal_, "Pc (MPa) Cal")};
    if (bad) return toolkit::SetTextBoxText(message_, FromUtf8(*bad));
    const auto fitRange = ReadFitRange();
    if (!fitRange) return toolkit::SetTextBoxText(message_, FromUtf8(fitRange.error()));
    run.fitRange = *fitRange;
    ShowOutcome(labtest::RunTriaxialTest(run), results_, message_);
}

void TriaxialWindow::closeClicked() { toolkit::CloseOperation(this, true); }
