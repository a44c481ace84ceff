#pragma once
// A window built from its design: every control at its place in twips, named by its design
// name, with its caption or initial text. Decorative lines (the arrows of the design) are
// drawn by the form itself. A window with a design file has every control of the file made
// before its own members are initialised, so they may be found by name where they are declared.

#include <QLine>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "picture/surface.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace toolkit {

class PictureBox;

class DesignForm : public QWidget {
    Q_OBJECT
public:
    // `widthTwips` × `heightTwips` is the design's outer size, title bar and borders included.
    DesignForm(const QString& name, const QString& caption, int widthTwips, int heightTwips);
    // A window whose name, caption, size, controls and lines come from a design file: a JSON
    // resource in its tool's folder (its keys are described in the README's layout section).
    // A design file that cannot be read or names an unknown kind stops the program, naming it.
    explicit DesignForm(const QString& designFile);

    // True when the design's outer size would have cut a control off and the window grew to
    // show it whole.
    bool grewToFit() const { return grewToFit_; }

    // Sizes the window for a screen whose free area (without its panels) is `area`: at its
    // design size when that fits with a title bar and borders, else as large as fits, with
    // scroll bars. It may be made larger but never smaller than that. FinishDesign calls it
    // with the primary screen's area.
    void FitInto(const QRect& area);

protected:
    // The control named `name`, of its class; a missing one is a fault of the design file and
    // stops the program.
    template <class Control>
    Control* Named(const QString& name) const {
        auto* control = findChild<Control*>(name);
        if (!control) MissingControl(name);
        return control;
    }
    // The named controls, in the order of `names`.
    template <class Control, std::size_t N>
    std::array<Control*, N> AllNamed(const char* const (&names)[N]) const {
        std::array<Control*, N> controls;
        for (std::size_t i = 0; i < N; ++i) controls[i] = Named<Control>(names[i]);
        return controls;
    }

    // Runs `slot` of this window when the button named `button` is clicked; returns the button.
    template <class Window>
    QPushButton* OnClick(const QString& button, void (Window::*slot)()) {
        auto* control = Named<QPushButton>(button);
        connect(control, &QPushButton::clicked, static_cast<Window*>(this), slot);
        return control;
    }

    // Clicking the button named `button` closes the window; with `showLauncher` the launcher
    // comes to the front first.
    void CloseOnClick(const QString& button, bool showLauncher);

    // Each control is placed in `container` (a frame), or in the form itself.
    QLabel* AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                     int height, QWidget* container = nullptr);
    QLineEdit* AddField(const QString& name, const QString& text, int left, int top, int width,
                        int height, QWidget* container = nullptr);
    // Multi-line: lines break at carriage return plus line feed; a vertical scroll bar.
    QPlainTextEdit* AddTextBox(const QString& name, const QString& text, int left, int top,
                               int width, int height, QWidget* container = nullptr);
    QPushButton* AddButton(const QString& name, const QString& caption, int left, int top,
                           int width, int height, QWidget* container = nullptr);
    QRadioButton* AddOption(const QString& name, const QString& caption, int left, int top,
                            int width, int height, QWidget* container = nullptr);
    QCheckBox* AddCheck(const QString& name, const QString& caption, int left, int top, int width,
                        int height, QWidget* container = nullptr);
    QGroupBox* AddFrame(const QString& name, const QString& caption, int left, int top, int width,
                        int height, QWidget* container = nullptr);
    QComboBox* AddCombo(const QString& name, const QString& text, int left, int top, int width,
                        int height, QWidget* container = nullptr);
    // A picture of the frame's size and ground.
    PictureBox* AddPicture(const QString& name, picture::Drawing frame, int left, int top,
                           QWidget* container = nullptr);
    // A decorative line, in twips of the form.
    void AddLine(int x1, int y1, int x2, int y2);

    // What a control is, its unit and its range: its tooltip, kept as its explanation so that a
    // message field can show it again after a long message.
    struct Explanation {
        const char* control;  // the design name
        const char* text;
    };
    void Explain(std::initializer_list<Explanation> explanations);

    // Enter in any of `fields` presses `button`; they are a group in the tab order.
    static void PressOnEnter(QPushButton* button, std::span<QLineEdit* const> fields);
    static void PressOnEnter(QPushButton* button, std::initializer_list<QLineEdit*> fields) {
        PressOnEnter(button, std::span(fields.begin(), fields.size()));
    }
    // Ctrl+O presses the button that opens the window's file dialog.
    void OpenWithCtrlO(QPushButton* chooseFile);
    // Escape closes the window, as a picture window's close box does.
    void CloseOnEscape();

    // Sets the window's size once every control is placed, and the tab order: top to bottom,
    // left to right, a frame's controls in their place among the window's, except that the
    // fields given to one PressOnEnter come together, followed by their button. Read-only
    // fields and those the design marks "tabStop": false are left out. Call at the end of
    // the constructor.
    void FinishDesign();

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void AddDesignControl(const QString& designFile, const QJsonObject& control);
    [[noreturn]] void MissingControl(const QString& name) const;
    template <class Control>
    Control* Place(Control* control, const QString& name, int left, int top, int width, int height,
                   QWidget* container);

    // Places every control for the window's size: the pictures take the added space, and
    // the scroll bars show when the window is smaller than its design.
    void LayOut();
    struct DesignPlace;
    static QVector<QSize> Arrange(const QVector<DesignPlace>& places, QSize added, QPoint scrolled);
    void ScrollIntoView(const QWidget* control);

    int widthTwips_;
    int heightTwips_;
    bool grewToFit_ = false;
    QVector<QLine> lines_;  // in twips
    QSize designClient_;    // in pixels, once the design is finished
    struct DesignPlace {
        QPointer<QWidget> control;
        QRect place;  // in pixels, at the design size
        bool grows;   // a picture, or what holds one
    };
    // The controls on the form, and those on each page (of a tab widget, say) that holds a
    // picture, with the index in `places_` of what holds the page.
    QVector<DesignPlace> places_;
    struct Page {
        qsizetype holder;
        QVector<DesignPlace> places;
    };
    QVector<Page> pages_;
    QScrollBar* across_ = nullptr;
    QScrollBar* down_ = nullptr;
    QPoint scrolled_;  // how far the design is scrolled, in pixels
};

// The text of a multi-line field with its lines joined by carriage return plus line feed.
QString TextBoxText(const QPlainTextEdit* box);
// Sets a multi-line field's text; lines break at carriage return plus line feed.
void SetTextBoxText(QPlainTextEdit* box, const QString& text);

}  // namespace toolkit
