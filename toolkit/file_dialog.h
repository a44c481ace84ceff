#pragma once
// The file-open dialog of a window. It keeps its file name between uses: on cancel the file
// name keeps the value it had before showing. Tests answer it through SetTestAnswer, without
// showing a dialog.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

class FileOpenDialog {
public:
    // The design's filter: pairs of a description and a pattern, each followed by a bar,
    // for example "raw files (*.raw)|*.raw|All files|*.*|".
    void SetFilter(const QString& filter) { filter_ = filter; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& fileName() const { return fileName_; }

    // Shows the dialog, blocking until the user chooses or cancels. True when a file was chosen.
    bool Show(QWidget* parent);

    // The design's filter as Qt writes it: "raw files (*.raw);;All files (*.*)".
    static QString QtFilter(const QString& filter);

    // While set, Show asks this instead of the user: it gets the filter and returns a path,
    // or an empty text for cancel.
    using Answer = std::function<QString(const QString& filter)>;
    static void SetTestAnswer(Answer answer);

private:
    QString filter_;
    QString fileName_;
};

}  // namespace toolkit
