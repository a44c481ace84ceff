#pragma once
// How a window tells the person at it what happened. A message goes to the window's message
// field where it has one, and otherwise to the window's notice. A message too long for its
// field shows whole as the field's tooltip, and the field shows its start. A failure that is
// about a field puts the focus in that field with its text selected, ready to be typed over.

#include <QLineEdit>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "numtext/result.h"

namespace toolkit {

// Reads a window's fields as numbers, one after the other, and keeps the first failure: the
// field at fault and the message naming it. A field read after a failure reads as 0.
class FieldReader {
public:
    double Double(QLineEdit* field, const char* name);
    float Single(QLineEdit* field, const char* name);
    std::int16_t Integer(QLineEdit* field, const char* name);

    // A field and the name that messages give it.
    struct Named {
        QLineEdit* field;
        const char* name;
    };
    template <std::size_t N>
    std::array<double, N> Doubles(const Named (&fields)[N]) {
        return Each<double, N>(
            [&](std::size_t i) { return Double(fields[i].field, fields[i].name); });
    }
    template <std::size_t N>
    std::array<float, N> Singles(const Named (&fields)[N]) {
        return Each<float, N>(
            [&](std::size_t i) { return Single(fields[i].field, fields[i].name); });
    }
    // The same for a window's array of fields, each named by the name at its place in `names`.
    template <std::size_t N>
    std::array<double, N> Doubles(const std::array<QLineEdit*, N>& fields,
                                  const char* const (&names)[N]) {
        return Each<double, N>([&](std::size_t i) { return Double(fields[i], names[i]); });
    }
    template <std::size_t N>
    std::array<float, N> Singles(const std::array<QLineEdit*, N>& fields,
                                 const char* const (&names)[N]) {
        return Each<float, N>([&](std::size_t i) { return Single(fields[i], names[i]); });
    }

    bool ok() const { return faulty_ == nullptr; }
    QLineEdit* faulty() const { return faulty_; }
    const std::string& message() const { return message_; }

private:
    // The N values that `read` gives for 0 to N - 1, read in that order.
    template <class Number, std::size_t N, class Read>
    static std::array<Number, N> Each(Read read) {
        std::array<Number, N> values{};
        for (std::size_t i = 0; i < N; ++i) values[i] = read(i);
        return values;
    }
    template <class Number>
    Number Keep(const numtext::Result<Number>& value, QLineEdit* field);

    QLineEdit* faulty_ = nullptr;
    std::string message_;
};

// Where one window reports. `messageField` is a QLineEdit or a QPlainTextEdit of the window,
// or null for a window that reports through its notice.
class Feedback {
public:
    Feedback() = default;
    Feedback(QWidget* window, QWidget* messageField = nullptr)
        : window_(window), messageField_(messageField) {}

    // A message that is not a failure, such as a run's outcome, in the message field.
    void Say(const QString& message) const;
    void Say(const std::string& message) const { Say(QString::fromStdString(message)); }
    // A failure; `faulty`, when given, is the field it is about.
    void Fail(const QString& message, QLineEdit* faulty = nullptr) const;
    void Fail(const std::string& message, QLineEdit* faulty = nullptr) const {
        Fail(QString::fromStdString(message), faulty);
    }
    void Fail(const FieldReader& reader) const { Fail(reader.message(), reader.faulty()); }

private:
    QWidget* window_ = nullptr;
    QWidget* messageField_ = nullptr;
};

// The field among `fields` whose name begins `message`, followed by a blank or a colon, as
// the messages of the tools' readers name the field at fault ("x column 9 is not a column",
// "Mesh size: \"a\" is not a number"); null when none does.
QLineEdit* FieldNamedIn(const std::string& message,
                        std::initializer_list<FieldReader::Named> fields);

// Shows `text` in a message field (a QLineEdit or a QPlainTextEdit) scrolled to its start,
// with the whole text as its tooltip when it does not fit, and the field's explanation when
// it does.
void ShowInMessageField(QWidget* field, const QString& text);

// True when `text` does not fit in the visible part of the message field.
bool TextOverflows(const QWidget* field, const QString& text);

}  // namespace toolkit
