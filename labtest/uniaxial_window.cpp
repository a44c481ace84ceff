#include "labtest/uniaxial_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

// The design is 4812 × 5844 twips; the window grows to the right for the curves and the fit
// range, and downwards for the group of the loading branch's values.
UniaxialWindow::UniaxialWindow() : LabTestWindow("tamsumain", "Instron", 11580, 8960) {
    AddLabel("Label1", "input", 120, 120, 612, 372);
    rawFile_ = AddField("Text1", "*.raw", 840, 120, 3372, 264);
    auto* choose = AddButton("Command1", "...", 4320, 120, 372, 252);
    AddLabel("Label2", "output", 120, 480, 972, 252);
    plotFile_ = AddField("Text2", "", 840, 480, 3372, 264);
    AddLabel("Label3", "Diameter (mm)", 120, 840, 1212, 372);
    diameter_ = AddField("Text3", "30", 1320, 840, 732, 264);
    AddLabel("Label4", "Length (mm)", 2280, 840, 1212, 372);
    length_ = AddField("Text4", "60", 3480, 840, 732, 264);
    newMerlin_ = AddOption("Option1", "Option1", 120, 1200, 252, 180);
    AddLabel("Label11", "New merlin", 480, 1200, 1332, 372);
    oldMerlin_ = AddOption("Option2", "Option2", 120, 1440, 252, 252);
    AddLabel("Label12", "Old merlin", 480, 1440, 1212, 372);
    bluehill_ = AddOption("Option3", "Option3", 120, 1680, 252, 180);
    AddLabel("Label13", "Bluehill", 480, 1680, 1092, 252);
    newMerlin_->setChecked(true);
    auto* go = AddButton("Command3", "Go!", 2280, 1200, 1092, 372);
    auto* close = AddButton("Command4", "Close", 3600, 1200, 1092, 372);
    AddLabel("Label5", "UCS (MPa)", 600, 2040, 1092, 252);
    results_[0] = AddField("Text5", "0", 3360, 2040, 1332, 264);
    AddLabel("Label6", "Young's modulus (GPa)", 600, 2400, 2052, 372);
    results_[1] = AddField("Text6", "0", 3360, 2400, 1332, 264);
    AddLabel("Label7", "Poisson's ratio", 600, 2760, 1332, 372);
    results_[2] = AddField("Text7", "0", 3360, 2760, 1332, 264);
    AddLabel("Label8", "Critical compressive strain (10^-2)", 600, 3120, 2652, 252);
    results_[3] = AddField("Text8", "0", 3360, 3120, 1332, 264);
    AddLabel("Label9", "Critical tensile strain (10^-2)", 600, 3480, 2652, 372);
    results_[4] = AddField("Text9", "0", 3360, 3480, 1332, 264);
    AddLabel("Label10", "Message:", 120, 3720, 1092, 252);
    message_ =
        AddTextBox("Text10", "Remove all comments from raw file first!\r\n", 120, 4080, 4572, 1692);
    AddCurvesAndFitRange(4860, 120, [this] { return rawFile_->text(); });
    AddMoreResults(120, 5880, 4692, 3360);
    dialog_.SetFilter("raw files (*.raw)|*.raw|All files|*.*|");
    feedback_ = toolkit::Feedback(this, message_);

    Explain({
        {"Text1",
         "input: the raw file exported by the Instron software; \"...\" or Ctrl+O "
         "chooses it"},
        {"Command1", "Choose the raw file (Ctrl+O); the output name follows from it"},
        {"Text2", "output: the plot file (.plt) that \"Go!\" writes, replaced when it exists"},
        {"Text3", "Diameter: specimen diameter D, mm"},
        {"Text4", "Length: specimen length L, mm"},
        {"Option1", "New merlin layout: 15 items a record"},
        {"Option2", "Old merlin layout: 10 items a record"},
        {"Option3", "Bluehill layout: 21 items a record"},
        {"Command3",
         "Go!: reduce the raw file, show the results and write the plot file "
         "(Enter in a field)"},
        {"Command4", "Close the window and show the launcher"},
        {"Text5", "UCS: uniaxial compressive strength, MPa"},
        {"Text6", "Young's modulus E over the fit range (40 to 60 % of the peak load), GPa"},
        {"Text7", "Poisson's ratio over the fit range, no unit"},
        {"Text8",
         "Critical compressive strain: axial strain at the peak, % (the label's "
         "10^-2)"},
        {"Text9",
         "Critical tensile strain: circumferential strain at the peak, % (the "
         "label's 10^-2)"},
        {"Text10", "Message: what \"Go!\" did, or why it stopped"},
    });
    GoOnEnter(go, {rawFile_, plotFile_, diameter_, length_});
    OpenWithCtrlO(choose);

    connect(choose, &QPushButton::clicked, this, &UniaxialWindow::chooseRawFileClicked);
    connect(go, &QPushButton::clicked, this, &UniaxialWindow::goClicked);
    connect(close, &QPushButton::clicked, this, &UniaxialWindow::closeClicked);
    FinishDesign();
}

void UniaxialWindow::chooseRawFileClicked() {
    dialog_.SetFileName(QString());
    dialog_.Show(this);
    rawFile_->setText(dialog_.fileName());
    // A cancelled dialog leaves both names empty.
    plotFile_->setText(FromUtf8(labtest::PlotFileNameFor(Utf8(rawFile_->text()))));
}

void UniaxialWindow::goClicked() {
    const std::string choose = "choose the raw file with \"...\"";
    if (NamesNoFile(rawFile_, "input", choose) ||
        NamesNoFile(plotFile_, "output", "type the plot file's name, or " + choose)) {
        return;
    }
    toolkit::FieldReader reader;
    const auto [diameter, length] =
        reader.Singles({{diameter_, "Diameter (mm)"}, {length_, "Length (mm)"}});
    labtest::UniaxialRun run;
    run.fitRange = ReadFitRange(reader);
    if (Refused(reader, run.fitRange)) return;
    run.rawFile = Utf8(rawFile_->text());
    run.plotFile = Utf8(plotFile_->text());
    run.diameter = diameter;
    run.length = length;
    run.layout = oldMerlin_->isChecked()  ? labtest::RawLayout::OldMerlin
                 : bluehill_->isChecked() ? labtest::RawLayout::Bluehill
                                          : labtest::RawLayout::NewMerlin;
    ShowOutcome(labtest::RunUniaxialTest(run), results_);
}

void UniaxialWindow::closeClicked() { toolkit::CloseOperation(this, true); }
