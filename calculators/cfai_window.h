#pragma once

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;

// The window `cfai`: cohesion and friction angle from qu and the envelope slope.
class CfaiWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    CfaiWindow();

private slots:
    void goClicked();

private:
    QLineEdit* qu_;
    QLineEdit* slope_;
    QLineEdit* cohesion_;
    QLineEdit* frictionAngle_;
    toolkit::Feedback feedback_{this};
};
