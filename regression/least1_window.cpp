#include "regression/least1_window.h"

Least1Window::Least1Window() : DesignForm("least1", "least1", 6000, 5000) { FinishDesign(); }
