#pragma once

#include "toolkit/design_form.h"

// The about box `about`.
class AboutWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    AboutWindow();
};

// The notice `Form2`: the x- and y-axes of a frame transformation are not perpendicular.
class PerpendicularNotice : public toolkit::DesignForm {
    Q_OBJECT
public:
    PerpendicularNotice();
};
