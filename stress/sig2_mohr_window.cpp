#include "stress/sig2_mohr_window.h"

#include <QPushButton>

#include "stress/mohr_picture.h"
#include "toolkit/picture_box.h"

Sig2MohrWindow::Sig2MohrWindow() : DesignForm("sig2Mohr", "Mohr circle", 7560, 6600) {
    picture_ = AddPicture("mohrPicture", stress::MohrFrame(), 120, 120);
    picture_->OfferSaving(QStringLiteral("mohr"));
    auto* save = AddButton("savePictureButton", "Save picture…", 120, 5640, 1452, 372);
    Explain(
        {{"savePictureButton", "Save picture…: the circle as a PNG, SVG or PDF file (Ctrl+S)"}});
    CloseOnEscape();
    connect(save, &QPushButton::clicked, picture_, &toolkit::PictureBox::Save);
    FinishDesign();
}

void Sig2MohrWindow::ShowState(const stress::PlaneStress& stress,
                               std::optional<double> alphaDegrees) {
    picture_->Clear();
    for (picture::Layer& layer : stress::PlaneMohrPicture(stress, alphaDegrees).layers) {
        picture_->AddLayer(std::move(layer));
    }
}
