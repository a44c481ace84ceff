#pragma once
// Each window kind exists at most once. It is created on first use with its design contents
// (when it is shown, or when one of its fields is written) and destroyed when unloaded; the
// next use creates a fresh one. The shell registers a factory for every kind.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace toolkit {

class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static WindowRegistry& instance();

    void Register(const QString& kind, Factory factory);

    // The live window of that kind, or nullptr.
    QWidget* Find(const QString& kind) const;
    // The live window, created hidden with its design contents if there is none.
    QWidget* Get(const QString& kind);
    // Shows the window without blocking: created if needed, else brought to the front.
    QWidget* Show(const QString& kind);
    // Unloads the window: it disappears and its contents are lost.
    void Unload(const QString& kind);

    // Called by a window that is going away, so that the next use creates a fresh one.
    void Forget(const QWidget* window);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> live_;
};

// The Close operation of a tool's "Close" button: unload the window, and when asked show the
// launcher again first. No file stays open between presses, so there is none to close.
void CloseOperation(QWidget* window, bool showLauncher);

}  // namespace toolkit
