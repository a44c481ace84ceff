#include "regression/report_window.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "regression/regression_plot.h"
#include "toolkit/picture_box.h"

namespace {
// The text fills the left of the window; the picture, if any, stands to its right.
// rma's report is name-value lines; least's is a table of seven columns, about 80 characters of
// the fixed font, which a reviewer reads without scrolling sideways.
constexpr int kLinesWidth = 4200;
constexpr int kTableWidth = 9600;
constexpr int kTextHeight = 4800;
constexpr int kMargin = 120;
constexpr int kButtonTop = kMargin + kTextHeight + 120;
constexpr int kButtonWidth = 1212;
constexpr int kButtonHeight = 372;
// The longest name, "condition-number" or "slope-test-value", and a blank before the value.
constexpr int kNameColumn = 18;
}  // namespace

ReportWindow::ReportWindow(const QString& name, const QString& caption, const char* textExplanation,
                           int textWidth, std::optional<picture::Drawing> pictureFrame,
                           const QString& pictureName)
    : DesignForm(name, caption, kMargin + textWidth + kMargin, kButtonTop + kButtonHeight + 600),
      caption_(caption) {
    text_ = AddTextBox("reportText", "", kMargin, kMargin, textWidth, kTextHeight);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The platform's fixed font where it names one that is; otherwise a fixed face that the
    // set-up installs (Liberation Mono), as a bare machine's default may not be fixed.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(fixed).fixedPitch()) {
        fixed.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        fixed.setStyleHint(QFont::Monospace);
    }
    text_->setFont(fixed);
    text_->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(u' ') * kNameColumn);
    auto* copy = AddButton("copyButton", "Copy", kMargin, kButtonTop, kButtonWidth, kButtonHeight);
    connect(copy, &QPushButton::clicked, this, &ReportWindow::copyClicked);

    if (pictureFrame) {
        const int left = kMargin + textWidth + kMargin;
        picture_ = AddPicture("reportPicture", std::move(*pictureFrame), left, kMargin);
        picture_->OfferSaving(pictureName, [this] { return inputFile_; });
        auto* save = AddButton("savePictureButton", "Save picture…", left, kButtonTop, kButtonWidth,
                               kButtonHeight);
        connect(save, &QPushButton::clicked, picture_, &toolkit::PictureBox::Save);
        Explain({
            {"reportPicture", "Residual plot: residual against fitted value, with the zero line"},
            {"savePictureButton", "Save the plot as PNG, SVG or PDF (Ctrl+S)"},
        });
    }
    Explain({
        {"reportText", textExplanation},
        {"copyButton", "Copy: put the whole report on the clipboard"},
    });
    CloseOnEscape();
    FinishDesign();
}

void ReportWindow::ShowReport(const QString& inputFile, const QString& text,
                              const picture::Drawing* drawing, const QString& copyText) {
    inputFile_ = inputFile;
    copyText_ = copyText;
    setWindowTitle(caption_ + QStringLiteral(": ") + QFileInfo(inputFile).fileName());
    text_->setPlainText(text);
    if (picture_ && drawing) {
        picture_->Clear();
        for (const picture::Layer& layer : drawing->layers) picture_->AddLayer(layer);
    }
}

void ReportWindow::Clear() {
    inputFile_.clear();
    copyText_.clear();
    setWindowTitle(caption_);
    text_->clear();
    if (picture_) picture_->Clear();
}

void ReportWindow::copyClicked() {
    QGuiApplication::clipboard()->setText(copyText_.isEmpty() ? text_->toPlainText() : copyText_);
}

LeastReportWindow::LeastReportWindow()
    : ReportWindow("leastReport", "least report",
                   "The report of the fit: a row for each unknown, then the fit's lines; "
                   "\"Copy\" puts it on the clipboard as tab-separated cells for a spreadsheet",
                   kTableWidth, regression::EmptyPlot(), "residuals") {}

RmaReportWindow::RmaReportWindow()
    : ReportWindow("rmaReport", "rma report",
                   "The report of the fit: one name and value a line, as tamsu-cli prints "
                   "them; select to copy a part",
                   kLinesWidth) {}
