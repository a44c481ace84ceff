#pragma once

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;

// The window `quadratic`: real roots of a x² + b x + c = 0.
class QuadraticWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    QuadraticWindow();

private slots:
    void goClicked();
    void clearClicked();
    void closeClicked();

private:
    QLineEdit* a_;
    QLineEdit* b_;
    QLineEdit* c_;
    QLineEdit* x1_;
    QLineEdit* x2_;
    QLineEdit* message_;
    toolkit::Feedback feedback_;  // through the message field
};
