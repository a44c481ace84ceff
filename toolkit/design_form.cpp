#include "toolkit/design_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/window_registry.h"

namespace toolkit {

namespace {
// The design's outer size holds a title bar and borders; what is left is the client area.
constexpr int kBorderTwips = 120;    // both side borders
constexpr int kTitleBarTwips = 450;  // title bar and both horizontal borders
constexpr int kMarginTwips = 60;     // kept free beyond a control that the window grew for
// A command button whose caption breaks into lines when it is wider than the button, as the
// design's long captions ("Copy image to clipboard") expect.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

}  // namespace

DesignForm::DesignForm(const QString& name, const QString& caption, int widthTwips, int heightTwips)
    : widthTwips_(widthTwips), heightTwips_(heightTwips) {
    setObjectName(name);
    setWindowTitle(caption);
    // The design's places and sizes are made for an 8-point sans-serif face of MS Sans Serif's
    // width; Liberation Sans stands in for it where it is not installed.
    QFont designFont(QStringList{"MS Sans Serif", "Liberation Sans", "Arial", font().family()});
    designFont.setPointSizeF(8);
    setFont(designFont);
    setAttribute(Qt::WA_DeleteOnClose);
}

template <class Control>
Control* DesignForm::Place(Control* control, const QString& name, int left, int top, int width,
                           int height, QWidget* container) {
    control->setParent(container ? container : this);
    control->setObjectName(name);
    control->setGeometry(TwipsRect(left, top, width, height));
    return control;
}

QLabel* DesignForm::AddLabel(const QString& name, const QString& caption, int left, int top,
                             int width, int height, QWidget* container) {
    auto* label = Place(new QLabel(caption), name, left, top, width, height, container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLineEdit* DesignForm::AddField(const QString& name, const QString& text, int left, int top,
                                int width, int height, QWidget* container) {
    auto* field = Place(new QLineEdit(text), name, left, top, width, height, container);
    field->setCursorPosition(0);
    return field;
}

QPlainTextEdit* DesignForm::AddTextBox(const QString& name, const QString& text, int left, int top,
                                       int width, int height, QWidget* container) {
    auto* box = Place(new QPlainTextEdit, name, left, top, width, height, container);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTextBoxText(box, text);
    return box;
}

QPushButton* DesignForm::AddButton(const QString& name, const QString& caption, int left, int top,
                                   int width, int height, QWidget* container) {
    QPushButton* button =
        Place(new CommandButton(caption), name, left, top, width, height, container);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* DesignForm::AddOption(const QString& name, const QString& caption, int left, int top,
                                    int width, int height, QWidget* container) {
    return Place(new QRadioButton(caption), name, left, top, width, height, container);
}

QCheckBox* DesignForm::AddCheck(const QString& name, const QString& caption, int left, int top,
                                int width, int height, QWidget* container) {
    return Place(new QCheckBox(caption), name, left, top, width, height, container);
}

QGroupBox* DesignForm::AddFrame(const QString& name, const QString& caption, int left, int top,
                                int width, int height, QWidget* container) {
    return Place(new QGroupBox(caption), name, left, top, width, height, container);
}

QComboBox* DesignForm::AddCombo(const QString& name, const QString& text, int left, int top,
                                int width, int height, QWidget* container) {
    auto* combo = Place(new QComboBox, name, left, top, width, height, container);
    combo->setEditable(true);
    combo->setEditText(text);
    return combo;
}

PictureBox* DesignForm::AddPicture(const QString& name, picture::Drawing frame, int left, int top,
                                   QWidget* container) {
    const int width = frame.widthTwips;
    const int height = frame.heightTwips;
    return Place(new PictureBox(std::move(frame)), name, left, top, width, height, container);
}

void DesignForm::AddLine(int x1, int y1, int x2, int y2) { lines_.append(QLine(x1, y1, x2, y2)); }

void DesignForm::Explain(std::initializer_list<Explanation> explanations) {
    for (const Explanation& explanation : explanations) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(explanation.control));
        Q_ASSERT_X(control, "DesignForm::Explain", explanation.control);
        if (!control) continue;
        const QString text = QString::fromUtf8(explanation.text);
        control->setToolTip(text);
        control->setProperty("explanation", text);
    }
}

void DesignForm::PressOnEnter(QPushButton* button, std::span<QLineEdit* const> fields) {
    for (QLineEdit* field : fields) {
        connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
    }
}

void DesignForm::OpenWithCtrlO(QPushButton* chooseFile) {
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, chooseFile, &QPushButton::click);
}

void DesignForm::CloseOnEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { CloseOperation(this, false); });
}

namespace {
// The controls that take the focus by Tab in `container`, top to bottom and left to right; a
// frame's controls take their frame's place.
void CollectInVisualOrder(QWidget* container, QList<QWidget*>& order) {
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
        const QPoint pa = a->geometry().topLeft(), pb = b->geometry().topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (QWidget* child : children) {
        if (child->isWindow()) continue;
        if (child->focusPolicy() & Qt::TabFocus) {
            order.append(child);
        } else if (qobject_cast<QGroupBox*>(child)) {
            CollectInVisualOrder(child, order);
        }
    }
}
}  // namespace

void DesignForm::FinishDesign() {
    QList<QWidget*> order;
    CollectInVisualOrder(this, order);
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    QSize client(TwipsToPixels(widthTwips_ - kBorderTwips),
                 TwipsToPixels(heightTwips_ - kTitleBarTwips));
    QRect needed;
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) needed |= child->geometry();
    }
    const int margin = TwipsToPixels(kMarginTwips);
    if (needed.right() + 1 > client.width()) {
        client.setWidth(needed.right() + 1 + margin);
        grewToFit_ = true;
    }
    if (needed.bottom() + 1 > client.height()) {
        client.setHeight(needed.bottom() + 1 + margin);
        grewToFit_ = true;
    }
    resize(client);
}

void DesignForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (lines_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const QLine& line : lines_) {
        painter.drawLine(TwipsToPixels(line.x1()), TwipsToPixels(line.y1()),
                         TwipsToPixels(line.x2()), TwipsToPixels(line.y2()));
    }
}

void DesignForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) WindowRegistry::instance().Forget(this);
}

QString TextBoxText(const QPlainTextEdit* box) {
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void SetTextBoxText(QPlainTextEdit* box, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(plain);
}

}  // namespace toolkit
