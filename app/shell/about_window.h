#pragma once

#include "toolkit/design_form.h"

// The about box `about`.
class AboutWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    AboutWindow();
};
