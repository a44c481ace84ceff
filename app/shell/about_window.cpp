#include "app/shell/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "toolkit/window_registry.h"

AboutWindow::AboutWindow() : DesignForm("about", "about", 1704, 1284) {
    AddLabel("Label1", "tamsu", 120, 120, 1452, 732);
    auto* ok = AddButton("Command1", "OK", 360, 840, 972, 372);
    connect(ok, &QPushButton::clicked, this, [this] { toolkit::CloseOperation(this, false); });
    FinishDesign();
}
