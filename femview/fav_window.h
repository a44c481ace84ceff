#pragma once

#include "toolkit/design_form.h"
#include "toolkit/file_dialog.h"

class QLineEdit;
class QRadioButton;

namespace toolkit {
class PictureBox;
}

// The window `fav`: "Load file" reads a finite-element result table and draws it in Picture1
// as coloured square cells with a legend and optional direction bars, in one press.
class FavWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    FavWindow();

    // A load that has run this long shows a progress bar (one second unless told otherwise).
    void SetProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }

private slots:
    void loadClicked();
    void copyClicked();
    void clearClicked();

private:
    void Refuse(const std::string& message);

    QLineEdit* dataFile_;     // Text1
    QLineEdit* columns_;      // Text7
    QLineEdit* xColumn_;      // Text4
    QLineEdit* yColumn_;      // Text10
    QLineEdit* zColumn_;      // Text5
    QLineEdit* max_;          // Text8
    QLineEdit* min_;          // Text9
    QLineEdit* meshSize_;     // Text6
    QLineEdit* division_;     // Text11
    QLineEdit* vector_;       // Text12
    QLineEdit* arrowLength_;  // Text13
    QLineEdit* ymax_;         // Text17
    QLineEdit* xmin_;         // Text14
    QLineEdit* xmax_;         // Text15
    QLineEdit* ymin_;         // Text16
    QRadioButton* manual_;    // Option1
    toolkit::PictureBox* picture_;
    toolkit::FileOpenDialog dialog_;
    int progressDelay_ = 1000;
};
