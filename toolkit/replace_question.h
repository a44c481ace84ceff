#pragma once
// The question a window asks before it replaces a file that a run of its own did not write:
// Yes replaces it, No (or Escape) leaves the file and the window as they were. Tests answer it
// through SetReplaceTestAnswer, without showing a dialog.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// Asks `question` ("x.raw exists and is not a plot file. Replace it?") over `parent`, with No
// as the default answer. True for Yes.
bool AskToReplace(QWidget* parent, const QString& question);

// While set, AskToReplace asks this instead of the user; it gets the question.
using ReplaceTestAnswer = std::function<bool(const QString& question)>;
void SetReplaceTestAnswer(ReplaceTestAnswer answer);

}  // namespace toolkit
