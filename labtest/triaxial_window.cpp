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
TriaxialWindow::TriaxialWindow() : LabTestWindow(QStringLiteral(":/labtest/triaxial_design.json")) {
    AddCurvesAndFitRange(8040, 120);
    AddMoreResults(120, 6000, 4212, 2880, "peak deviator");
    // A delimited export read through an import profile instead of the dat file's columns.
    const int row = ColumnsRow(120);
    connect(AddButton("columnsButton", "Columns…", 8040, row - 60, 1500, 372),
            &QPushButton::clicked, this, &TriaxialWindow::columnsClicked);
    useColumns_ = AddCheck("useColumnsProfile", "Read through the profile", 9660, row, 2400, 252);
    useColumns_->setEnabled(false);
    columnsProfile_ = AddLabel("columnsProfileLabel", "", 12180, row, 2340, 252);
    Explain({{"columnsButton",
              "Columns…: read a delimited export (CSV, tab or semicolon, with header rows and "
              "units) through an import profile chosen in a dialog; the Cal fields still apply "
              "on top of its units"},
             {"useColumnsProfile",
              "Read the input through the import profile instead of the Column fields"},
             {"columnsProfileLabel", "The import profile that Columns… chose"}});
    datDialog_.SetFilter("dat files (*.dat)|*.dat|All files|*.*|");
    plotDialog_.SetFilter("plt files (*.plt)|*.plt|All files|*.*|");
    GoOnEnter(OnClick("Command3", &TriaxialWindow::goClicked),
              {piston_, loadColumn_, loadCal_, strokeColumn_, strokeCal_, radialColumn_, radialCal_,
               confiningColumn_, confiningCal_, frequency_, a_, b_, c_, epsl_});
    OpenWithCtrlO(OnClick("Command1", &TriaxialWindow::chooseDatFileClicked));
    OnClick("Command2", &TriaxialWindow::choosePlotFileClicked);
    FinishDesign();
}

void TriaxialWindow::columnsClicked() {
    if (ChooseColumns(labtest::TestKind::Triaxial, columnsProfile_)) {
        useColumns_->setEnabled(true);
        useColumns_->setChecked(true);
    }
}

// A cancelled dialog leaves the name as it was.
void TriaxialWindow::chooseDatFileClicked() {
    if (const auto chosen = datDialog_.Choose(this, inputFile_->text())) {
        inputFile_->setText(*chosen);
    }
}

void TriaxialWindow::choosePlotFileClicked() {
    if (const auto chosen = plotDialog_.Choose(this, plotFile_->text())) {
        plotFile_->setText(*chosen);
    }
}

// The plot file is not checked first: a name that is no file still shows the results, and the
// message says that the file was not written.
void TriaxialWindow::goClicked() {
    if (NamesNoFile(inputFile_, "input", "choose the dat file with \"...\"")) return;
    toolkit::FieldReader reader;
    labtest::TriaxialRun run;
    run.datFile = Utf8(inputFile_->text());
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
    if (Refused(reader, run.fitRange) || !MayWritePlotFile()) return;
    if (useColumns_->isChecked()) run.profile = profile_;
    ShowOutcome(labtest::RunTriaxialTest(run));
}
