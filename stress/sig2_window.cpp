#include "stress/sig2_window.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <QPushButton>

#include "toolkit/fields.h"
#include "toolkit/notice.h"
#include "toolkit/window_registry.h"
#include "numtext/number_format.h"
#include "stress/plane_stress.h"

using toolkit::FromUtf8;

namespace {
QString Shown(double value) { return FromUtf8(numtext::FormatNumber(value, "####0.00")); }

const QString kOutOfRange = QStringLiteral("The results are too large to show: use smaller stresses.");

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

Sig2Window::Sig2Window() : DesignForm("sig2", "sig2", 3588, 3228) {
    AddLabel("Label1", "sigx", 120, 120, 492, 372);
    sigx_ = AddField("Text1", "", 600, 120, 852, 264);
    AddLabel("Label2", "sigy", 120, 480, 612, 372);
    sigy_ = AddField("Text2", "", 600, 480, 852, 264);
    AddLabel("Label3", "tauxy", 120, 840, 732, 372);
    tauxy_ = AddField("Text3", "", 600, 840, 852, 264);
    auto* principal = AddButton("Command1", "Go!", 1560, 720, 492, 372);
    AddLabel("Label4", "sig1", 2280, 120, 492, 372);
    sig1_ = AddField("Text4", "0", 2640, 120, 852, 264);
    AddLabel("Label5", "sig2", 2280, 480, 732, 372);
    sig2_ = AddField("Text5", "0", 2640, 480, 852, 264);
    AddLabel("Label6", "alpha", 2280, 840, 852, 372);
    principalAngle_ = AddField("Text6", "0", 2640, 840, 852, 264);
    AddLabel("Label7", "Alpha", 120, 1200, 492, 252);
    alpha_ = AddField("Text7", "", 600, 1200, 852, 264);
    auto* transform = AddButton("Command3", "Go!", 1200, 1680, 492, 372);
    AddLabel("Label8", "sigx'", 120, 2160, 492, 252);
    sigxTurned_ = AddField("Text8", "0", 600, 2160, 852, 264);
    AddLabel("Label9", "sigy'", 120, 2520, 372, 252);
    sigyTurned_ = AddField("Text9", "0", 600, 2520, 852, 264);
    AddLabel("Label10", "taux'y'", 120, 2880, 492, 252);
    tauxyTurned_ = AddField("Text10", "0", 600, 2880, 852, 264);
    auto* clear = AddButton("Command4", "Clear", 2520, 2280, 972, 372);
    auto* close = AddButton("Command2", "Close", 2520, 2760, 972, 372);

    // Arrows from the inputs to the principal results, and down to the turned components.
    AddLine(1560, 480, 2040, 480);
    AddLine(1800, 360, 2040, 480);
    AddLine(1800, 600, 2040, 480);
    AddLine(960, 1560, 960, 2040);
    AddLine(840, 1800, 960, 2040);
    AddLine(1080, 1800, 960, 2040);

    connect(principal, &QPushButton::clicked, this, &Sig2Window::principalClicked);
    connect(transform, &QPushButton::clicked, this, &Sig2Window::transformClicked);
    connect(clear, &QPushButton::clicked, this, &Sig2Window::clearClicked);
    connect(close, &QPushButton::clicked, this, &Sig2Window::closeClicked);
    FinishDesign();
}

void Sig2Window::principalClicked() {
    double s[3];
    const auto read = toolkit::ReadFields({{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}}, s);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto result = stress::PlanePrincipalStresses({s[0], s[1], s[2]});
    if (!AllFinite({result.sig1, result.sig2, result.alpha})) {
        return toolkit::ShowNotice(this, kOutOfRange);
    }
    sig1_->setText(Shown(result.sig1));
    sig2_->setText(Shown(result.sig2));
    principalAngle_->setText(Shown(result.alpha));
}

void Sig2Window::transformClicked() {
    double s[4];
    const auto read = toolkit::ReadFields(
        {{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}, {alpha_, "Alpha"}}, s);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto turned = stress::RotatePlaneStress({s[0], s[1], s[2]}, s[3]);
    if (!AllFinite({turned.sigx, turned.sigy, turned.tauxy})) {
        return toolkit::ShowNotice(this, kOutOfRange);
    }
    sigxTurned_->setText(Shown(turned.sigx));
    sigyTurned_->setText(Shown(turned.sigy));
    tauxyTurned_->setText(Shown(turned.tauxy));
}

void Sig2Window::clearClicked() {
    for (QLineEdit* input : {sigx_, sigy_, tauxy_, alpha_}) input->clear();
}

void Sig2Window::closeClicked() { toolkit::CloseOperation(this, true); }
