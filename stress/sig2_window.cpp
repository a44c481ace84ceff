#include "stress/sig2_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "stress/sig2_mohr_window.h"
#include "stress/sig2_texts.h"
#include "stress/text_fields.h"
#include "toolkit/window_registry.h"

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

    Explain({
        {"Text1", "sigx: normal stress along x, MPa"},
        {"Text2", "sigy: normal stress along y, MPa"},
        {"Text3", "tauxy: shear stress in the x-y plane, MPa"},
        {"Command1",
         "Go!: principal stresses sig1 and sig2 and their angle alpha from sigx, "
         "sigy and tauxy (Enter in those fields)"},
        {"Text4", "sig1: greater principal stress, MPa"},
        {"Text5", "sig2: smaller principal stress, MPa"},
        {"Text6", "alpha: angle of sig1 from the x axis towards y, degrees, above -90 up to 90"},
        {"Text7", "Alpha: angle of the turned x' axis from x towards y, degrees"},
        {"Command3", "Go!: the stress components in axes turned by Alpha (Enter in Alpha)"},
        {"Text8", "sigx': normal stress along the turned x' axis, MPa"},
        {"Text9", "sigy': normal stress along the turned y' axis, MPa"},
        {"Text10", "taux'y': shear stress in the turned axes, MPa"},
        {"Command4", "Clear: empty sigx, sigy, tauxy and Alpha; the results stay"},
        {"Command2", "Close: close this window and show the launcher"},
        {"mohrButton",
         "Mohr circle of sigx, sigy and tauxy, with the turned axes when Alpha "
         "holds a number"},
    });
    PressOnEnter(principal, {sigx_, sigy_, tauxy_});
    PressOnEnter(transform, {alpha_});

    connect(principal, &QPushButton::clicked, this, &Sig2Window::principalClicked);
    connect(transform, &QPushButton::clicked, this, &Sig2Window::transformClicked);
    connect(clear, &QPushButton::clicked, this, &Sig2Window::clearClicked);
    connect(close, &QPushButton::clicked, this, &Sig2Window::closeClicked);
    connect(mohr, &QPushButton::clicked, this, &Sig2Window::mohrClicked);
    FinishDesign();
}

void Sig2Window::principalClicked() {
    const auto stress = ReadStress();
    if (!stress) return;
    const auto texts = stress::Sig2PrincipalTexts(*stress);
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(std::array{sig1_, sig2_, principalAngle_}, *texts);
    ShowMohr(*stress, false);
}

void Sig2Window::transformClicked() {
    const auto stress = ReadStress();
    if (!stress) return;
    toolkit::FieldReader reader;
    const double alpha = reader.Double(alpha_, "Alpha");
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto texts = stress::Sig2TurnedTexts(*stress, alpha);
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(std::array{sigxTurned_, sigyTurned_, tauxyTurned_}, *texts);
    ShowMohr(*stress, false);
}

void Sig2Window::clearClicked() {
    for (QLineEdit* input : {sigx_, sigy_, tauxy_, alpha_}) input->clear();
}

void Sig2Window::closeClicked() { toolkit::CloseOperation(this, true); }

void Sig2Window::mohrClicked() {
    if (const auto stress = ReadStress()) ShowMohr(*stress, true);
}

std::optional<stress::PlaneStress> Sig2Window::ReadStress() {
    toolkit::FieldReader reader;
    const auto [sigx, sigy, tauxy] =
        reader.Doubles({{sigx_, "sigx"}, {sigy_, "sigy"}, {tauxy_, "tauxy"}});
    if (!reader.ok()) {
        feedback_.Fail(reader);
        return std::nullopt;
    }
    return stress::PlaneStress{sigx, sigy, tauxy};
}

void Sig2Window::ShowMohr(const stress::PlaneStress& stress, bool open) {
    auto& registry = toolkit::WindowRegistry::instance();
    auto* window =
        qobject_cast<Sig2MohrWindow*>(open ? registry.Show("sig2Mohr") : registry.Find("sig2Mohr"));
    if (!window) return;
    // The turned axes are drawn only while Alpha holds a number; an empty Alpha is no fault here.
    toolkit::FieldReader reader;
    const double alpha = reader.Double(alpha_, "Alpha");
    window->ShowState(stress, reader.ok() ? std::optional(alpha) : std::nullopt);
}
