#include "toolkit/file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace toolkit {

namespace {
FileOpenDialog::Answer& TestAnswer() {
    static FileOpenDialog::Answer answer;
    return answer;
}
}  // namespace

void FileOpenDialog::SetTestAnswer(Answer answer) { TestAnswer() = std::move(answer); }

QString FileOpenDialog::QtFilter(const QString& filter) {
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

bool FileOpenDialog::Show(QWidget* parent) {
    QString chosen;
    if (TestAnswer()) {
        chosen = TestAnswer()(filter_);
    } else {
        chosen = QFileDialog::getOpenFileName(parent, QString(), fileName_, QtFilter(filter_));
    }
    if (chosen.isEmpty()) return false;
    fileName_ = chosen;
    return true;
}

}  // namespace toolkit
