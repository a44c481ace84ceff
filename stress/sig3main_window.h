#pragma once

#include "app/toolkit/design_form.h"

// The window `sig3main`.
class Sig3MainWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig3MainWindow();
};
