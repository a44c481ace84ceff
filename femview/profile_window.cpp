/*
 * A window that keeps the field, line and data file last given to ShowProfile and draws their
 * profile. Each resample reads the sample count from its text field, replaces the samples and
 * swaps the picture's layers for a new chart. The CSV is written from the samples of the last
 * successful resample. Every failure is reported through the window's feedback.
 */
#include "femview/profile_window.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "numtext/same_file.h"
#include "numtext/whole_file.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/utf8.h"

using toolkit::Utf8;

namespace {

// Shown until the first profile arrives: it has the profile's size but no layers and no background
// set.
picture::Drawing BlankProfile() {
    picture::Drawing drawing;
    drawing.widthTwips = femview::kProfileWidthTwips;
    drawing.heightTwips = femview::kProfileHeightTwips;
    return drawing;
}

}  // namespace

ProfileWindow::ProfileWindow() : DesignForm(QStringLiteral(":/femview/profile_design.json")) {
    sampleCount_->setText(QString::number(femview::kDefaultSamples));
    sampleCount_->setCursorPosition(0);  // as every field of a design shows its text
    picture_ = AddPicture("profilePicture", BlankProfile(), 120, 720);
    // The lambda reads dataFile_ each time it is called, so it follows the latest ShowProfile.
    picture_->OfferSaving(QStringLiteral("profile"), [this] { return dataFile_; });

    Explain({
        {"profilePicture",
         "The value along the line drawn in fav, against the distance from "
         "its start, in the file's length unit"},
    });
    PressOnEnter(OnClick("resampleButton", &ProfileWindow::resampleClicked), {sampleCount_});
    CloseOnEscape();

    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
    OnClick("saveCsvButton", &ProfileWindow::saveCsvClicked);
    FinishDesign();
}

void ProfileWindow::ShowProfile(std::shared_ptr<const femview::LoadedField> field,
                                const femview::ProfileLine& line, const QString& dataFile) {
    field_ = std::move(field);
    line_ = line;
    dataFile_ = dataFile;
    // Resampling here uses whatever count the samples field holds at that moment.
    resampleClicked();
}

void ProfileWindow::resampleClicked() {
    if (!field_) {
        return feedback_.Fail(QStringLiteral(
            "There is no line yet: Shift-drag across the field in fav to draw one."));
    }
    const auto count = femview::ReadSampleCount(Utf8(sampleCount_->text()), "Samples");
    // A bad count returns before samples_ or the picture change, so the earlier profile stays in
    // place.
    if (!count) return feedback_.Fail(count.error(), sampleCount_);
    samples_ = femview::SampleProfile(*field_, line_, *count);
    // The picture is cleared before the new layers go in, so only the new chart remains.
    picture_->Clear();
    const std::string valueName = femview::ValueName(field_->plan.inputs);
    for (picture::Layer& layer : femview::ProfilePicture(samples_, line_, valueName).layers) {
        picture_->AddLayer(std::move(layer));
    }
}

void ProfileWindow::saveCsvClicked() {
    // samples_ stays empty until a resample succeeds; after one it holds at least 2 samples.
    if (samples_.empty()) return feedback_.Fail(QStringLiteral("There is no profile to save."));
    const QFileInfo input(dataFile_);
    // For a loaded file plate.txt, the suggestion is plate-profile.csv in the same folder.
    const QString suggested =
        input.absolutePath() + u'/' + input.completeBaseName() + QStringLiteral("-profile.csv");
    toolkit::FileDialog dialog(toolkit::FileDialog::Mode::Save);
    dialog.SetFilter(QStringLiteral("CSV files (*.csv)|*.csv|"));
    dialog.SetFileName(suggested);
    if (!dialog.Show(this)) return;
    const QString path = dialog.fileName();
    const auto refuse = [&](const QString& why) {
        feedback_.Fail("The CSV \"" + path + "\" was not written: " + why);
    };
    // Writing over the loaded data file is refused. The check goes through NameTheSameFile rather
    // than comparing the two texts.
    if (numtext::NameTheSameFile(Utf8(dataFile_), Utf8(path))) {
        return refuse("it is the loaded file; choose another name.");
    }
    const numtext::Status written =
        numtext::WriteWholeFile(Utf8(path), "CSV", femview::ProfileCsv(samples_));
    if (!written) feedback_.Fail(QString::fromStdString(written.error()));
}
