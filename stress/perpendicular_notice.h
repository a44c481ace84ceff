#pragma once

#include "toolkit/design_form.h"

// The notice `Form2`: the x- and y-axes of a frame transformation are not perpendicular.
class PerpendicularNotice : public toolkit::DesignForm {
    Q_OBJECT
public:
    PerpendicularNotice();
};
