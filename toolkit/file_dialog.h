#pragma once
// The file dialog of a window: Open for an input, Save for an output (which lets the user
// name a new file, and asks before replacing one). It starts in the folder last used by its
// window's tool, kept in QSettings under the window's name: the only state the toolbox keeps
// between sessions. It keeps its file name between uses: on cancel the file name keeps the
// value it had before showing. Tests answer it through SetTestAnswer, without showing a dialog.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

class FileDialog {
public:
    enum class Mode { Open, Save, OutputName };

    explicit FileDialog(Mode mode = Mode::Open) : mode_(mode) {}

    // The design's filter: pairs of a description and a pattern, each followed by a bar,
    // for example "raw files (*.raw)|*.raw|All files|*.*|".
    void SetFilter(const QString& filter) { filter_ = filter; }

    // Shows the dialog, blocking until the user chooses or cancels, and returns the path
    // chosen; nothing when cancelled. It starts at `current` (the field's path) when given,
    // else at the file chosen last. A chosen file's folder becomes the one the next dialog of
    // `parent`'s window starts in.
    std::optional<QString> Choose(QWidget* parent, const QString& current = QString());

    // Where a dialog of `window` starts: the folder last used by its tool, else the working
    // folder.
    static QString StartFolder(const QWidget* window);

    // The design's filter as Qt writes it: "raw files (*.raw);;All files (*.*)".
    static QString QtFilter(const QString& filter);

    // While set, Show asks this instead of the user: it gets the filter and returns a path,
    // or an empty text for cancel.
    using Answer = std::function<QString(const QString& filter)>;
    static void SetTestAnswer(Answer answer);

private:
    Mode mode_;
    QString filter_;
    QString lastChosen_;
};

}  // namespace toolkit
