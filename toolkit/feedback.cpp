/*
 * Reads fields as numbers and reports to a window. Each FieldReader read goes through Keep, which
 * records only the first failure. Feedback sends messages to the message field when there is one.
 * Failures without a field go to the window's notice. ShowInMessageField shows a message from its
 * start and sets the tooltip. The tooltip is the whole text when it overflows, otherwise the
 * field's "explanation" property.
 */
#include "toolkit/feedback.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVariant>
#include <string_view>

#include "numtext/field_reading.h"
#include "toolkit/design_form.h"
#include "toolkit/notice.h"

namespace toolkit {

// Gives the parsed value, or 0 on failure. After the first failure ok() is false, so later
// failures leave the recorded field and message unchanged.
template <class Number>
Number FieldReader::Keep(const numtext::Result<Number>& value, QLineEdit* field) {
    if (value) return *value;
    if (ok()) {
        faulty_ = field;
        message_ = value.error();
    }
    return Number{};
}

double FieldReader::Double(QLineEdit* field, const char* name) {
    return Keep(numtext::TextToDouble(field->text().toStdString(), name), field);
}

float FieldReader::Single(QLineEdit* field, const char* name) {
    return Keep(numtext::TextToSingle(field->text().toStdString(), name), field);
}

std::int16_t FieldReader::Integer(QLineEdit* field, const char* name) {
    return Keep(numtext::TextToInteger(field->text().toStdString(), name), field);
}

void Feedback::Say(const QString& message) const {
    if (messageField_) ShowInMessageField(messageField_, message);
}

void Feedback::Fail(const QString& message, QLineEdit* faulty) const {
    // A message field takes failures too. With neither a field nor a window the message is
    // dropped, but a faulty field still gets the focus.
    if (messageField_) {
        ShowInMessageField(messageField_, message);
    } else if (window_) {
        ShowNotice(window_, message);
    }
    if (faulty) {
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
    }
}

QLineEdit* FieldNamedIn(const std::string& message,
                        std::initializer_list<FieldReader::Named> fields) {
    for (const FieldReader::Named& named : fields) {
        const std::string_view name = named.name;
        // The size check keeps the index in range. The blank-or-colon rule stops "x" from matching
        // a message about "x2".
        if (message.starts_with(name) && message.size() > name.size() &&
            (message[name.size()] == ' ' || message[name.size()] == ':')) {
            return named.field;
        }
    }
    return nullptr;
}

bool TextOverflows(const QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        const QRect inside = line->contentsRect() - line->textMargins();
        // A line field keeps a few pixels of frame inside its contents.
        return line->fontMetrics().horizontalAdvance(text) > inside.width() - 4;
    }
    if (auto* box = qobject_cast<const QPlainTextEdit*>(field)) {
        // The wrapped height is measured in the viewport's width less the document margin on both
        // sides. The height allowed is practically unbounded (1 << 20). Carriage returns are
        // removed so that each CRLF breaks the line only once.
        const int margin = 2 * qRound(box->document()->documentMargin());
        const QRect area(0, 0, box->viewport()->width() - margin, 1 << 20);
        const QRect needed =
            box->fontMetrics().boundingRect(area, Qt::TextWordWrap, QString(text).remove(u'\r'));
        return needed.height() > box->viewport()->height() - margin;
    }
    return false;
}

void ShowInMessageField(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
        SetTextBoxText(box, text);
        box->moveCursor(QTextCursor::Start);
        // The scroll bar is reset as well, so the first line shows at the top.
        box->verticalScrollBar()->setValue(0);
    }
    // Both branches reach this point, so a widget of another kind still gets its tooltip set,
    // though its text is untouched.
    const QVariant explanation = field->property("explanation");
    field->setToolTip(TextOverflows(field, text) ? text : explanation.toString());
}

}  // namespace toolkit
