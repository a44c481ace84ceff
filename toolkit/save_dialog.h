#pragma once
// The file dialog of "Save picture…": PNG, SVG or PDF, and for a PNG its size as 1×, 2× or 4×
// the picture's. Tests answer it through SetSaveTestAnswer, without showing a dialog.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace toolkit {

struct SaveAnswer {
    QString path;
    double scale = 1;  // of a PNG
};

// Shows the dialog, starting at `suggestedPath` with the extension of the last format chosen
// (PNG at first). Nothing when the user cancels.
std::optional<SaveAnswer> AskPictureFile(QWidget* parent, const QString& suggestedPath);

// While set, AskPictureFile asks this instead of the user; it gets the suggested path.
using SaveTestAnswer = std::function<std::optional<SaveAnswer>(const QString& suggestedPath)>;
void SetSaveTestAnswer(SaveTestAnswer answer);

}  // namespace toolkit
