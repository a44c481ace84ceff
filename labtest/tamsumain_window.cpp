/*
 * Builds the tamsumain window from its design, then finishes it.
 */
#include "labtest/tamsumain_window.h"

TamsuMainWindow::TamsuMainWindow() : DesignForm("tamsumain", "tamsumain", 6000, 5000) { FinishDesign(); }
