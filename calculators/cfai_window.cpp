#include "calculators/cfai_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/cohesion.h"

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
    Explain({
        {"Text1", "qu: uniaxial compressive strength, MPa"},
        {"Text2",
         "Slope: slope k of the failure line sig1 = qu + k sig3, greater than 0 (k > 1 "
         "for a positive friction angle)"},
        {"Command1",
         "Go!: cohesion and friction angle of the Mohr-Coulomb criterion (Enter in "
         "qu or Slope)"},
        {"Text3", "Cohesion: c = qu (1 - sin phi) / (2 cos phi), in the unit of qu (MPa)"},
        {"Text4", "Friction angle: phi, with sin phi = (k - 1) / (k + 1), degrees"},
    });
    PressOnEnter(go, {qu_, slope_});
    connect(go, &QPushButton::clicked, this, &CfaiWindow::goClicked);
    FinishDesign();
}

void CfaiWindow::goClicked() {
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
    cohesion_->setText(QString::fromStdString(texts.cohesion));
    frictionAngle_->setText(QString::fromStdString(texts.frictionAngle));
}
