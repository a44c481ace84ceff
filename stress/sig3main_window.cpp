#include "stress/sig3main_window.h"

Sig3MainWindow::Sig3MainWindow() : DesignForm("sig3main", "sig3main", 9000, 7000) { FinishDesign(); }
