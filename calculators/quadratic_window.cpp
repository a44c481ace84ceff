#include "calculators/quadratic_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/quadratic.h"
#include "toolkit/fields.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;

QuadraticWindow::QuadraticWindow() : DesignForm("quadratic", "quadratic", 3480, 2808) {
    AddLabel("Label1", "y = ax^2 + bx +c", 120, 240, 1452, 372);
    AddLabel("Label2", "a", 120, 600, 372, 372);
    a_ = AddField("Text1", "", 360, 600, 972, 264);
    AddLabel("Label3", "b", 120, 960, 132, 372);
    b_ = AddField("Text2", "", 360, 960, 972, 264);
    AddLabel("Label4", "c", 120, 1320, 252, 372);
    c_ = AddField("Text3", "", 360, 1320, 972, 264);
    AddLabel("Label5", "x1", 2040, 600, 252, 372);
    x1_ = AddField("Text4", "0", 2400, 600, 972, 264);
    AddLabel("Label6", "x2", 2040, 960, 372, 372);
    x2_ = AddField("Text5", "0", 2400, 960, 972, 264);
    auto* go = AddButton("Command1", "Go!", 1800, 1320, 732, 372);
    auto* clear = AddButton("Command3", "Clear", 2640, 120, 732, 372);
    auto* close = AddButton("Command2", "Close", 2640, 1320, 732, 372);
    AddLabel("Label8", "Message", 360, 1680, 1452, 252);
    message_ = AddField("Text6", "", 360, 1920, 3012, 732);

    AddLine(1440, 960, 1920, 960);
    AddLine(1680, 840, 1920, 960);
    AddLine(1680, 1080, 1920, 960);

    connect(go, &QPushButton::clicked, this, &QuadraticWindow::goClicked);
    connect(clear, &QPushButton::clicked, this, &QuadraticWindow::clearClicked);
    connect(close, &QPushButton::clicked, this, &QuadraticWindow::closeClicked);
    FinishDesign();
}

void QuadraticWindow::goClicked() {
    double k[3];
    const auto read = toolkit::ReadFields({{a_, "a"}, {b_, "b"}, {c_, "c"}}, k);
    if (!read) return message_->setText(FromUtf8(read.error()));
    // With a = 0 the press is refused, as for a field that is not a number: the roots of the
    // last press stay. "Can't solve." is an answer, and shows its unset roots.
    const auto roots = calculators::SolveQuadratic(k[0], k[1], k[2]);
    if (!roots) return message_->setText(FromUtf8(roots.error()));
    const calculators::QuadraticTexts texts = calculators::ShowQuadratic(*roots);
    x1_->setText(FromUtf8(texts.x1));
    x2_->setText(FromUtf8(texts.x2));
    message_->setText(FromUtf8(texts.message));
}

void QuadraticWindow::clearClicked() {
    for (QLineEdit* input : {a_, b_, c_}) input->clear();
}

void QuadraticWindow::closeClicked() { toolkit::CloseOperation(this, true); }
