#include "calculators/cfai_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/cohesion.h"
#include "toolkit/fields.h"
#include "toolkit/notice.h"

using toolkit::FromUtf8;

CfaiWindow::CfaiWindow() : DesignForm("cfai", "Form2", 4680, 3084) {
    AddLabel("Label1", "qu", 1320, 480, 855, 375);
    qu_ = AddField("Text1", "", 2520, 360, 1095, 375);
    AddLabel("Label2", "Slope", 1320, 960, 855, 375);
    slope_ = AddField("Text2", "", 2520, 840, 1095, 375);
    auto* go = AddButton("Command1", "Go!", 240, 1920, 735, 375);
    AddLabel("Label3", "Cohesion", 1320, 1920, 855, 375);
    cohesion_ = AddField("Text3", "", 2520, 1800, 1095, 375);
    AddLabel("Label4", "Friction angle", 1320, 2400, 1215, 375);
    frictionAngle_ = AddField("Text4", "", 2520, 2280, 1095, 375);
    connect(go, &QPushButton::clicked, this, &CfaiWindow::goClicked);
    FinishDesign();
}

void CfaiWindow::goClicked() {
    float inputs[2];
    const auto read = toolkit::ReadFields({{qu_, "qu"}, {slope_, "Slope"}}, inputs);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto result = calculators::CohesionAndFriction(inputs[0], inputs[1]);
    if (!result) {
        return toolkit::ShowNotice(
            this, QStringLiteral("Slope \"%1\": %2").arg(slope_->text(), FromUtf8(result.error())));
    }
    const calculators::CohesionTexts texts = calculators::ShowCohesion(*result);
    cohesion_->setText(FromUtf8(texts.cohesion));
    frictionAngle_->setText(FromUtf8(texts.frictionAngle));
}
