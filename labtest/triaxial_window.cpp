#include "labtest/triaxial_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "labtest/run_reduction.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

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
    datDialog_.SetFilter("dat files (*.dat)|*.dat|All files|*.*|");
    plotDialog_.SetFilter("plt files (*.plt)|*.plt|All files|*.*|");
    feedback_ = toolkit::Feedback(this, message_);

    Explain({
        {"Text1",
         "input: the dat file of the data logger, four channels a record; \"...\" or "
         "Ctrl+O chooses it"},
        {"Command1", "Choose the dat file (Ctrl+O)"},
        {"Text2", "output: the plot file (.plt) that \"Go!\" writes, replaced when it exists"},
        {"Command2", "Name the plot file: a Save dialog, which may name a new file"},
        {"Text3", "Diameter: specimen diameter, mm"},
        {"Text4", "Length: specimen length, mm"},
        {"Text11",
         "Piston dia: diameter of the loading piston, mm; the confining pressure on "
         "its area is taken off the load"},
        {"Command3",
         "Go!: reduce the dat file, show the results and write the plot file "
         "(Enter in a field)"},
        {"Command4", "Close the window and show the launcher"},
        {"Text15", "Load Column: the record item (1 to 4) that holds the load; 0 reads 0"},
        {"Text16", "Load Cal: calibration factor, kN per logger unit"},
        {"Text17", "Stroke Column: the record item (1 to 4) that holds the stroke; 0 reads 0"},
        {"Text18", "Stroke Cal: calibration factor, mm per logger unit"},
        {"Text19",
         "Radial disp. Column: the record item (1 to 4) that holds the radial "
         "displacement; 0 reads 0"},
        {"Text20", "Radial disp. Cal: calibration factor, mm per logger unit"},
        {"Text24",
         "Pc Column: the record item (1 to 4) that holds the confining pressure; 0 "
         "reads 0"},
        {"Text25", "Pc Cal: calibration factor, MPa per logger unit"},
        {"Text21", "Sampling freq.: records a second, Hz; record n is at (n - 1) / freq. s"},
        {"Text12",
         "A: machine compliance taken off the stroke strain, 10^-12 per Pa "
         "(axial strain = stroke / length - A x axial stress)"},
        {"Text13",
         "B: factor of the radial displacement, no unit (radial strain = B x radial "
         "disp. / diameter - C x Pc)"},
        {"Text14",
         "C: correction of the radial strain for the confining pressure, 10^-12 per "
         "Pa"},
        {"Text26",
         "EPSL: stress above the confining pressure that marks the start of "
         "deviatoric loading, MPa"},
        {"Text5", "Peak strength: greatest axial stress, confining pressure included, MPa"},
        {"Text6",
         "Young's modulus E over the fit range (40 to 60 % of the peak deviator), "
         "GPa"},
        {"Text7", "Poisson's ratio over the fit range, no unit"},
        {"Text8",
         "Critical compressive strain: axial strain at the peak, % (the label's "
         "10^-2)"},
        {"Text9", "Critical extensile strain: radial strain at the peak, % (the label's 10^-2)"},
        {"Text10", "Message: what \"Go!\" did, or why it stopped"},
    });
    GoOnEnter(go, {datFile_, plotFile_, diameter_, length_, piston_, loadColumn_, loadCal_,
                   strokeColumn_, strokeCal_, radialColumn_, radialCal_, confiningColumn_,
                   confiningCal_, frequency_, a_, b_, c_, epsl_});
    OpenWithCtrlO(chooseDat);

    connect(chooseDat, &QPushButton::clicked, this, &TriaxialWindow::chooseDatFileClicked);
    connect(choosePlot, &QPushButton::clicked, this, &TriaxialWindow::choosePlotFileClicked);
    connect(go, &QPushButton::clicked, this, &TriaxialWindow::goClicked);
    connect(close, &QPushButton::clicked, this, &TriaxialWindow::closeClicked);
    FinishDesign();
}

void TriaxialWindow::chooseDatFileClicked() {
    datDialog_.SetFileName(QString());
    datDialog_.Show(this);
    datFile_->setText(datDialog_.fileName());
}

void TriaxialWindow::choosePlotFileClicked() {
    plotDialog_.SetFileName(QString());
    plotDialog_.Show(this);
    plotFile_->setText(plotDialog_.fileName());
}

// The plot file is not checked first: a name that is no file still shows the results, and the
// message says that the file was not written.
void TriaxialWindow::goClicked() {
    if (NamesNoFile(datFile_, "input", "choose the dat file with \"...\"")) return;
    toolkit::FieldReader reader;
    labtest::TriaxialRun run;
    run.datFile = Utf8(datFile_->text());
    run.plotFile = Utf8(plotFile_->text());
    labtest::TriaxialSettings& s = run.settings;
    s.diameter = reader.Double(diameter_, "Diameter (mm)");
    s.length = reader.Double(length_, "Length (mm)");
    s.pistonDiameter = reader.Double(piston_, "Piston dia (mm)");
    s.a = reader.Double(a_, "A (10^-12)");
    s.b = reader.Single(b_, "B");
    s.c = reader.Double(c_, "C (10^-12)");
    s.epsl = reader.Double(epsl_, "EPSL (MPa)");
    s.frequency = reader.Single(frequency_, "Sampling freq. (Hz)");
    s.load = {reader.Single(loadColumn_, "Load (kN) column"),
              reader.Single(loadCal_, "Load (kN) Cal")};
    s.stroke = {reader.Single(strokeColumn_, "Stroke (mm) column"),
                reader.Single(strokeCal_, "Stroke (mm) Cal")};
    s.radial = {reader.Single(radialColumn_, "Radial disp. (mm) column"),
                reader.Single(radialCal_, "Radial disp. (mm) Cal")};
    s.confining = {reader.Single(confiningColumn_, "Pc (MPa) column"),
                   reader.Single(confiningCal_, "Pc (MPa) Cal")};
    run.fitRange = ReadFitRange(reader);
    if (Refused(reader, run.fitRange)) return;
    ShowOutcome(labtest::RunTriaxialTest(run), results_);
}

void TriaxialWindow::closeClicked() { toolkit::CloseOperation(this, true); }
