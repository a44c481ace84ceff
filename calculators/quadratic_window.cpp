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
    toolkit::FieldReader reader;
    const auto [a, b, c] = reader.Doubles(coefficients_, {"a", "b", "c"});
    if (!reader.ok()) return feedback_.Fail(reader);
    // With a = 0 the press is refused, as for a field that is not a number: the roots of the
    // last press stay. "Can't solve." is an answer, and shows its unset roots.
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
