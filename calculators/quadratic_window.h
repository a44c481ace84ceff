#pragma once

#include <QLineEdit>
#include <array>

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

// The window `quadratic`: real roots of a x² + b x + c = 0.
class QuadraticWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    QuadraticWindow();

private slots:
    void goClicked();
    void clearClicked();

private:
    // a, b and c
    const std::array<QLineEdit*, 3> coefficients_ =
        AllNamed<QLineEdit>({"Text1", "Text2", "Text3"});
    toolkit::Feedback feedback_{this, Named<QLineEdit>("Text6")};  // through the message field
};
