/*
 * Declares the window of the tamsumain design, which has only a constructor.
 */
#pragma once

#include "app/toolkit/design_form.h"

// The window `tamsumain`.
class TamsuMainWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    TamsuMainWindow();
};
