#include "calculators/cfai_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/cohesion.h"
#include "toolkit/notice.h"

CfaiWindow::CfaiWindow() : DesignForm(QStringLiteral(":/calculators/cfai_design.json")) {
    PressOnEnter(OnClick("Command1", &CfaiWindow::goClicked), {qu_, slope_});
    FinishDesign();
}

// A refused press clears c and phi: they show this press's results or none.
void CfaiWindow::goClicked() {
    for (QLineEdit* field : results_) field->clear();
    toolkit::FieldReader reader;
    const auto [qu, slope] = reader.Singles({{qu_, "qu"}, {slope_, "Slope"}});
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto result = calculators::CohesionAndFriction(qu, slope);
    if (!result) {
        // Every refusal but a cohesion too large to show is about the slope.
        const QString message = QString::fromStdString(result.error());
        if (!message.startsWith(u"Slope")) return feedback_.Fail(message, qu_);
        return feedback_.Fail(QStringLiteral("Slope \"%1\": %2").arg(slope_->text(), message),
                              slope_);
    }
    const calculators::CohesionTexts texts = calculators::ShowCohesion(*result);
    results_[0]->setText(QString::fromStdString(texts.cohesion));
    results_[1]->setText(QString::fromStdString(texts.frictionAngle));
    // The window has no message field: a warning about shown results goes to its notice.
    if (!texts.message.empty()) toolkit::ShowNotice(this, QString::fromStdString(texts.message));
}
