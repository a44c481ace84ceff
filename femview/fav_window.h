#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QRadioButton>
#include <memory>
#include <optional>

#include "femview/profile.h"
#include "femview/result_plot.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

namespace toolkit {
class PictureBox;
}

// The window `fav`: "Load file" reads a finite-element result table and draws it in Picture1
// as coloured square cells with a legend and optional direction bars, in one press.
// Over the loaded field the status line under the picture reads the point and the cell under
// the pointer; the wheel zooms about the pointer, a drag pans, Home or a double click shows
// the whole field again, and a Shift-drag draws a line whose profile opens in `favProfile`.
// The colour map is chosen below the picture.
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
    void colourMapChosen();
    void pointerMoved(QPointF twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void pointerPressed(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pointerReleased(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void wheelTurned(QPointF twips, double notches);
    void showWholeField();

protected:
    // Home over the picture shows the whole field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Says why a load or a redraw did not happen, at the field it is about when it names one.
    void Refuse(const std::string& message);
    // Draws the loaded field afresh in the current view and colour map.
    void Redraw();
    void ShowStatus(QPointF twips);
    // The point of the data (in the file's units) shown at picture twips.
    QPointF DataAt(QPointF twips) const;
    // The loaded field with its cell index, made when first needed.
    const femview::LoadedField* Field();

    QLineEdit* const dataFile_ = Named<QLineEdit>("Text1");
    // The fields that "Load file" reads.
    const struct {
        QLineEdit *x, *y, *z, *meshSize, *max, *min, *vector, *arrowLength;
    } inputs_{.x = Named<QLineEdit>("Text4"),
              .y = Named<QLineEdit>("Text10"),
              .z = Named<QLineEdit>("Text5"),
              .meshSize = Named<QLineEdit>("Text6"),
              .max = Named<QLineEdit>("Text8"),
              .min = Named<QLineEdit>("Text9"),
              .vector = Named<QLineEdit>("Text12"),
              .arrowLength = Named<QLineEdit>("Text13")};
    QRadioButton* const manual_ = Named<QRadioButton>("Option1");
    QLabel* const status_ = Named<QLabel>("pointerStatus");
    QComboBox* const colourMap_ = Named<QComboBox>("colourMap");
    toolkit::PictureBox* picture_;
    toolkit::FileDialog dialog_;
    toolkit::Feedback feedback_{this};  // the window has no message field: its notice
    int progressDelay_ = 1000;

    // The loaded field, until "Clear"; the view and the drag under way.
    std::shared_ptr<const femview::ResultFile> table_;
    std::optional<femview::PlotPlan> plan_;
    std::shared_ptr<const femview::LoadedField> field_;
    femview::FieldView view_;
    enum class Drag { None, Pan, Profile } drag_ = Drag::None;
    QPointF dragStart_;
    femview::FieldView viewAtDragStart_;
};
