#include "labtest/uniaxial_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "toolkit/fields.h"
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
    // Both file names must be given; otherwise "Go!" does nothing.
    if (rawFile_->text().isEmpty() || plotFile_->text().isEmpty()) return;

    float size[2];
    const auto read =
        toolkit::ReadFields({{diameter_, "Diameter (mm)"}, {length_, "Length (mm)"}}, size);
    if (!read) return toolkit::SetTextBoxText(message_, FromUtf8(read.error()));
    const auto fitRange = ReadFitRange();
    if (!fitRange) return toolkit::SetTextBoxText(message_, FromUtf8(fitRange.error()));
    labtest::UniaxialRun run;
    run.rawFile = Utf8(rawFile_->text());
    run.plotFile = Utf8(plotFile_->text());
    run.diameter = size[0];
    run.length = size[1];
    run.layout = oldMerlin_->isChecked()  ? labtest::RawLayout::OldMerlin
                 : bluehill_->isChecked() ? labtest::RawLayout::Bluehill
                                          : labtest::RawLayout::NewMerlin;
    run.fitRange = *fitRange;
    ShowOutcome(labtest::RunUniaxialTest(run), results_, message_);
}

void UniaxialWindow::closeClicked() { toolkit::CloseOperation(this, true); }
