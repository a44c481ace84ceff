/*
 * Holds the plane Mohr picture in a saveable picture box; ShowState rebuilds it from
 * PlaneMohrPicture layer by layer, ShowNothing empties it.
 */
#include "stress/sig2_mohr_window.h"

#include <QPushButton>

#include "stress/mohr_picture.h"
#include "toolkit/picture_box.h"

Sig2MohrWindow::Sig2MohrWindow() : DesignForm(QStringLiteral(":/stress/sig2_mohr_design.json")) {
    picture_ = AddPicture("mohrPicture", stress::MohrFrame(), 120, 120);
    picture_->OfferSaving(QStringLiteral("mohr"));
    CloseOnEscape();
    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
    FinishDesign();
}

void Sig2MohrWindow::ShowNothing() { picture_->Clear(); }

void Sig2MohrWindow::ShowState(const stress::PlaneStress& stress,
                               std::optional<double> alphaDegrees) {
    // Clearing first stops the previous state's layers from staying beneath the new ones.
    picture_->Clear();
    for (picture::Layer& layer : stress::PlaneMohrPicture(stress, alphaDegrees).layers) {
        picture_->AddLayer(std::move(layer));
    }
}
