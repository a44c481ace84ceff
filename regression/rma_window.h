#pragma once

#include "app/toolkit/design_form.h"

// The window `rma`.
class RmaWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    RmaWindow();
};
