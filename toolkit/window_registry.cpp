/*
 * Keeps one process-wide table of factories and of the live window for each kind. Get creates a
 * window from its factory on first use and records it, Show goes through Get, and Unload and
 * CloseOperation close it. Live windows are held by QPointer, so a deleted window reads as null.
 */
#include "toolkit/window_registry.h"

namespace toolkit {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(const QString& kind, Factory factory) {
    factories_.insert(kind, std::move(factory));
}

QWidget* WindowRegistry::Find(const QString& kind) const {
    const auto it = live_.constFind(kind);
    // A window deleted on close leaves a null QPointer, so Find returns nullptr and Get makes a
    // fresh one.
    return it == live_.constEnd() ? nullptr : it->data();
}

QWidget* WindowRegistry::Get(const QString& kind) {
    if (QWidget* window = Find(kind)) return window;
    const auto factory = factories_.constFind(kind);
    if (factory == factories_.constEnd()) return nullptr;
    QWidget* window = (*factory)();
    // Naming the window after its kind gives FileDialog its folder key; deleting on close makes
    // unloading destroy the window and its contents.
    window->setObjectName(kind);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // insert replaces any entry left behind by a window that was deleted.
    live_.insert(kind, window);
    return window;
}

QWidget* WindowRegistry::Show(const QString& kind) {
    QWidget* window = Get(kind);
    if (!window) return nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::Unload(const QString& kind) {
    if (QWidget* window = Find(kind)) window->close();
}

void WindowRegistry::Forget(const QWidget* window) {
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->data() == window) {
            live_.erase(it);
            return;
        }
    }
}

void CloseOperation(QWidget* window, bool showLauncher) {
    // The launcher is shown first, so that the program never sees a moment without a window.
    if (showLauncher) WindowRegistry::instance().Show(QStringLiteral("Main"));
    window->close();
}

}  // namespace toolkit
