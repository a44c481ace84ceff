#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>

#include "femview/profile.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

namespace toolkit {
class PictureBox;
}

// The window `favProfile`: the value along a line drawn across the field of `fav`, as a chart
// of value against distance, with "Save picture…" and "Save CSV…". The samples field sets how
// many evenly spaced points are read; "Resample" reads them again.
class ProfileWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    ProfileWindow();

    // Shows the profile of `field` along `line`; `dataFile` is the loaded file, which the CSV
    // never replaces and whose folder it is offered in.
    void ShowProfile(std::shared_ptr<const femview::LoadedField> field,
                     const femview::ProfileLine& line, const QString& dataFile);

private slots:
    void resampleClicked();
    void saveCsvClicked();

private:
    std::shared_ptr<const femview::LoadedField> field_;
    femview::ProfileLine line_;
    QString dataFile_;
    std::vector<femview::ProfileSample> samples_;
    QLineEdit* const sampleCount_ = Named<QLineEdit>("sampleCount");
    toolkit::PictureBox* picture_;
    toolkit::Feedback feedback_{this};  // the window has no message field: its notice
};
