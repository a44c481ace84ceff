#pragma once

#include "toolkit/design_form.h"

// The launcher `Main`: twelve buttons, ten of which open a tool window.
class LauncherWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    LauncherWindow();

private slots:
    void sig3Clicked();
    void leastClicked();
    void exitClicked();
};
