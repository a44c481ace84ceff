// tamsu: the launcher of the toolbox. It starts with the launcher alone and ends when its
// last window has been unloaded.

#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/shell/window_catalog.h"
#include "numtext/version.h"
#include "toolkit/window_registry.h"

int main(int argc, char** argv) {
    // Answered before any window system is needed, so that it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << numtext::VersionText() << "\n";
        return 0;
    }
    QApplication app(argc, argv);
    // The file dialogs' folders are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("tamsu"));
    QApplication::setApplicationName(QStringLiteral("tamsu"));
    // The desktop entry's name, so that the window system shows the menu's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMSU_APP_ID));
    RegisterWindows();
    toolkit::WindowRegistry::instance().Show("Main");
    return app.exec();
}
