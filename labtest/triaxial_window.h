#pragma once

#include "app/toolkit/design_form.h"

// The window `triaxial`.
class TriaxialWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    TriaxialWindow();
};
