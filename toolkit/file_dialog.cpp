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

bool FileDialog::Show(QWidget* parent) {
    QString chosen;
    if (TestAnswer()) {
        chosen = TestAnswer()(filter_);
    } else {
        // A kept name that holds a folder starts there; a bare name starts in the tool's folder.
        const QString start = QFileInfo(fileName_).isAbsolute()
                                  ? fileName_
                                  : QDir(StartFolder(parent)).filePath(fileName_);
        chosen = mode_ == Mode::Save
                     ? QFileDialog::getSaveFileName(parent, QString(), start, QtFilter(filter_))
                     : QFileDialog::getOpenFileName(parent, QString(), start, QtFilter(filter_));
    }
    if (chosen.isEmpty()) return false;
    fileName_ = chosen;
    if (const QString key = FolderKey(parent); !key.isEmpty()) {
        QSettings().setValue(key, QFileInfo(chosen).absolutePath());
    }
    return true;
}

}  // namespace toolkit
