#include "calculators/quadratic_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/quadratic.h"
#include "toolkit/window_registry.h"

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
    feedback_ = toolkit::Feedback(this, message_);

    AddLine(1440, 960, 1920, 960);
    AddLine(1680, 840, 1920, 960);
    AddLine(1680, 1080, 1920, 960);

    Explain({
        {"Text1", "a: coefficient of x^2, not 0"},
        {"Text2", "b: coefficient of x"},
        {"Text3", "c: constant term"},
        {"Text4", "x1: the root with +sqrt(b^2 - 4ac); 0 when there is no real root"},
        {"Text5", "x2: the root with -sqrt(b^2 - 4ac); 0 when there is no real root"},
        {"Command1", "Go!: real roots of a x^2 + b x + c = 0 (Enter in a, b or c)"},
        {"Command3", "Clear: empty a, b and c; the roots and the message stay"},
        {"Command2", "Close: close this window and show the launcher"},
        {"Text6", "Message: the outcome of Go!, or what is wrong with a field"},
    });
    PressOnEnter(go, {a_, b_, c_});

    connect(go, &QPushButton::clicked, this, &QuadraticWindow::goClicked);
    connect(clear, &QPushButton::clicked, this, &QuadraticWindow::clearClicked);
    connect(close, &QPushButton::clicked, this, &QuadraticWindow::closeClicked);
    FinishDesign();
}

void QuadraticWindow::goClicked() {
    toolkit::FieldReader reader;
    const auto [a, b, c] = reader.Doubles({{a_, "a"}, {b_, "b"}, {c_, "c"}});
    if (!reader.ok()) return feedback_.Fail(reader);
    // With a = 0 the press is refused, as for a field that is not a number: the roots of the
    // last press stay. "Can't solve." is an answer, and shows its unset roots.
    const auto roots = calculators::SolveQuadratic(a, b, c);
    if (!roots) return feedback_.Fail(roots.error(), a_);
    const calculators::QuadraticTexts texts = calculators::ShowQuadratic(*roots);
    feedback_.Say(texts.message);
    x1_->setText(QString::fromStdString(texts.x1));
    x2_->setText(QString::fromStdString(texts.x2));
}

void QuadraticWindow::clearClicked() {
    for (QLineEdit* input : {a_, b_, c_}) input->clear();
}

void QuadraticWindow::closeClicked() { toolkit::CloseOperation(this, true); }
