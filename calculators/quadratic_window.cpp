#include "calculators/quadratic_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/quadratic.h"

QuadraticWindow::QuadraticWindow()
    : DesignForm(QStringLiteral(":/calculators/quadratic_design.json")) {
    PressOnEnter(OnClick("Command1", &QuadraticWindow::goClicked), coefficients_);
    OnClick("Command3", &QuadraticWindow::clearClicked);
    CloseOnClick("Command2", true);
    FinishDesign();
}

void QuadraticWindow::goClicked() {
    // The roots shown are this press's or none: a refused press, such as one with a = 0,
    // clears them. "Can't solve." is an answer, and shows its unset roots.
    Named<QLineEdit>("Text4")->clear();
    Named<QLineEdit>("Text5")->clear();
    toolkit::FieldReader reader;
    const auto [a, b, c] = reader.Doubles(coefficients_, {"a", "b", "c"});
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto roots = calculators::SolveQuadratic(a, b, c);
    if (!roots) return feedback_.Fail(roots.error(), coefficients_[0]);
    const calculators::QuadraticTexts texts = calculators::ShowQuadratic(*roots);
    feedback_.Say(texts.message);
    Named<QLineEdit>("Text4")->setText(QString::fromStdString(texts.x1));
    Named<QLineEdit>("Text5")->setText(QString::fromStdString(texts.x2));
}

void QuadraticWindow::clearClicked() {
    for (QLineEdit* input : coefficients_) input->clear();
}
