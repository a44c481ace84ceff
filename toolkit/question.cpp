/*
 * Asks a question in a modal box with a named action and Cancel, unless a test answer is set. That
 * answer is held in a function-local static that SetQuestionTestAnswer replaces.
 */
#include "toolkit/question.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace toolkit {

namespace {
QuestionTestAnswer& TestAnswer() {
    static QuestionTestAnswer answer;
    return answer;
}
}  // namespace

void SetQuestionTestAnswer(QuestionTestAnswer answer) { TestAnswer() = std::move(answer); }

bool AskToGoOn(QWidget* window, const QString& text, const QString& action) {
    // The test answer gets only the text, not the action's name.
    if (TestAnswer()) return TestAnswer()(text);
    QMessageBox box(QMessageBox::Question, window->window()->windowTitle(), text,
                    QMessageBox::Cancel, window);
    QPushButton* goOn = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(goOn);
    box.exec();
    // Cancel, Escape or closing the box leaves some other button, or none, as the clicked one, so
    // each of them returns false.
    return box.clickedButton() == goOn;
}

}  // namespace toolkit
