#include "regression/rma_window.h"

RmaWindow::RmaWindow() : DesignForm("rma", "rma", 4740, 4356) { FinishDesign(); }
