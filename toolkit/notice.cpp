/*
 * Keeps at most one non-blocking warning box per window, found again by its object name among the
 * window's direct children; ShowNotice reuses or creates it, and NoticeText reads its text back
 * through the same lookup.
 */
#include "toolkit/notice.h"

#include <QMessageBox>
#include <QWidget>

namespace toolkit {

namespace {
QMessageBox* FindNotice(const QWidget* window) {
    return window->findChild<QMessageBox*>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly);
}
}  // namespace

void ShowNotice(QWidget* window, const QString& text) {
    QMessageBox* box = FindNotice(window);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok,
                              window);
        box->setObjectName(QStringLiteral("notice"));
        box->setWindowModality(Qt::NonModal);
        // A box the user closes is deleted rather than kept hidden, so the next ShowNotice builds
        // a new one.
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Set here as well, so that a reused box shows the newest text in place of the last.
    box->setText(text);
    box->show();
    box->raise();
}

QString NoticeText(const QWidget* window) {
    const QMessageBox* box = FindNotice(window);
    return box && box->isVisible() ? box->text() : QString();
}

}  // namespace toolkit
