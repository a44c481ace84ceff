/*
 * Builds a form from a design resource and wires it for unweighted least squares on a data file:
 * Command1 or Ctrl+O browses, Command2 or Enter in the file field fits, reportButton or Enter in
 * the level field fits and then reports, and Command3 closes. Every fit passes through Fit, which
 * empties the six estimate and error pairs and the message, runs the least-squares tool and fills
 * them again. The report path adds a confidence level and hands a table and a residual plot to the
 * registered report window.
 */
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

Least1Window::Least1Window() : DesignForm(QStringLiteral(":/regression/least1_design.json")) {
    dialog_.SetFilter("All files|*.*|");
    PressOnEnter(OnClick("Command2", &Least1Window::goClicked), {fileName_});
    PressOnEnter(OnClick("reportButton", &Least1Window::reportClicked), {level_});
    OpenWithCtrlO(OnClick("Command1", &Least1Window::browseClicked));
    CloseOnClick("Command3", false);
    FinishDesign();
}

// A cancelled dialog leaves the name as it was.
void Least1Window::browseClicked() {
    if (const auto chosen = dialog_.Choose(this, fileName_->text())) fileName_->setText(*chosen);
}

void Least1Window::goClicked() { Fit(std::nullopt); }

void Least1Window::ClearResults() {
    for (QLineEdit* field : estimates_) field->clear();
    for (QLineEdit* field : errors_) field->clear();
    message_->clear();
}

regression::LeastToolOutput Least1Window::Fit(std::optional<double> reportLevel) {
    ClearResults();
    if (fileName_->text().isEmpty()) {
        feedback_.Fail(QStringLiteral("FileName is empty: choose the data file with \"...\"."),
                       fileName_);
        return {};
    }
    // The Fixed radio button chooses fixed notation for the texts in the fields; any other state
    // gives exponential.
    const regression::Notation notation =
        fixed_->isChecked() ? regression::Notation::Fixed : regression::Notation::Exponential;
    regression::LeastToolOutput output =
        regression::RunLeastSquaresTool(toolkit::Utf8(fileName_->text()), notation, reportLevel);
    // A problem with the file is reported against the file field; every other message is shown as
    // plain feedback.
    if (output.fileProblem) {
        feedback_.Fail(output.message, fileName_);
    } else {
        feedback_.Say(output.message);
    }
    // Without results the fields stay as ClearResults left them, and the output still goes back so
    // the report path sees that there are no statistics.
    if (!output.hasResults) return output;
    // All six pairs are filled, so a result with hasResults set must carry at least six texts in x
    // and err.
    for (std::size_t j = 0; j < estimates_.size(); ++j) {
        estimates_[j]->setText(FromUtf8(output.x[j]));
        errors_[j]->setText(FromUtf8(output.err[j]));
        // Cursor 0 makes a long number show from its first character.
        estimates_[j]->setCursorPosition(0);
        errors_[j]->setCursorPosition(0);
    }
    return output;
}

// "Go!" and then the report of its fit; a bad level stops before anything is read. A report press
// that fails empties an open report too: it showed an earlier fit.
void Least1Window::reportClicked() {
    auto* shown =
        qobject_cast<ReportWindow*>(toolkit::WindowRegistry::instance().Find("leastReport"));
    if (shown) shown->Clear();
    const auto level = regression::ReadConfidenceLevel(toolkit::Utf8(level_->text()), "Level");
    if (!level) {
        // The fields are cleared here because Fit, which would clear them, is never reached.
        ClearResults();
        return feedback_.Fail(level.error(), level_);
    }
    const regression::LeastToolOutput output = Fit(*level);
    // No statistics means the fit gave none, and Fit has already shown its message.
    if (!output.statistics) return;
    const regression::LeastStatistics& statistics = *output.statistics;
    const picture::Drawing plot =
        regression::ResidualPicture(statistics.fitted, statistics.residuals);
    auto* report =
        qobject_cast<ReportWindow*>(toolkit::WindowRegistry::instance().Show("leastReport"));
    if (!report) return;
    const regression::ReportTable table = regression::LeastReportTable(statistics, *level);
    report->ShowReport(fileName_->text(), FromUtf8(regression::AlignedText(table)), &plot,
                       FromUtf8(regression::TabSeparatedText(table)));
}
