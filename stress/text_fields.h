#pragma once
// Puts the core's texts into a window's result fields.

#include <QLineEdit>
#include <span>

#include "stress/shown_texts.h"

namespace stress {

// The field shows the text; its tooltip, the design's explanation, adds the text's note.
inline void ShowText(QLineEdit* field, const NamedText& text) {
    field->setText(QString::fromStdString(text.text));
    QString tip = field->property("explanation").toString();
    if (!text.note.empty()) {
        tip += (tip.isEmpty() ? "" : "\n") + QString::fromStdString(text.note);
    }
    field->setToolTip(tip);
}

// Field k shows text k; the two lists are of one length.
inline void ShowTexts(std::span<QLineEdit* const> fields, const NamedTexts& texts) {
    for (std::size_t k = 0; k < fields.size() && k < texts.size(); ++k) {
        ShowText(fields[k], texts[k]);
    }
}

}  // namespace stress
