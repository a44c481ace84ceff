#pragma once

#include "toolkit/design_form.h"

// The launcher `Main`: the design's twelve buttons, ten of which open a tool window, and a
// button for each tool added since.
class LauncherWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    LauncherWindow();

private slots:
    void sig3Clicked();
    void leastClicked();
    void exitClicked();
};
