#pragma once
// Reading a window's fields as numbers, with the field's name in any message.

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "numtext/field_reading.h"
#include "numtext/result.h"

namespace toolkit {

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

// A field and the name that messages give it.
struct NamedField {
    const QLineEdit* field;
    const char* name;
};

// Reads every field, in order, as a double or a single into `values`. Returns the message of
// the first field that is empty or holds no number; `values` is then incomplete.
template <class Number>
numtext::Status ReadFields(std::initializer_list<NamedField> fields, Number* values) {
    static_assert(std::is_same_v<Number, double> || std::is_same_v<Number, float>);
    for (const NamedField& named : fields) {
        const numtext::Result<Number> value = [&] {
            if constexpr (std::is_same_v<Number, double>) return ReadDouble(named.field, named.name);
            else return ReadSingle(named.field, named.name);
        }();
        if (!value) return numtext::Failure{value.error()};
        *values++ = *value;
    }
    return {};
}

}  // namespace toolkit
