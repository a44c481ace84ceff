#pragma once
// Puts the core's texts into a window's result fields.

#include <QLineEdit>
#include <span>

#include "stress/shown_texts.h"

namespace stress {

// Field k shows text k; the two lists are of one length.
inline void ShowTexts(std::span<QLineEdit* const> fields, const NamedTexts& texts) {
    for (std::size_t k = 0; k < fields.size() && k < texts.size(); ++k) {
        fields[k]->setText(QString::fromStdString(texts[k].text));
    }
}

}  // namespace stress
