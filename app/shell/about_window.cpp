#include "app/shell/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "toolkit/window_registry.h"

// The design is 1704 × 1284 twips; the window grows downwards for the version lines.
AboutWindow::AboutWindow() : DesignForm("about", "about", 2880, 2004) {
    AddLabel("Label1", "tamsu", 120, 120, 1452, 732);
    auto* ok = AddButton("Command1", "OK", 360, 840, 972, 372);
    AddLabel("versionLabel", QStringLiteral("Version %1").arg(TAMSU_VERSION), 120, 1320, 2600, 252);
    AddLabel("qtVersionLabel", QStringLiteral("Qt %1").arg(qVersion()), 120, 1620, 2600, 252);
    Explain({{"Command1", "Close this window"}});
    connect(ok, &QPushButton::clicked, this, [this] { toolkit::CloseOperation(this, false); });
    FinishDesign();
}
