/*
 * Reads a line edit's text as a double, a single or a 16-bit integer by passing that text and the
 * field's name to the numtext converters. Each converter returns a Result, and the name goes with
 * the text so that any message can cite the field.
 */
#pragma once
// Reading a window's fields as numbers, with the field's name in any message.

#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "numtext/field_reading.h"
#include "numtext/result.h"

namespace toolkit {

// QString::toStdString yields UTF-8, so these two carry text between Qt and the converters' byte
// strings in both directions.
inline std::string Utf8(const QString& text) { return text.toStdString(); }
inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

inline numtext::Result<double> ReadDouble(const QLineEdit* field, const char* fieldName) {
    return numtext::TextToDouble(Utf8(field->text()), fieldName);
}
inline numtext::Result<float> ReadSingle(const QLineEdit* field, const char* fieldName) {
    return numtext::TextToSingle(Utf8(field->text()), fieldName);
}
inline numtext::Result<std::int16_t> ReadInteger(const QLineEdit* field, const char* fieldName) {
    return numtext::TextToInteger(Utf8(field->text()), fieldName);
}

}  // namespace toolkit
