#include "stress/sig3_mohr_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "stress/mohr_picture.h"
#include "toolkit/picture_box.h"

Sig3MohrWindow::Sig3MohrWindow() : DesignForm("sig3Mohr", "Mohr circles", 7560, 7080) {
    picture_ = AddPicture("mohrPicture", stress::MohrFrame(), 120, 120);
    picture_->OfferSaving(QStringLiteral("mohr"));
    AddLabel("cohesionLabel", "Cohesion", 120, 5700, 852, 252);
    cohesion_ = AddField("cohesionField", "", 1000, 5640, 972, 300);
    AddLabel("frictionAngleLabel", "Friction angle", 2100, 5700, 1200, 252);
    frictionAngle_ = AddField("frictionAngleField", "", 3300, 5640, 972, 300);
    auto* drawLine = AddButton("drawLineButton", "Draw line", 4400, 5640, 1092, 372);
    AddLabel("factorOfSafetyLabel", "FS", 5700, 5700, 372, 252);
    factorOfSafety_ = AddField("factorOfSafetyField", "", 6000, 5640, 1200, 300);
    factorOfSafety_->setReadOnly(true);
    auto* save = AddButton("savePictureButton", "Save picture…", 120, 6120, 1452, 372);
    Explain({
        {"cohesionField",
         "Cohesion of the Coulomb line, MPa; empty with Friction angle to take "
         "the line away"},
        {"frictionAngleField", "Friction angle of the Coulomb line, degrees, between -90 and 90"},
        {"drawLineButton",
         "Draw line: the Coulomb line of Cohesion and Friction angle over the "
         "circles, with its factor of safety (Enter in those fields)"},
        {"factorOfSafetyField",
         "FS: factor of safety of the largest circle against the line, "
         "(c cos phi + p sin phi) / q; below 1 the circle crosses it"},
        {"savePictureButton", "Save picture…: the circles as a PNG, SVG or PDF file (Ctrl+S)"},
    });
    PressOnEnter(drawLine, {cohesion_, frictionAngle_});
    CloseOnEscape();
    connect(drawLine, &QPushButton::clicked, this, &Sig3MohrWindow::drawLineClicked);
    connect(save, &QPushButton::clicked, picture_, &toolkit::PictureBox::Save);
    FinishDesign();
}

void Sig3MohrWindow::ShowState(double s1, double s2, double s3) {
    state_ = State{s1, s2, s3};
    Redraw();
}

// Both fields empty take the line away; otherwise both must hold numbers.
void Sig3MohrWindow::drawLineClicked() {
    if (cohesion_->text().trimmed().isEmpty() && frictionAngle_->text().trimmed().isEmpty()) {
        line_.reset();
        return Redraw();
    }
    toolkit::FieldReader reader;
    const auto [cohesion, frictionAngle] =
        reader.Doubles({{cohesion_, "Cohesion"}, {frictionAngle_, "Friction angle"}});
    if (!reader.ok()) return feedback_.Fail(reader);
    const stress::CoulombLine line{cohesion, frictionAngle};
    const numtext::Status checked = stress::CheckCoulombLine(line, "Friction angle");
    if (!checked) return feedback_.Fail(checked.error(), frictionAngle_);
    line_ = line;
    if (!state_) {
        return feedback_.Fail(
            std::string("No stress state to draw over yet: press \"Mohr circles…\" in sig3."));
    }
    Redraw();
}

void Sig3MohrWindow::Redraw() {
    factorOfSafety_->clear();
    if (!state_) return;
    if (line_) {
        const auto fs = stress::FactorOfSafetyText(*line_, state_->s1, state_->s3);
        factorOfSafety_->setText(fs ? QString::fromStdString(fs->text) : QString());
        if (!fs) feedback_.Fail(fs.error());
    }
    picture_->Clear();
    for (picture::Layer& layer :
         stress::SpaceMohrPicture(state_->s1, state_->s2, state_->s3, line_).layers) {
        picture_->AddLayer(std::move(layer));
    }
}
