#pragma once

#include "app/toolkit/design_form.h"

// The window `least1`.
class Least1Window : public toolkit::DesignForm {
    Q_OBJECT
public:
    Least1Window();
};
