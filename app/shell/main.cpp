// tamsu: the launcher of the toolbox. It starts with the launcher alone and ends when its
// last window has been unloaded.

#include <QApplication>

#include "app/shell/window_catalog.h"
#include "toolkit/window_registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The file dialogs' folders are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("tamsu"));
    QApplication::setApplicationName(QStringLiteral("tamsu"));
    RegisterWindows();
    toolkit::WindowRegistry::instance().Show("Main");
    return app.exec();
}
