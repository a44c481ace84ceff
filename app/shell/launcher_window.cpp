/*
 * Builds the launcher window from a table of tools. Buttons with a window kind open that window
 * through the window registry; the rest are wired to slots after the table. The Sig3 and Least
 * slots first write help text into their tool's help box, which makes the registry create that
 * window hidden, and then show it.
 */
#include "app/shell/launcher_window.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "regression/least_help.h"
#include "stress/sig3_help.h"
#include "toolkit/window_registry.h"

using toolkit::WindowRegistry;

namespace {

// The launcher's own icon: a stress circle over a load-frame column.
QIcon LauncherIcon() {
    // A 32-pixel square drawn by hand: a yellow circle and a white cross on dark blue.
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0, 0, 128));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawEllipse(QRect(5, 5, 22, 22));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(16, 2, 16, 30);
    painter.drawLine(2, 16, 30, 16);
    return QIcon(pixmap);
}

// Writes the help text into a tool's help box; writing it creates the window, hidden.
void WriteHelp(const QString& kind, const char* boxName, const char* text) {
    QWidget* window = WindowRegistry::instance().Get(kind);
    // Nothing is written when the registry gives no window or the box name is not found in it.
    if (auto* box = window ? window->findChild<QPlainTextEdit*>(boxName) : nullptr) {
        toolkit::SetTextBoxText(box, QString::fromUtf8(text));
    }
}

}  // namespace

// The design's twelve buttons keep their places; the tools added since have a row below them.
LauncherWindow::LauncherWindow() : DesignForm("Main", "tamsu", 2484, 3600) {
    setWindowIcon(LauncherIcon());
    struct Tool {
        const char* name;
        const char* caption;
        int left, top, width, height;
        const char* kind;  // the window it shows; null for the buttons with handlers below
    };
    // Rows step by 480 design units, from 120 to 3000, in two columns at 120 and 1320.
    const Tool tools[] = {
        {"Command3", "Sig2", 120, 120, 1092, 372, "sig2"},
        {"Command8", "Triaxial", 1320, 120, 1092, 372, "triaxial"},
        {"Command5", "Sig3", 120, 600, 1092, 372, nullptr},
        {"Command2", "Least", 1320, 600, 1092, 372, nullptr},
        {"Command6", "Quadratic", 120, 1080, 1092, 372, "quadratic"},
        {"Command9", "Reduced major axis", 1320, 1080, 1092, 372, "rma"},
        {"Command1", "Instron", 120, 1560, 1092, 372, "tamsumain"},
        {"Command10", "AV似非似非", 1320, 1560, 1092, 372, "fav"},
        {"Command11", "cfai", 120, 2040, 1095, 375, "cfai"},
        {"Command12", "Permeability", 1320, 2040, 1095, 375, "permeability"},
        {"Command7", "Exit", 120, 2520, 1095, 372, nullptr},
        {"Command4", "About", 1320, 2520, 1092, 372, "about"},
        {"envelopeButton", "Envelope", 120, 3000, 1092, 372, "envelope"},
        {"seriesButton", "Series", 1320, 3000, 1092, 372, "series"},
    };
    for (const Tool& tool : tools) {
        QPushButton* button = AddButton(tool.name, QString::fromUtf8(tool.caption), tool.left,
                                        tool.top, tool.width, tool.height);
        // Buttons without a kind get their handlers further down, looked up by name once all
        // buttons exist.
        if (tool.kind) {
            const QString kind = tool.kind;
            connect(button, &QPushButton::clicked, this,
                    [kind] { WindowRegistry::instance().Show(kind); });
        }
    }
    // Each hover text is keyed by a button name from the table above.
    Explain({
        {"Command3",
         "Sig2: principal stresses of a plane stress state, and its components in "
         "turned axes"},
        {"Command8",
         "Triaxial: reduction of a triaxial compression test record (dat file) to a plt file"},
        {"Command5",
         "Sig3: principal stresses and directions of a 3-D stress tensor, with "
         "their stereographic plot and the tensor in other axes"},
        {"Command2",
         "Least: least-squares solution of an overdetermined linear system read from a data file"},
        {"Command6", "Quadratic: real roots of a x^2 + b x + c = 0"},
        {"Command9", "Reduced major axis: regression line of y on x when both carry errors"},
        {"Command1",
         "Instron: reduction of a uniaxial compression test record (raw file) to a "
         "plt file"},
        {"Command10", "AV似非似非: finite-element result viewer"},
        {"Command11", "cfai: cohesion and friction angle from the uniaxial strength"},
        {"Command12",
         "Permeability: intrinsic permeability from a steady-flow test (Darcy's "
         "law), m^2"},
        {"Command7", "Exit: close this launcher; open tool windows stay open"},
        {"Command4", "About: version of tamsu and of Qt"},
        {"envelopeButton",
         "Envelope: Mohr-Coulomb and Hoek-Brown failure envelopes from the peak stresses "
         "of several tests"},
        {"seriesButton",
         "Series: a campaign of specimens reduced together, with statistics and envelopes per "
         "rock type"},
    });
    // IPAPGothic stands in where "ＭＳ Ｐゴシック" is not installed.
    QFont small(QStringList{QString::fromUtf8("ＭＳ Ｐゴシック"), "MS PGothic", "IPAPGothic"});
    small.setPointSizeF(7.8);
    // Only the Reduced major axis button, whose caption is the longest, gets the small font.
    findChild<QPushButton*>("Command9")->setFont(small);

    // These lookups rely on the names in the table; renaming a button there would make findChild
    // return null here.
    connect(findChild<QPushButton*>("Command5"), &QPushButton::clicked, this,
            &LauncherWindow::sig3Clicked);
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this,
            &LauncherWindow::leastClicked);
    connect(findChild<QPushButton*>("Command7"), &QPushButton::clicked, this,
            &LauncherWindow::exitClicked);
    FinishDesign();
}

// The help is written before Show, so the window appears already holding its help text.
void LauncherWindow::sig3Clicked() {
    WriteHelp("sig3main", "Text16", stress::kSig3HelpText);
    WindowRegistry::instance().Show("sig3main");
}

// Follows the same order as Sig3, putting the least-squares help into the box Text11.
void LauncherWindow::leastClicked() {
    WriteHelp("least1", "Text11", regression::kLeastHelpText);
    WindowRegistry::instance().Show("least1");
}

// Unloads only the launcher; the tool windows go on, and the program ends with the last one.
void LauncherWindow::exitClicked() { close(); }
