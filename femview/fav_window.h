#pragma once

#include "app/toolkit/design_form.h"

// The window `fav`.
class FavWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    FavWindow();
};
