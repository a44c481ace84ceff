#include "regression/least1_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "regression/report_window.h"
#include "regression/residual_plot.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;

Least1Window::Least1Window() : DesignForm("least1", "least", 5916, 6432) {
    AddLabel("Label1", "FileName", 120, 120, 852, 372);
    fileName_ = AddField("FileName", "", 960, 120, 2892, 264);
    auto* browse = AddButton("Command1", "...", 3960, 120, 252, 252);

    // x1 … x6 on the left, Err1 … Err6 beside them, one row every 360 twips.
    const char* estimateLabels[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label14"};
    const char* estimateFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    const char* errorLabels[] = {"Label7", "Label8", "Label9", "Label10", "Label11", "Label15"};
    const char* errorFields[] = {"Text7", "Text8", "Text9", "Text10", "Text13", "Text14"};
    for (int j = 0; j < 6; ++j) {
        const int top = 480 + 360 * j;
        const int labelHeight = j < 5 ? 372 : 252;
        AddLabel(estimateLabels[j], QStringLiteral("x%1").arg(j + 1), 480, top, 372, labelHeight);
        estimates_[j] = AddField(estimateFields[j], "", 960, top, 1212, 264);
        AddLabel(errorLabels[j], QStringLiteral("Err%1").arg(j + 1), 2520, top, 492, labelHeight);
        errors_[j] = AddField(errorFields[j], "", 3000, top, 1212, 264);
    }

    QGroupBox* format = AddFrame("Frame1", "Format", 4440, 480, 1452, 1092);
    QRadioButton* exponential = AddOption("Option2", "Exponential", 120, 240, 1212, 252, format);
    fixed_ = AddOption("Option1", "Fixed", 120, 480, 1092, 372, format);
    exponential->setChecked(true);

    auto* go = AddButton("Command2", "Go!", 4680, 1800, 972, 372);
    auto* close = AddButton("Command3", "Close", 4680, 2280, 972, 372);
    AddLabel("Label12", "Message", 120, 2880, 1092, 252);
    message_ = AddField("Text12", "", 120, 3120, 4092, 612);
    AddLabel("Label13", "How to...", 120, 3840, 1092, 252);
    AddTextBox("Text11", "", 120, 4080, 4092, 2052);
    // The report: its confidence level and its button, below Close.
    AddLabel("levelLabel", "Level", 4680, 2880, 972, 240);
    level_ = AddField("levelField", "0.95", 4680, 3120, 972, 264);
    auto* report = AddButton("reportButton", "Report", 4680, 3480, 972, 372);

    dialog_.SetFilter("All files|*.*|");
    feedback_ = toolkit::Feedback(this, message_);

    Explain({
        {"FileName",
         "FileName: the data file, NLINE and NCOL and then the rows of A and B "
         "(see How to...); type it or choose it with \"...\" (Ctrl+O)"},
        {"Command1", "Choose the data file (Ctrl+O)"},
        {"Text1", "x1: most probable value of unknown 1"},
        {"Text2", "x2: most probable value of unknown 2"},
        {"Text3", "x3: most probable value of unknown 3"},
        {"Text4", "x4: most probable value of unknown 4"},
        {"Text5", "x5: most probable value of unknown 5"},
        {"Text6", "x6: most probable value of unknown 6"},
        {"Text7", "Err1: standard deviation of x1"},
        {"Text8", "Err2: standard deviation of x2"},
        {"Text9", "Err3: standard deviation of x3"},
        {"Text10", "Err4: standard deviation of x4"},
        {"Text13", "Err5: standard deviation of x5"},
        {"Text14", "Err6: standard deviation of x6"},
        {"Option2", "Exponential: results as 0.000e+00"},
        {"Option1", "Fixed: results as 0.00000"},
        {"Command2", "Go!: read the data file and fit (Enter in FileName)"},
        {"Command3", "Close the window"},
        {"Text12", "Message: the solver's message, or why the file could not be read"},
        {"Text11", "How to...: the data file's layout; the launcher's \"Least\" writes it"},
        {"levelField",
         "Level: confidence level of the report's intervals, strictly between 0 "
         "and 1 (0.95 = 95 %)"},
        {"reportButton",
         "Report: fit as \"Go!\" does and show t, p, confidence intervals "
         "and R² with the residual plot (Enter in Level)"},
    });
    PressOnEnter(go, {fileName_});
    PressOnEnter(report, {level_});
    OpenWithCtrlO(browse);

    connect(browse, &QPushButton::clicked, this, &Least1Window::browseClicked);
    connect(go, &QPushButton::clicked, this, &Least1Window::goClicked);
    connect(report, &QPushButton::clicked, this, &Least1Window::reportClicked);
    connect(close, &QPushButton::clicked, this, &Least1Window::closeClicked);
    FinishDesign();
}

// The dialog keeps its file name: a cancel puts back the file chosen last here, or nothing.
void Least1Window::browseClicked() {
    dialog_.Show(this);
    fileName_->setText(dialog_.fileName());
}

void Least1Window::goClicked() { Fit(std::nullopt); }

regression::LeastToolOutput Least1Window::Fit(std::optional<double> reportLevel) {
    message_->clear();
    if (fileName_->text().isEmpty()) {
        feedback_.Fail(QStringLiteral("FileName is empty: choose the data file with \"...\"."),
                       fileName_);
        return {};
    }
    const regression::Notation notation =
        fixed_->isChecked() ? regression::Notation::Fixed : regression::Notation::Exponential;
    regression::LeastToolOutput output =
        regression::RunLeastSquaresTool(toolkit::Utf8(fileName_->text()), notation, reportLevel);
    if (output.fileProblem) {
        feedback_.Fail(output.message, fileName_);
    } else {
        feedback_.Say(output.message);
    }
    if (!output.hasResults) return output;
    for (std::size_t j = 0; j < estimates_.size(); ++j) {
        estimates_[j]->setText(FromUtf8(output.x[j]));
        errors_[j]->setText(FromUtf8(output.err[j]));
        estimates_[j]->setCursorPosition(0);
        errors_[j]->setCursorPosition(0);
    }
    return output;
}

// "Go!" and then the report of its fit; a bad level stops before anything is read.
void Least1Window::reportClicked() {
    const auto level = regression::ReadConfidenceLevel(toolkit::Utf8(level_->text()), "Level");
    if (!level) return feedback_.Fail(level.error(), level_);
    const regression::LeastToolOutput output = Fit(*level);
    if (!output.statistics) return;
    const regression::LeastStatistics& statistics = *output.statistics;
    const picture::Drawing plot =
        regression::ResidualPicture(statistics.fitted, statistics.residuals);
    auto* report =
        qobject_cast<ReportWindow*>(toolkit::WindowRegistry::instance().Show("leastReport"));
    if (!report) return;
    report->ShowReport(fileName_->text(),
                       FromUtf8(regression::ReportText(regression::LeastReportLines(statistics))),
                       &plot);
}

void Least1Window::closeClicked() { toolkit::CloseOperation(this, false); }
