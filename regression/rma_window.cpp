#include "regression/rma_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <utility>

#include "toolkit/fields.h"
#include "toolkit/notice.h"
#include "numtext/number_format.h"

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

    connect(load, &QPushButton::clicked, this, &RmaWindow::loadClicked);
    connect(calculate_, &QPushButton::clicked, this, &RmaWindow::calculateClicked);
    FinishDesign();
}

// A cancelled dialog changes nothing; a file that cannot be loaded leaves the last load,
// its path and its column count in place.
void RmaWindow::loadClicked() {
    if (!dialog_.Show(this)) return;
    const QString path = dialog_.fileName();
    auto table = regression::LoadPointTable(toolkit::Utf8(path));
    if (!table) return toolkit::ShowNotice(this, FromUtf8(table.error()));
    table_ = std::move(*table);
    path_->setText(path);
    columns_->setText(
        FromUtf8(numtext::NumberToText(static_cast<std::int16_t>(table_.columnCount))));
    calculate_->setEnabled(true);
}

void RmaWindow::calculateClicked() {
    const auto x = toolkit::ReadInteger(xColumn_, "x column");
    if (!x) return toolkit::ShowNotice(this, FromUtf8(x.error()));
    const auto y = toolkit::ReadInteger(yColumn_, "y column");
    if (!y) return toolkit::ShowNotice(this, FromUtf8(y.error()));
    const auto fit =
        regression::FitReducedMajorAxis(table_, {*x, *y, logX_->isChecked(), logY_->isChecked()});
    if (!fit) return toolkit::ShowNotice(this, FromUtf8(fit.error()));
    const regression::RmaTexts texts = regression::FormatRmaFit(*fit);
    // A narrow field shows the start of its number, never a tail that reads as another value.
    for (auto [field, text] : {std::pair{slope_, &texts.a}, std::pair{intercept_, &texts.b},
                               std::pair{correlation_, &texts.r}}) {
        field->setText(FromUtf8(*text));
        field->setCursorPosition(0);
    }
}
