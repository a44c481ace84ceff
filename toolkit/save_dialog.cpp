/*
 * Builds the Save picture dialog as Qt's own widget, not the platform's, so that a PNG size combo
 * can be added to its layout. The format chosen last is kept in a function-local static for the
 * rest of the run. It picks the first filter, the default suffix and the suggested path's
 * extension.
 */
#include "toolkit/save_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

namespace toolkit {

namespace {

SaveTestAnswer& TestAnswer() {
    static SaveTestAnswer answer;
    return answer;
}

struct Format {
    const char* filter;
    const char* extension;
};
// The order here is the order of the filters; LastFormat, filterSelected and the chosen filter all
// index into it.
constexpr Format kFormats[] = {
    {"PNG image (*.png)", "png"},
    {"SVG drawing (*.svg)", "svg"},
    {"PDF document (*.pdf)", "pdf"},
};

int& LastFormat() {
    static int format = 0;
    return format;
}

}  // namespace

void SetSaveTestAnswer(SaveTestAnswer answer) { TestAnswer() = std::move(answer); }

std::optional<SaveAnswer> AskPictureFile(QWidget* parent, const QString& suggestedPath) {
    const QString suggested =
        suggestedPath + u'.' + QLatin1String(kFormats[LastFormat()].extension);
    if (TestAnswer()) return TestAnswer()(suggested);

    QFileDialog dialog(parent, QStringLiteral("Save picture"));
    dialog.setObjectName(QStringLiteral("savePictureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // for the size row below
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const Format& format : kFormats) filters << QLatin1String(format.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[LastFormat()]);
    dialog.setDefaultSuffix(QLatin1String(kFormats[LastFormat()].extension));
    dialog.selectFile(suggested);
    // Changing the filter changes the suffix added to a name typed without one; a filter text not
    // in the list leaves the suffix as it was.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index >= 0) dialog.setDefaultSuffix(QLatin1String(kFormats[index].extension));
    });

    auto* size = new QComboBox(&dialog);
    size->setObjectName(QStringLiteral("pngSize"));
    size->addItems({QStringLiteral("1× the picture"), QStringLiteral("2× the picture"),
                    QStringLiteral("4× the picture")});
    // The size row is added only when the dialog's layout is a grid; otherwise the combo's first
    // item, 1×, gives the scale.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("PNG size:"), &dialog), row, 0);
        grid->addWidget(size, row, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    // Only an accepted dialog changes the remembered format; a cancel leaves the next suggestion
    // as before.
    if (chosen >= 0) LastFormat() = static_cast<int>(chosen);
    constexpr double kScales[] = {1, 2, 4};
    // A scale is returned for every format, though the header says it serves a PNG; max keeps the
    // index at 0 or above.
    return SaveAnswer{dialog.selectedFiles().front(), kScales[std::max(size->currentIndex(), 0)]};
}

}  // namespace toolkit
