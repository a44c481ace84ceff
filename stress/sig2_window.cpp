/*
 * Drives the sig2 window: each Go! reads the stress fields, computes through the sig2 text
 * functions and fills three result fields, then redraws the Mohr circle if that window is open. A
 * failed press empties its own result fields and blanks the Mohr circle, so no stale result stands
 * beside the message. Only the Mohr button opens the Mohr window.
 */
#include "stress/sig2_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "stress/sig2_mohr_window.h"
#include "stress/sig2_texts.h"
#include "stress/text_fields.h"
#include "toolkit/window_registry.h"

Sig2Window::Sig2Window() : DesignForm(QStringLiteral(":/stress/sig2_design.json")) {
    // Enter in any stress field presses Command1; Enter in Alpha presses Command3.
    PressOnEnter(OnClick("Command1", &Sig2Window::principalClicked), stress_);
    PressOnEnter(OnClick("Command3", &Sig2Window::transformClicked), {alpha_});
    OnClick("Command4", &Sig2Window::clearClicked);
    CloseOnClick("Command2", true);
    OnClick("mohrButton", &Sig2Window::mohrClicked);
    FinishDesign();
}

void Sig2Window::principalClicked() {
    const auto stress = ReadStress();
    if (!stress) return ClearAfterFailure(principal_);
    const auto texts = stress::Sig2PrincipalTexts(*stress);
    if (!texts) {
        ClearAfterFailure(principal_);
        return feedback_.Fail(texts.error());
    }
    stress::ShowTexts(principal_, *texts);
    // false: a press redraws only an already open Mohr window, never opening it.
    ShowMohr(*stress, false);
}

void Sig2Window::transformClicked() {
    const auto stress = ReadStress();
    if (!stress) return ClearAfterFailure(turned_);
    toolkit::FieldReader reader;
    const double alpha = reader.Double(alpha_, "Alpha");
    // A bad Alpha clears only the turned fields; the principal results stay.
    if (!reader.ok()) {
        ClearAfterFailure(turned_);
        return feedback_.Fail(reader);
    }
    const auto texts = stress::Sig2TurnedTexts(*stress, alpha);
    if (!texts) {
        ClearAfterFailure(turned_);
        return feedback_.Fail(texts.error());
    }
    stress::ShowTexts(turned_, *texts);
    ShowMohr(*stress, false);
}

void Sig2Window::clearClicked() {
    // Only inputs are emptied; result fields and the Mohr picture keep the last results.
    for (QLineEdit* input : stress_) input->clear();
    alpha_->clear();
}

void Sig2Window::mohrClicked() {
    if (const auto stress = ReadStress()) return ShowMohr(*stress, true);
    // ReadStress has already reported the bad field; this only blanks an open Mohr circle.
    ClearAfterFailure({});
}

void Sig2Window::ClearAfterFailure(std::span<QLineEdit* const> results) {
    for (QLineEdit* field : results) field->clear();
    // Find, not Show: a closed Mohr window stays closed and has nothing to blank.
    if (auto* mohr =
            qobject_cast<Sig2MohrWindow*>(toolkit::WindowRegistry::instance().Find("sig2Mohr"))) {
        mohr->ShowNothing();
    }
}

std::optional<stress::PlaneStress> Sig2Window::ReadStress() {
    toolkit::FieldReader reader;
    const auto [sigx, sigy, tauxy] = reader.Doubles(stress_, {"sigx", "sigy", "tauxy"});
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
