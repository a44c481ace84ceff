#include "toolkit/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace toolkit {

namespace {
FileDialog::Answer& TestAnswer() {
    static FileDialog::Answer answer;
    return answer;
}

// The key of the folder of a window's tool; none for a dialog without a window.
QString FolderKey(const QWidget* window) {
    return window ? QStringLiteral("folders/") + window->window()->objectName() : QString();
}
}  // namespace

void FileDialog::SetTestAnswer(Answer answer) { TestAnswer() = std::move(answer); }

QString FileDialog::QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) continue;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        // "raw files (*.raw)" already names its pattern; "All files" does not.
        entries << (parts[i].endsWith(shown) ? parts[i] : parts[i] + u' ' + shown);
    }
    return entries.join(QStringLiteral(";;"));
}

QString FileDialog::StartFolder(const QWidget* window) {
    const QString key = FolderKey(window);
    const QString folder = key.isEmpty() ? QString() : QSettings().value(key).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::currentPath();
}

std::optional<QString> FileDialog::Choose(QWidget* parent, const QString& current) {
    QString chosen;
    if (TestAnswer()) {
        chosen = TestAnswer()(filter_);
    } else {
        // A name that holds a folder starts there; a bare name starts in the tool's folder. A
        // field's pattern such as "*.raw" names no file to start at.
        const QString typed = current.trimmed();
        const bool pattern = typed.contains(u'*') || typed.contains(u'?');
        const QString name = typed.isEmpty() || pattern ? lastChosen_ : typed;
        const QString start =
            QFileInfo(name).isAbsolute() ? name : QDir(StartFolder(parent)).filePath(name);
        const QString filter = QtFilter(filter_);
        switch (mode_) {
            case Mode::Open:
                chosen = QFileDialog::getOpenFileName(parent, QString(), start, filter);
                break;
            case Mode::Save:
                chosen = QFileDialog::getSaveFileName(parent, QString(), start, filter);
                break;
            case Mode::OutputName:
                chosen = QFileDialog::getSaveFileName(parent, QString(), start, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
                break;
        }
    }
    if (chosen.isEmpty()) return std::nullopt;
    lastChosen_ = chosen;
    if (const QString key = FolderKey(parent); !key.isEmpty()) {
        QSettings().setValue(key, QFileInfo(chosen).absolutePath());
    }
    return chosen;
}

}  // namespace toolkit
