#include "labtest/triaxial_window.h"

TriaxialWindow::TriaxialWindow() : DesignForm("triaxial", "triaxial", 6000, 5000) { FinishDesign(); }
