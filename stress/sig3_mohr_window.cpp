/*
 * Runs the Mohr window that sig3main feeds. ShowState stores the three principal stresses.
 * drawLineClicked checks the cohesion and friction angle typed here and stores them as a Coulomb
 * line. Both paths end in Redraw, which rebuilds the factor of safety and the picture from
 * whatever state and line are held. The state and the line are separate optionals, so they can
 * arrive in either order.
 */
#include "stress/sig3_mohr_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "stress/mohr_picture.h"
#include "stress/text_fields.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"

Sig3MohrWindow::Sig3MohrWindow() : DesignForm(QStringLiteral(":/stress/sig3_mohr_design.json")) {
    picture_ = AddPicture("mohrPicture", stress::MohrFrame(), 120, 120);
    picture_->OfferSaving(QStringLiteral("mohr"));
    PressOnEnter(OnClick("drawLineButton", &Sig3MohrWindow::drawLineClicked),
                 {cohesion_, frictionAngle_});
    CloseOnEscape();
    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
    FinishDesign();
}

// Replaces any earlier state but keeps the line, so a new press in sig3main redraws under the same
// Coulomb line.
void Sig3MohrWindow::ShowState(double s1, double s2, double s3) {
    state_ = State{s1, s2, s3};
    Redraw();
}

// Both fields empty take the line away; otherwise both must hold numbers.
void Sig3MohrWindow::drawLineClicked() {
    // Trimmed, so fields holding only spaces also count as empty.
    if (cohesion_->text().trimmed().isEmpty() && frictionAngle_->text().trimmed().isEmpty()) {
        line_.reset();
        return Redraw();
    }
    toolkit::FieldReader reader;
    const auto [cohesion, frictionAngle] =
        reader.Doubles({{cohesion_, "Cohesion"}, {frictionAngle_, "Friction angle"}});
    // The reader names the first field that held no number.
    if (!reader.ok()) return feedback_.Fail(reader);
    const stress::CoulombLine line{cohesion, frictionAngle};
    const numtext::Status checked = stress::CheckCoulombLine(line, "Friction angle");
    // A rejected line leaves the previous line_ in place.
    if (!checked) return feedback_.Fail(checked.error(), frictionAngle_);
    // Kept even with no state yet, so the next ShowState draws it without another press.
    line_ = line;
    if (!state_) {
        return feedback_.Fail(
            std::string("No stress state to draw over yet: press \"Mohr circles…\" in sig3."));
    }
    Redraw();
}

void Sig3MohrWindow::Redraw() {
    // Emptied first, so no stale factor stays behind when there is no state, no line, or the
    // factor fails.
    stress::ShowText(factorOfSafety_, {});
    if (!state_) return;
    if (line_) {
        const auto fs = stress::FactorOfSafetyText(*line_, state_->s1, state_->s3);
        if (fs) stress::ShowText(factorOfSafety_, *fs);
        // A failed factor still lets the circles be drawn below.
        if (!fs) feedback_.Fail(fs.error());
        // The window has no message field: what a negative factor means goes to its notice.
        if (fs && !fs->note.empty()) toolkit::ShowNotice(this, QString::fromStdString(fs->note));
    }
    // Cleared first, so each redraw replaces the picture instead of stacking circles on top of old
    // ones.
    picture_->Clear();
    for (picture::Layer& layer :
         stress::SpaceMohrPicture(state_->s1, state_->s2, state_->s3, line_).layers) {
        picture_->AddLayer(std::move(layer));
    }
}
