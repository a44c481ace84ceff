#include "stress/sig2_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "stress/sig2_mohr_window.h"
#include "stress/sig2_texts.h"
#include "stress/text_fields.h"
#include "toolkit/fields.h"
#include "toolkit/notice.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;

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
    auto* mohr = AddButton("mohrButton", "Mohr circle…", 2040, 1680, 1452, 372);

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
    connect(mohr, &QPushButton::clicked, this, &Sig2Window::mohrClicked);
    FinishDesign();
}

void Sig2Window::principalClicked() {
    double s[3];
    const auto read = toolkit::ReadFields({{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}}, s);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto texts = stress::Sig2PrincipalTexts({s[0], s[1], s[2]});
    if (!texts) return toolkit::ShowNotice(this, FromUtf8(texts.error()));
    stress::ShowTexts(std::array{sig1_, sig2_, principalAngle_}, *texts);
    ShowMohr({s[0], s[1], s[2]}, false);
}

void Sig2Window::transformClicked() {
    double s[4];
    const auto read = toolkit::ReadFields(
        {{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}, {alpha_, "Alpha"}}, s);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto texts = stress::Sig2TurnedTexts({s[0], s[1], s[2]}, s[3]);
    if (!texts) return toolkit::ShowNotice(this, FromUtf8(texts.error()));
    stress::ShowTexts(std::array{sigxTurned_, sigyTurned_, tauxyTurned_}, *texts);
    ShowMohr({s[0], s[1], s[2]}, false);
}

void Sig2Window::clearClicked() {
    for (QLineEdit* input : {sigx_, sigy_, tauxy_, alpha_}) input->clear();
}

void Sig2Window::closeClicked() { toolkit::CloseOperation(this, true); }

void Sig2Window::mohrClicked() {
    double s[3];
    const auto read = toolkit::ReadFields({{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}}, s);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    ShowMohr({s[0], s[1], s[2]}, true);
}

void Sig2Window::ShowMohr(const stress::PlaneStress& stress, bool open) {
    auto& registry = toolkit::WindowRegistry::instance();
    auto* window =
        qobject_cast<Sig2MohrWindow*>(open ? registry.Show("sig2Mohr") : registry.Find("sig2Mohr"));
    if (!window) return;
    std::optional<double> alpha;
    if (const auto typed = toolkit::ReadDouble(alpha_, "Alpha")) alpha = *typed;
    window->ShowState(stress, alpha);
}
