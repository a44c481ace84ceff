/*
 * Builds the uniaxial window from its design and adds the curves, the fit range, the extra results
 * and a Columns… option. Choosing a raw file also fills in the plot file name. Go checks both
 * names, reads the diameter, length and fit range, picks the raw layout from the radio buttons and
 * passes a UniaxialRun to RunUniaxialTest, then shows the outcome. lastLayout_ follows the last
 * raw layout turned on, so that a Columns… choice that gets no profile can be undone.
 */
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
UniaxialWindow::UniaxialWindow() : LabTestWindow(QStringLiteral(":/labtest/uniaxial_design.json")) {
    AddCurvesAndFitRange(4860, 120);
    AddMoreResults(120, 5880, 4692, 3360, "peak");
    // The fourth layout: a delimited export read through an import profile.
    const int row = ColumnsRow(120);
    columns_ = AddOption("columnsOption", "Columns…", 4860, row, 1500, 252);
    columnsProfile_ = AddLabel("columnsProfileLabel", "", 6480, row, 3000, 252);
    // Only the three raw layouts update lastLayout_. The Columns… option is not in this list, so
    // lastLayout_ never points at it.
    for (QRadioButton* layout : {Named<QRadioButton>("Option1"), oldMerlin_, bluehill_}) {
        connect(layout, &QRadioButton::toggled, this, [this, layout](bool on) {
            if (on) lastLayout_ = layout;
        });
    }
    connect(columns_, &QRadioButton::clicked, this, &UniaxialWindow::columnsClicked);
    Explain({{"columnsOption",
              "Columns…: read a delimited export (CSV, tab or semicolon, with header rows and "
              "units) through an import profile chosen in a dialog"},
             {"columnsProfileLabel", "The import profile that Columns… reads the file through"}});
    dialog_.SetFilter("raw files (*.raw)|*.raw|All files|*.*|");
    GoOnEnter(OnClick("Command3", &UniaxialWindow::goClicked));
    OpenWithCtrlO(OnClick("Command1", &UniaxialWindow::chooseRawFileClicked));
    FinishDesign();
}

// A cancelled dialog leaves both names as they were.
void UniaxialWindow::chooseRawFileClicked() {
    const auto chosen = dialog_.Choose(this, inputFile_->text());
    if (!chosen) return;
    inputFile_->setText(*chosen);
    plotFile_->setText(FromUtf8(labtest::PlotFileNameFor(Utf8(*chosen))));
}

void UniaxialWindow::columnsClicked() {
    // If ChooseColumns returns false and no profile_ is held, the previous layout is checked
    // again, so Columns… is not left selected with nothing to read through.
    if (!ChooseColumns(labtest::TestKind::Uniaxial, columnsProfile_) && !profile_) {
        lastLayout_->setChecked(true);
    }
}

void UniaxialWindow::goClicked() {
    const std::string choose = "choose the raw file with \"...\"";
    // The || stops at the first check that fails, so the output name is checked only after the
    // input name passes.
    if (NamesNoFile(inputFile_, "input", choose) ||
        NamesNoFile(plotFile_, "output", "type the plot file's name, or " + choose)) {
        return;
    }
    toolkit::FieldReader reader;
    const auto [diameter, length] =
        reader.Singles({{diameter_, "Diameter (mm)"}, {length_, "Length (mm)"}});
    labtest::UniaxialRun run;
    run.fitRange = ReadFitRange(reader);
    // Nothing runs when Refused turns down the fields or the range. MayWritePlotFile is asked only
    // after the fields pass.
    if (Refused(reader, run.fitRange) || !MayWritePlotFile()) return;
    run.rawFile = Utf8(inputFile_->text());
    run.plotFile = Utf8(plotFile_->text());
    run.diameter = diameter;
    run.length = length;
    // When neither Option2 nor Option3 is checked, which includes the case where Columns… is, the
    // layout is NewMerlin.
    run.layout = oldMerlin_->isChecked()  ? labtest::RawLayout::OldMerlin
                 : bluehill_->isChecked() ? labtest::RawLayout::Bluehill
                                          : labtest::RawLayout::NewMerlin;
    // The profile goes into the run only when Columns… is the checked option.
    if (columns_->isChecked()) run.profile = profile_;
    ShowOutcome(labtest::RunUniaxialTest(run));
}
