/*
 * Puts a Yes/No question over a window, or returns the test answer when one is set; only Yes gives
 * true.
 */
#include "toolkit/replace_question.h"

#include <QMessageBox>
#include <QWidget>

namespace toolkit {

namespace {
ReplaceTestAnswer& TestAnswer() {
    static ReplaceTestAnswer answer;
    return answer;
}
}  // namespace

void SetReplaceTestAnswer(ReplaceTestAnswer answer) { TestAnswer() = std::move(answer); }

bool AskToReplace(QWidget* parent, const QString& question) {
    if (TestAnswer()) return TestAnswer()(question);
    // A null parent gives a box with no title and no owning window.
    const QString title = parent ? parent->window()->windowTitle() : QString();
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace toolkit
