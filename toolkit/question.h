#pragma once
// A question that a window asks before it goes on, such as "Save the campaign first?": the
// user answers with the action named on its button, or cancels. Tests answer it through
// SetQuestionTestAnswer, without showing a dialog.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// Asks `text` in a modal box titled with `window`'s title, with the buttons `action` and
// Cancel. True when the user chose `action`.
bool AskToGoOn(QWidget* window, const QString& text, const QString& action);

// While set, AskToGoOn asks this instead of the user; it gets the question's text.
using QuestionTestAnswer = std::function<bool(const QString& text)>;
void SetQuestionTestAnswer(QuestionTestAnswer answer);

}  // namespace toolkit
