#pragma once

#include <QLineEdit>
#include <array>

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

// The window `cfai`: cohesion and friction angle from qu and the envelope slope.
class CfaiWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    CfaiWindow();

private slots:
    void goClicked();

private:
    QLineEdit* const qu_ = Named<QLineEdit>("Text1");
    QLineEdit* const slope_ = Named<QLineEdit>("Text2");
    const std::array<QLineEdit*, 2> results_ = AllNamed<QLineEdit>({"Text3", "Text4"});  // c, phi
    toolkit::Feedback feedback_{this};
};
