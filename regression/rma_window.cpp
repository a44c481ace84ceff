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
#include "toolkit/picture_box.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;

RmaWindow::RmaWindow() : DesignForm("rma", "rma", 4740, 4356) {
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(background);
    setAutoFillBackground(true);

    AddLabel("Label1", "Data file", 120, 120, 1092, 492);
    path_ = AddField("Text1", "", 840, 120, 3612, 372);
    path_->setEnabled(false);
    auto* load = AddButton("Command3", "Load file", 120, 720, 1212, 492);
    calculate_ = AddButton("Command1", "Calculate", 1440, 720, 1212, 492);
    calculate_->setEnabled(false);
    AddLabel("Label7", "Number of raws", 2760, 720, 1092, 492);
    columns_ = AddField("Text7", "", 3720, 840, 732, 372);
    AddLabel("Label4", "x", 120, 1320, 1212, 492);
    xColumn_ = AddField("Text4", "1", 600, 1320, 732, 372);
    AddLabel("Label10", "y", 1440, 1320, 732, 492);
    yColumn_ = AddField("Text10", "2", 1920, 1320, 732, 372);
    logX_ = AddCheck("Check1", "Log", 600, 1800, 732, 252);
    logY_ = AddCheck("Check2", "Log", 1920, 1800, 732, 252);
    AddLabel("Label8", "a", 120, 2160, 732, 492);
    slope_ = AddField("Text8", "", 600, 2160, 972, 372);
    AddLabel("Label9", "b", 120, 2640, 732, 372);
    intercept_ = AddField("Text9", "", 600, 2640, 972, 372);
    AddLabel("Label14", "r", 120, 3120, 372, 372);
    correlation_ = AddField("Text12", "", 600, 3120, 972, 372);

    // The report's options and buttons right of a, b and r; the plot right of everything.
    AddLabel("levelLabel", "Level", 1800, 2160, 852, 372);
    level_ = AddField("levelField", "0.95", 2760, 2160, 732, 372);
    AddLabel("testSlopeLabel", "Test slope", 1800, 2640, 960, 372);
    testSlope_ = AddField("testSlopeField", "1", 2760, 2640, 732, 372);
    auto* report = AddButton("reportButton", "Report", 1800, 3120, 1212, 372);
    auto* save = AddButton("savePictureButton", "Save picture…", 3120, 3120, 1212, 372);
    plot_ = AddPicture("scatterPlot", regression::EmptyPlot(), 4560, 120);
    plot_->OfferSaving(QStringLiteral("rma"), [this] { return path_->text(); });

    Explain({
        {"Text1", "Data file: the table file loaded last, one row a line"},
        {"Command3", "Load file: read a table file of numbers, one row a line (Ctrl+O)"},
        {"Command1",
         "Calculate: fit the reduced major axis Y = a X + b to the columns x and y "
         "of the loaded table (Enter in x or y)"},
        {"Text7", "Number of raws: values a line of the loaded file, that is its columns"},
        {"Text4", "x: column number of x, from 1 to the columns loaded"},
        {"Text10", "y: column number of y, from 1 to the columns loaded"},
        {"Check1", "Log: use log10 of x; rows with x ≤ 0 are left out"},
        {"Check2", "Log: use log10 of y; rows with y ≤ 0 are left out"},
        {"Text8", "a: slope of the reduced major axis, in units of y per unit of x"},
        {"Text9", "b: intercept, in units of y"},
        {"Text12", "r: correlation coefficient, 0 to 1"},
        {"levelField",
         "Level: confidence level of the slope interval in the report, strictly "
         "between 0 and 1 (0.95 = 95 %)"},
        {"testSlopeField",
         "Test slope: the slope that the report tests the fitted slope "
         "against, usually 1"},
        {"reportButton",
         "Report: calculate and show the statistics of the fit (Enter in Level "
         "or Test slope)"},
        {"savePictureButton", "Save the scatter plot as PNG, SVG or PDF (Ctrl+S)"},
    });
    // Enter reaches "Calculate" also before a load, which then says that none was made.
    for (QLineEdit* column : {xColumn_, yColumn_}) {
        connect(column, &QLineEdit::returnPressed, this, &RmaWindow::calculateClicked);
    }
    PressOnEnter(report, {level_, testSlope_});
    OpenWithCtrlO(load);

    connect(load, &QPushButton::clicked, this, &RmaWindow::loadClicked);
    connect(calculate_, &QPushButton::clicked, this, &RmaWindow::calculateClicked);
    connect(report, &QPushButton::clicked, this, &RmaWindow::reportClicked);
    connect(save, &QPushButton::clicked, plot_, &toolkit::PictureBox::Save);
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
    columns_->setText(
        FromUtf8(numtext::NumberToText(static_cast<std::int16_t>(table_.columnCount))));
    calculate_->setEnabled(true);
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
    const std::int16_t x = reader.Integer(xColumn_, "x column");
    const std::int16_t y = reader.Integer(yColumn_, "y column");
    if (!reader.ok()) return refuse(reader.message(), reader.faulty());
    const regression::RmaInput input{x, y, logX_->isChecked(), logY_->isChecked()};
    const auto pairs = regression::SelectPairs(table_, input);
    if (!pairs) {
        return refuse(
            pairs.error(),
            toolkit::FieldNamedIn(pairs.error(), {{xColumn_, "x column"}, {yColumn_, "y column"}}));
    }
    regression::RmaStatistics statistics = regression::ComputeRmaStatistics(*pairs, input, options);
    const auto fit = regression::FitReducedMajorAxis(table_, input);
    if (!fit) {
        feedback_.Fail(fit.error());
        return statistics;
    }
    const regression::RmaTexts texts = regression::FormatRmaFit(*fit);
    // A narrow field shows the start of its number, never a tail that reads as another value.
    for (auto [field, text] : {std::pair{slope_, &texts.a}, std::pair{intercept_, &texts.b},
                               std::pair{correlation_, &texts.r}}) {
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
