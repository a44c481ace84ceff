#include "app/shell/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "numtext/version.h"

// The design is 1704 × 1284 twips; the window grows downwards for the version lines.
AboutWindow::AboutWindow() : DesignForm(QStringLiteral(":/shell/about_design.json")) {
    AddLabel("versionLabel", QString::fromUtf8(numtext::VersionText()), 120, 1320, 2600, 252);
    AddLabel("qtVersionLabel", QStringLiteral("Qt %1").arg(qVersion()), 120, 1620, 2600, 252);
    CloseOnClick("Command1", false);
    FinishDesign();
}
