#include "regression/rma_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <utility>

#include "numtext/number_format.h"
#include "regression/regression_plot.h"
#include "regression/report_window.h"
#include "regression/rma_plot.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;

RmaWindow::RmaWindow() : DesignForm(QStringLiteral(":/regression/rma_design.json")) {
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(background);
    setAutoFillBackground(true);

    plot_ = AddPicture("scatterPlot", regression::EmptyPlot(), 4560, 120);
    plot_->OfferSaving(QStringLiteral("rma"), [this] { return path_->text(); });
    // Enter reaches "Calculate" also before a load, which then says that none was made.
    for (QLineEdit* column : xyColumns_) {
        connect(column, &QLineEdit::returnPressed, this, &RmaWindow::calculateClicked);
    }
    PressOnEnter(OnClick("reportButton", &RmaWindow::reportClicked), {level_, testSlope_});
    OpenWithCtrlO(OnClick("Command3", &RmaWindow::loadClicked));
    OnClick("Command1", &RmaWindow::calculateClicked);
    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, plot_,
            &toolkit::PictureBox::Save);
    FinishDesign();
}

// A cancelled dialog, or a file that cannot be loaded, leaves the last load, its path and its
// column count in place.
void RmaWindow::loadClicked() {
    if (!dialog_.Show(this)) {
        return feedback_.Fail(table_.rowCount == 0
                                  ? QStringLiteral("No file was chosen: nothing was loaded.")
                                  : QStringLiteral("No file was chosen: the table loaded last "
                                                   "is kept."));
    }
    const QString path = dialog_.fileName();
    auto table = regression::LoadPointTable(toolkit::Utf8(path));
    if (!table) return feedback_.Fail(table.error());
    table_ = std::move(*table);
    path_->setText(path);
    Named<QLineEdit>("Text7")->setText(
        FromUtf8(numtext::NumberToText(static_cast<std::int16_t>(table_.columnCount))));
    Named<QPushButton>("Command1")->setEnabled(true);
    // The window has no message field: what the load passed over goes into its notice.
    if (!table_.passedOverNote.empty()) {
        toolkit::ShowNotice(this, FromUtf8(table_.passedOverNote));
    }
}

// The plot needs neither the level nor the test slope: the defaults serve.
void RmaWindow::calculateClicked() { Calculate({}); }

std::optional<regression::RmaStatistics> RmaWindow::Calculate(
    const regression::RmaReportOptions& options) {
    auto refuse = [this](const std::string& message, QLineEdit* faulty = nullptr) {
        feedback_.Fail(message, faulty);
        return std::optional<regression::RmaStatistics>();
    };
    if (table_.rowCount == 0) return refuse("No data file is loaded: press \"Load file\" first.");
    toolkit::FieldReader reader;
    const std::int16_t x = reader.Integer(xyColumns_[0], "x column");
    const std::int16_t y = reader.Integer(xyColumns_[1], "y column");
    if (!reader.ok()) return refuse(reader.message(), reader.faulty());
    const regression::RmaInput input{x, y, logs_[0]->isChecked(), logs_[1]->isChecked()};
    const auto pairs = regression::SelectPairs(table_, input);
    if (!pairs) {
        return refuse(pairs.error(),
                      toolkit::FieldNamedIn(pairs.error(), {{xyColumns_[0], "x column"},
                                                            {xyColumns_[1], "y column"}}));
    }
    regression::RmaStatistics statistics = regression::ComputeRmaStatistics(*pairs, input, options);
    const auto fit = regression::FitReducedMajorAxis(table_, input);
    if (!fit) {
        feedback_.Fail(fit.error());
        return statistics;
    }
    const regression::RmaTexts texts = regression::FormatRmaFit(*fit);
    // A narrow field shows the start of its number, never a tail that reads as another value.
    for (auto [field, text] : {std::pair{fit_[0], &texts.a}, std::pair{fit_[1], &texts.b},
                               std::pair{fit_[2], &texts.r}}) {
        field->setText(FromUtf8(*text));
        field->setCursorPosition(0);
    }
    plot_->Clear();
    for (const picture::Layer& layer : regression::RmaPicture(statistics, input).layers) {
        plot_->AddLayer(layer);
    }
    return statistics;
}

// "Calculate" and then the report of its pairs, also when the fit itself has no line.
void RmaWindow::reportClicked() {
    regression::RmaReportOptions options;
    const auto level = regression::ReadConfidenceLevel(toolkit::Utf8(level_->text()), "Level");
    if (!level) return feedback_.Fail(level.error(), level_);
    toolkit::FieldReader reader;
    options.testSlope = reader.Double(testSlope_, "Test slope");
    if (!reader.ok()) return feedback_.Fail(reader);
    options.level = *level;
    const auto statistics = Calculate(options);
    if (!statistics) return;
    auto* report =
        qobject_cast<ReportWindow*>(toolkit::WindowRegistry::instance().Show("rmaReport"));
    if (!report) return;
    report->ShowReport(path_->text(),
                       FromUtf8(regression::ReportText(regression::RmaReportLines(*statistics))));
}
