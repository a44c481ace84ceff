/*
 * Builds fixed-place windows from a design measured in twips, either read from a JSON design file
 * or made through the Add calls, and keeps them usable at any screen size. Place puts each control
 * in twips, relative to the form or to a frame. FinishDesign runs after all controls, Enter groups
 * and lines exist. It builds the Tab chain from reading order, grows the client area to hold every
 * control, records each control's designed place, and adds the scroll bars. From then on each
 * resize or scroll runs LayOut, which sets the bars and calls Arrange to hand any room beyond the
 * design to the pictures and shift the controls past them. paintEvent draws the design's lines
 * under the same scroll offset.
 */
#include "toolkit/design_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>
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
// What a window manager's title bar and borders may take of the screen around a window.
constexpr QSize kFrameAllowance(16, 48);
// A command button whose caption breaks into lines when it is wider than the button, as the
// design's long captions ("Copy image to clipboard") expect.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Draws the button frame with no caption, then draws the caption word-wrapped and centred in
    // the style's contents rectangle. The caption uses the enabled or disabled button-text colour.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // Clearing the text keeps drawControl from drawing the caption a second time on one line.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

// The kinds of control of a design file, each by the key that holds the control's design name.
enum class Kind { Label, Field, TextBox, Button, Option, Check, Frame, BareFrame, Combo };
// A control's kind is the first entry here whose key its JSON object holds. An object with both
// "field" and "label" is a Label.
const std::pair<Kind, const char*> kKindKeys[] = {
    {Kind::Label, "label"},   {Kind::Field, "field"},         {Kind::TextBox, "textBox"},
    {Kind::Button, "button"}, {Kind::Option, "option"},       {Kind::Check, "check"},
    {Kind::Frame, "frame"},   {Kind::BareFrame, "bareFrame"}, {Kind::Combo, "combo"}};

// qFatal ends the program, so no caller continues after a bad design.
[[noreturn]] void BadDesign(const QString& file, const QString& what) {
    qFatal("design file %s: %s", qPrintable(file), qPrintable(what));
}

// A frame without border or title: it only groups the options in it.
void MakeBorderless(QGroupBox* frame) {
    // Flat plus the style sheet removes the border, margin and padding and hides the title,
    // leaving only the grouping of the controls inside.
    frame->setFlat(true);
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                       "QGroupBox::title { color: transparent; }"));
}

// The property by which a field knows the button that Enter in it presses.
const char* const kEnterButton = "enterButton";

// Null for a field that PressOnEnter never tied to a button.
QObject* EnterButtonOf(const QWidget* field) {
    return field->property(kEnterButton).value<QObject*>();
}

// The explanation property keeps the text apart from the tooltip, so the text can be put back
// after a message has replaced the tooltip.
void SetExplanation(QWidget* control, const QString& text) {
    control->setToolTip(text);
    control->setProperty("explanation", text);
}

}  // namespace

// WA_DeleteOnClose deletes a closed window, which is why closeEvent drops it from the registry.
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

// Starts with an empty name, caption and size, then takes them from the file. An unreadable file,
// a JSON error or a malformed size or line ends the program through BadDesign.
DesignForm::DesignForm(const QString& designFile) : DesignForm(QString(), QString(), 0, 0) {
    QFile file(designFile);
    if (!file.open(QIODevice::ReadOnly)) BadDesign(designFile, file.errorString());
    QJsonParseError error;
    const QJsonObject design = QJsonDocument::fromJson(file.readAll(), &error).object();
    // object() of a failed parse gives an empty object; this check stops before that object is
    // used.
    if (error.error != QJsonParseError::NoError) {
        BadDesign(designFile,
                  QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    }
    setObjectName(design["name"].toString());
    setWindowTitle(design["caption"].toString());
    const QJsonArray size = design["size"].toArray();
    if (size.size() != 2) BadDesign(designFile, QStringLiteral("\"size\" is not [width, height]"));
    // These are outer window sizes in twips; FinishDesign takes the borders and title bar off
    // them.
    widthTwips_ = size[0].toInt();
    heightTwips_ = size[1].toInt();
    for (const QJsonValue control : design["controls"].toArray()) {
        AddDesignControl(designFile, control.toObject());
    }
    // Lines are kept in twips and only painted; they are not widgets and take no place in the
    // layout.
    for (const QJsonValue value : design["lines"].toArray()) {
        const QJsonArray line = value.toArray();
        if (line.size() != 4)
            BadDesign(designFile, QStringLiteral("a line is not [x1, y1, x2, y2]"));
        AddLine(line[0].toInt(), line[1].toInt(), line[2].toInt(), line[3].toInt());
    }
}

void DesignForm::AddDesignControl(const QString& designFile, const QJsonObject& control) {
    const auto kind = std::find_if(std::begin(kKindKeys), std::end(kKindKeys),
                                   [&](const auto& k) { return control.contains(k.second); });
    if (kind == std::end(kKindKeys))
        BadDesign(designFile, QStringLiteral("a control of no known kind"));
    // The value under the kind's key is the design name, which becomes the objectName used by
    // every lookup.
    const QString name = control[kind->second].toString();
    const QJsonArray at = control["at"].toArray();
    if (at.size() != 4)
        BadDesign(designFile, name + QStringLiteral(": \"at\" is not [left, top, width, height]"));
    // The four values are twips in the container's coordinates, the container being the form or
    // the frame named by "in".
    const int left = at[0].toInt(), top = at[1].toInt(), width = at[2].toInt(),
              height = at[3].toInt();
    // The frame is looked up when this control is made, so the frame must come earlier in
    // "controls".
    QWidget* frame = control.contains("in") ? Named<QGroupBox>(control["in"].toString()) : nullptr;
    const QString text = control["text"].toString();
    QWidget* made = nullptr;
    switch (kind->first) {
        case Kind::Label:
            made = AddLabel(name, text, left, top, width, height, frame);
            break;
        case Kind::Field:
            made = AddField(name, text, left, top, width, height, frame);
            break;
        case Kind::TextBox:
            made = AddTextBox(name, text, left, top, width, height, frame);
            break;
        case Kind::Button:
            made = AddButton(name, text, left, top, width, height, frame);
            break;
        case Kind::Option:
            made = AddOption(name, text, left, top, width, height, frame);
            break;
        case Kind::Check:
            made = AddCheck(name, text, left, top, width, height, frame);
            break;
        case Kind::Frame:
            made = AddFrame(name, text, left, top, width, height, frame);
            break;
        case Kind::BareFrame: {
            auto* bare = AddFrame(name, text, left, top, width, height, frame);
            MakeBorderless(bare);
            made = bare;
            break;
        }
        case Kind::Combo: {
            auto* combo = AddCombo(name, text, left, top, width, height, frame);
            // A list whose edit text stays as designed until a choice is made.
            for (const QJsonValue item : control["items"].toArray()) {
                combo->addItem(item.toString());
            }
            // Adding to an empty list makes the first item current and replaces the edit text. The
            // index is therefore reset to none and the designed text put back.
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
            made = combo;
            break;
        }
    }
    // These optional keys apply to the control just made. "checked" and "placeholder" end the
    // program on a control that cannot take them, while "readOnly" acts only on fields and text
    // boxes.
    if (control.contains("explain")) SetExplanation(made, control["explain"].toString());
    if (control["checked"].toBool()) {
        auto* choice = qobject_cast<QAbstractButton*>(made);
        if (!choice) BadDesign(designFile, name + QStringLiteral(" cannot be checked"));
        choice->setChecked(true);
    }
    // "enabled" defaults to true, so only an explicit false disables the control.
    if (!control["enabled"].toBool(true)) made->setEnabled(false);
    if (control.contains("placeholder")) {
        auto* field = qobject_cast<QLineEdit*>(made);
        if (!field) BadDesign(designFile, name + QStringLiteral(" takes no placeholder"));
        field->setPlaceholderText(control["placeholder"].toString());
    }
    if (control["readOnly"].toBool()) {
        if (auto* field = qobject_cast<QLineEdit*>(made)) field->setReadOnly(true);
        if (auto* box = qobject_cast<QPlainTextEdit*>(made)) box->setReadOnly(true);
    }
    // A field that shows a result, a message or help: a click still reaches it, Tab passes it.
    if (!control["tabStop"].toBool(true)) made->setFocusPolicy(Qt::ClickFocus);
}

// Ends the program, naming the window and the control it lacks.
void DesignForm::MissingControl(const QString& name) const {
    qFatal("window %s has no control %s", qPrintable(objectName()), qPrintable(name));
}

template <class Control>
Control* DesignForm::Place(Control* control, const QString& name, int left, int top, int width,
                           int height, QWidget* container) {
    // Without a container the form is the parent. Geometry is in the parent's coordinates, so a
    // control in a frame is placed from the frame's corner.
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
    // Makes a long designed text show from its start rather than its end.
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
    // Without auto-default, Return in a field presses no button by itself. Fields reach a button
    // only through PressOnEnter.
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
    // Editable, so the box can show a text that is none of its items.
    combo->setEditable(true);
    combo->setEditText(text);
    return combo;
}

PictureBox* DesignForm::AddPicture(const QString& name, picture::Drawing frame, int left, int top,
                                   QWidget* container) {
    // Width and height are read before the frame is moved into the PictureBox, because after the
    // move the frame is no longer read.
    const int width = frame.widthTwips;
    const int height = frame.heightTwips;
    return Place(new PictureBox(std::move(frame)), name, left, top, width, height, container);
}

// Kept in twips and converted on each paint.
void DesignForm::AddLine(int x1, int y1, int x2, int y2) { lines_.append(QLine(x1, y1, x2, y2)); }

void DesignForm::Explain(std::initializer_list<Explanation> explanations) {
    for (const Explanation& explanation : explanations) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(explanation.control));
        // A missing control trips the assertion where assertions are compiled in, and is skipped
        // otherwise.
        Q_ASSERT_X(control, "DesignForm::Explain", explanation.control);
        if (!control) continue;
        SetExplanation(control, QString::fromUtf8(explanation.text));
    }
}

// Besides connecting Return, the property lets FinishDesign group these fields with their button
// in the Tab chain, so this call must come before FinishDesign.
void DesignForm::PressOnEnter(QPushButton* button, std::span<QLineEdit* const> fields) {
    for (QLineEdit* field : fields) {
        connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
        field->setProperty(kEnterButton, QVariant::fromValue<QObject*>(button));
    }
}

void DesignForm::OpenWithCtrlO(QPushButton* chooseFile) {
    // QKeySequence::Open is the platform's standard open shortcut; it clicks the button as if
    // pressed.
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, chooseFile, &QPushButton::click);
}

void DesignForm::CloseOnClick(const QString& button, bool showLauncher) {
    // The button is looked up by design name at the moment of this call, so it must already exist.
    connect(Named<QPushButton>(button), &QPushButton::clicked, this,
            [this, showLauncher] { CloseOperation(this, showLauncher); });
}

void DesignForm::CloseOnEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { CloseOperation(this, false); });
}

namespace {
// The controls that take the focus by Tab in `container`, top to bottom and left to right; a
// frame's controls take their frame's place.
void CollectInVisualOrder(QWidget* container, QList<QWidget*>& order) {
    // Sorts the direct children by top, then by left. stable_sort keeps the creation order of
    // controls that share a corner.
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
        const QPoint pa = a->geometry().topLeft(), pb = b->geometry().topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (QWidget* child : children) {
        if (child->isWindow()) continue;
        // A frame takes no Tab focus, so its own controls take its place in the order; any other
        // widget without Tab focus drops out.
        if (child->focusPolicy() & Qt::TabFocus) {
            order.append(child);
        } else if (qobject_cast<QGroupBox*>(child)) {
            CollectInVisualOrder(child, order);
        }
    }
}

// The Tab chain from the reading order: the fields whose Enter presses one button make a
// group, which stands where its first field stands: its fields in reading order, then its
// button.
QList<QWidget*> TabChain(const QList<QWidget*>& reading) {
    // Suppose the reading order is A, C, D, B, and A and D press B on Enter. A opens the group and
    // brings D and then B after it, and C follows. The later D and B are then skipped, which gives
    // A, D, B, C.
    QSet<QObject*> groupButtons;
    for (const QWidget* control : reading) {
        if (QObject* button = EnterButtonOf(control)) groupButtons.insert(button);
    }
    QList<QWidget*> chain;
    QSet<QObject*> placed;
    for (QWidget* control : reading) {
        QObject* button = EnterButtonOf(control);
        if (!button) {
            // A group's button is placed only with its group, never at its own reading place.
            if (!groupButtons.contains(control)) chain.append(control);
            continue;
        }
        if (placed.contains(button)) continue;
        placed.insert(button);
        for (QWidget* member : reading) {
            if (EnterButtonOf(member) == button) chain.append(member);
        }
        auto* buttonWidget = static_cast<QWidget*>(button);
        // The button joins the chain only when it takes Tab focus itself and so appears in the
        // reading order.
        if (reading.contains(buttonWidget)) chain.append(buttonWidget);
    }
    return chain;
}
}  // namespace

// Reads every control, Enter group and line, so it must come after all of them have been added.
void DesignForm::FinishDesign() {
    // Tab passes what only shows: read-only fields (a click still selects their text). No
    // button takes Return from a field: only a group's own Enter presses a button.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (field->isReadOnly() && field->focusPolicy() != Qt::NoFocus)
            field->setFocusPolicy(Qt::ClickFocus);
    }
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
        if (box->isReadOnly() && box->focusPolicy() != Qt::NoFocus)
            box->setFocusPolicy(Qt::ClickFocus);
    }
    // Covers buttons added by any means, not only those made through AddButton.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    QList<QWidget*> reading;
    CollectInVisualOrder(this, reading);
    const QList<QWidget*> chain = TabChain(reading);
    // Links each control of the chain to the next, so Tab follows the chain from first to last.
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    // The design's client area is the outer size less borders and title bar. At 96 dpi a 4800 by
    // 3600 twip design gives 4680/15 = 312 by 3150/15 = 210 pixels.
    QSize client(TwipsToPixels(widthTwips_ - kBorderTwips),
                 TwipsToPixels(heightTwips_ - kTitleBarTwips));
    QRect needed;
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) needed |= child->geometry();
    }
    const int margin = TwipsToPixels(kMarginTwips);
    // right()+1 is the first pixel past the controls. With right() at 330 and a 312-pixel client
    // at 96 dpi, the width becomes 331 + 4 = 335.
    if (needed.right() + 1 > client.width()) {
        client.setWidth(needed.right() + 1 + margin);
        grewToFit_ = true;
    }
    if (needed.bottom() + 1 > client.height()) {
        client.setHeight(needed.bottom() + 1 + margin);
        grewToFit_ = true;
    }
    designClient_ = client;
    // Records each direct child's designed geometry. A child grows when it is a picture or holds
    // one.
    const auto placesOn = [](QWidget* surface) {
        QVector<DesignPlace> places;
        for (QWidget* child :
             surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) continue;
            const bool grows = qobject_cast<PictureBox*>(child) || child->findChild<PictureBox*>();
            places.append({child, child->geometry(), grows});
        }
        return places;
    };
    places_ = placesOn(this);
    // For a container that holds pictures, each distinct parent of those pictures becomes a page.
    // A page's children are arranged later with the growth of the holder at index i.
    for (qsizetype i = 0; i < places_.size(); ++i) {
        if (!places_[i].grows || qobject_cast<PictureBox*>(places_[i].control)) continue;
        QSet<QWidget*> pages;
        for (PictureBox* picture : places_[i].control->findChildren<PictureBox*>())
            pages.insert(picture->parentWidget());
        for (QWidget* page : pages) pages_.append({i, placesOn(page)});
    }
    // The bars are made after places_ is recorded and after the Tab chain is built, so they are in
    // neither. LayOut does nothing until they exist.
    across_ = new QScrollBar(Qt::Horizontal, this);
    down_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {across_, down_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, &DesignForm::LayOut);
    }
    // When the focus moves into a control of this form, that control is scrolled into view. Using
    // the form as context ends the connection when the form is deleted.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) ScrollIntoView(now);
    });
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the area is the client size itself.
    FitInto(screen ? screen->availableGeometry() : QRect(QPoint(), client));
}

void DesignForm::FitInto(const QRect& area) {
    // With an 800 by 600 client and 700 by 900 room, the width is cut to 700. The height then
    // grows by the scroll bar's width for the horizontal bar, up to the room's 900.
    const QSize room = area.size() - kFrameAllowance;
    const QSize smallest = designClient_.boundedTo(room).expandedTo(QSize(1, 1));
    QSize fitted = smallest;
    // Where one way is cut, its scroll bar takes room from the other way, which grows by it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (fitted.height() < designClient_.height())
        fitted.setWidth(std::min(fitted.width() + bar, room.width()));
    if (fitted.width() < designClient_.width())
        fitted.setHeight(std::min(fitted.height() + bar, room.height()));
    // The minimum is the cut size without the bar's extra, so the user can make the window larger
    // but not smaller than that.
    setMinimumSize(smallest);
    resize(fitted);
    LayOut();
}

namespace {
// Edges are inclusive, so rectangles that share a single column of pixels count as overlapping.
bool Across(const QRect& a, const QRect& b) {  // overlapping columns
    return a.left() <= b.right() && b.left() <= a.right();
}
bool Along(const QRect& a, const QRect& b) {  // overlapping rows
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}
}  // namespace

// Places each control for `added` pixels more than the design, scrolled by `scrolled`, and
// returns how much each one grew. Each picture takes the added width, shared with the
// pictures beside it, and the added height, shared with those above and below it. A control
// right of pictures moves right by as much as they grew up to there; one below pictures, in
// their columns, moves down by as much. Controls left of and above them keep their places.
QVector<QSize> DesignForm::Arrange(const QVector<DesignPlace>& places, QSize added,
                                   QPoint scrolled) {
    QVector<QSize> growth(places.size(), QSize(0, 0));
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (!places[i].grows) continue;
        int beside = 0, stacked = 0;
        for (const DesignPlace& other : places) {
            if (!other.grows) continue;
            beside += Along(places[i].place, other.place);
            stacked += Across(places[i].place, other.place);
        }
        // beside and stacked count the picture itself too, so they are at least 1. Take two
        // pictures side by side with 100 pixels added across: each grows 50 wide, and because
        // their columns do not overlap, each takes the whole added height.
        growth[i] = QSize(added.width() / beside, added.height() / stacked);
    }
    // How far the pictures up to and including picture `p` of its row (or column) grew.
    const auto grownUpTo = [&](qsizetype p, bool across) {
        int sum = 0;
        for (qsizetype q = 0; q < places.size(); ++q) {
            const QRect& a = places[p].place;
            const QRect& b = places[q].place;
            if (!places[q].grows) continue;
            if (across && Along(a, b) && b.right() <= a.right()) sum += growth[q].width();
            if (!across && Across(a, b) && b.bottom() <= a.bottom()) sum += growth[q].height();
        }
        return sum;
    };
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (!places[i].control) continue;
        const QRect& design = places[i].place;
        int right = 0, down = 0;
        for (qsizetype p = 0; p < places.size(); ++p) {
            const QRect& picture = places[p].place;
            if (!places[p].grows || p == i) continue;
            // A control right of a picture shifts by what the pictures of that row grew up to and
            // including it, taking the largest over all such pictures. In the example, a button
            // right of both pictures moves 50 + 50 = 100.
            if (design.left() > picture.right()) right = std::max(right, grownUpTo(p, true));
            // Only pictures whose columns overlap the control push it down, so a control below a
            // picture but to one side keeps its height.
            if (design.top() > picture.bottom() && Across(design, picture))
                down = std::max(down, grownUpTo(p, false));
        }
        QRect place = design.translated(right, down);
        place.setSize(place.size() + growth[i]);
        // The designed place, shifted and grown, is then moved back by the scroll offset.
        places[i].control->setGeometry(place.translated(-scrolled));
    }
    return growth;
}

void DesignForm::LayOut() {
    // Resize events that come before FinishDesign find no bars and leave the controls in place.
    if (!across_) return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool acrossNeeded = width() < designClient_.width();
    bool downNeeded = height() < designClient_.height();
    // A vertical bar narrows the view, which may then need a horizontal bar, and a horizontal bar
    // may in turn need a vertical one.
    if (downNeeded && !acrossNeeded) acrossNeeded = width() - bar < designClient_.width();
    if (acrossNeeded && !downNeeded) downNeeded = height() - bar < designClient_.height();
    const QSize view(width() - (downNeeded ? bar : 0), height() - (acrossNeeded ? bar : 0));
    const auto setUp = [](QScrollBar* scroll, bool needed, int design, int shown) {
        // Blocked, so that a value clamped by setRange does not run LayOut again through
        // valueChanged; the value is read afterwards.
        const QSignalBlocker quiet(scroll);
        // The range is how far the design exceeds the view: 800 designed and 600 shown gives 0 to
        // 200.
        scroll->setRange(0, needed ? design - shown : 0);
        scroll->setPageStep(shown);
        scroll->setSingleStep(20);
        scroll->setVisible(needed);
    };
    setUp(across_, acrossNeeded, designClient_.width(), view.width());
    setUp(down_, downNeeded, designClient_.height(), view.height());
    across_->setGeometry(0, view.height(), view.width(), bar);
    down_->setGeometry(view.width(), 0, bar, view.height());
    scrolled_ = QPoint(across_->value(), down_->value());

    const QVector<QSize> growth =
        Arrange(places_, (view - designClient_).expandedTo(QSize(0, 0)), scrolled_);
    // Pages lie in their holder's coordinates, which already scroll with the holder, so they take
    // no offset and receive the holder's growth as their added room.
    for (const Page& page : pages_) Arrange(page.places, growth[page.holder], QPoint());
    // Raised so that the bars stay above the controls that Arrange has just moved.
    across_->raise();
    down_->raise();
    // Repaints so the lines follow the new scroll offset.
    update();
}

void DesignForm::ScrollIntoView(const QWidget* control) {
    // Does nothing while neither bar shows. With a view bottom of 299, a control from 280 to 339
    // scrolls down 40. A control larger than the view moves only until its top meets the view's
    // top.
    if (!across_ || (!across_->isVisible() && !down_->isVisible())) return;
    const QRect place(control->mapTo(this, QPoint(0, 0)), control->size());
    const QRect view(0, 0, down_->isVisible() ? down_->x() : width(),
                     across_->isVisible() ? across_->y() : height());
    const auto shift = [](QScrollBar* scroll, int low, int high, int viewLow, int viewHigh) {
        if (high > viewHigh)
            scroll->setValue(scroll->value() + std::min(high - viewHigh, low - viewLow));
        else if (low < viewLow)
            scroll->setValue(scroll->value() - (viewLow - low));
    };
    shift(across_, place.left(), place.right(), view.left(), view.right());
    shift(down_, place.top(), place.bottom(), view.top(), view.bottom());
}

void DesignForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void DesignForm::wheelEvent(QWheelEvent* event) {
    if (down_ && down_->isVisible()) {
        // The wheel scrolls the form from anywhere on it while the vertical bar is shown.
        QCoreApplication::sendEvent(down_, event);
    } else {
        QWidget::wheelEvent(event);
    }
}

void DesignForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (lines_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const QLine& line : lines_) {
        // Each end is converted from twips and moved by the scroll offset, so lines scroll with
        // the controls.
        painter.drawLine(QPoint(TwipsToPixels(line.x1()), TwipsToPixels(line.y1())) - scrolled_,
                         QPoint(TwipsToPixels(line.x2()), TwipsToPixels(line.y2())) - scrolled_);
    }
}

void DesignForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Only an accepted close forgets the window, and the deletion follows from WA_DeleteOnClose.
    if (event->isAccepted()) WindowRegistry::instance().Forget(this);
}

QString TextBoxText(const QPlainTextEdit* box) {
    // Joins the box's LF-split lines with CR LF; SetTextBoxText undoes this, so text round-trips
    // between the two.
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void SetTextBoxText(QPlainTextEdit* box, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(plain);
}

}  // namespace toolkit
