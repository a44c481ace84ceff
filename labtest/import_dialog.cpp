/*
 * A dialog that maps an export's columns to the quantities of one test. It reads the file's bytes
 * once, then shows shape choosers (delimiter, decimal sign, header rows, encoding) and a grid
 * whose top rows hold a quantity, unit and sign combo box for each column, above the file's first
 * rows. Every change rebuilds a profile from the widgets in ChosenProfile, which drives the
 * converted-values preview and the check message. The calls run ApplyProfile, then Preview, then
 * mappingChanged, with `filling_` muting the handlers while widgets are being set. Profiles are
 * saved as JSON in the application data folder, and the chosen one is remembered per window in
 * QSettings.
 */
#include "labtest/import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "labtest/delimited_file.h"
#include "numtext/item_reader.h"
#include "numtext/whole_file.h"
#include "toolkit/question.h"
#include "toolkit/utf8.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

namespace {

// Grid rows 0, 1 and 2 hold the combo boxes; sample row r sits at grid row kChooserRows + r.
constexpr int kChooserRows = 3;  // quantity, unit, sign above the file's rows
constexpr int kPreviewRows = 30;
// First item of the quantity lists and of the saved-profile list. A column showing it is left out
// of the profile, and saved index 0 loads nothing.
const QString kNone = QStringLiteral("-");

// When set, saveProfileClicked takes the profile name from this function instead of opening an
// input dialog.
std::function<QString()>& NameAnswer() {
    static std::function<QString()> answer;
    return answer;
}

// One QSettings key per top-level window name; a window named "mainWindow" gives
// "profiles/mainWindow".
QString ProfileKey(const QString& windowName) { return QStringLiteral("profiles/") + windowName; }

QComboBox* Combo(const QString& name, const QStringList& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

}  // namespace

// FillSavedProfiles lists the *.json files in this folder, and saving creates the folder when it
// is missing.
QString ImportDialog::ProfilesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/profiles");
}

// The saved-profile name last used from this widget's top-level window; empty for a null window or
// when none is remembered.
QString ImportDialog::RememberedProfile(const QWidget* window) {
    return window ? QSettings().value(ProfileKey(window->window()->objectName())).toString()
                  : QString();
}

void ImportDialog::SetTestNameAnswer(std::function<QString()> answer) {
    NameAnswer() = std::move(answer);
}

ImportDialog::ImportDialog(labtest::TestKind test, const QString& file,
                           const std::optional<labtest::ImportProfile>& current, QWidget* window)
    : QDialog(window),
      test_(test),
      windowName_(window ? window->window()->objectName() : QString()) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(QStringLiteral("Columns"));
    QString openFailure;
    // A file that cannot be opened leaves `bytes_` empty and keeps its error for the message; the
    // dialog is still built.
    if (auto reader = numtext::ItemReader::Open(Utf8(file))) {
        bytes_ = reader->text();
        fileName_ = reader->name();
    } else {
        openFailure = FromUtf8(reader.error());
    }

    auto* layout = new QVBoxLayout(this);
    auto* shape = new QGridLayout;
    shape->addWidget(new QLabel(QStringLiteral("Delimiter"), this), 0, 0);
    delimiter_ = Combo(QStringLiteral("delimiterChoice"),
                       {"auto", "comma", "semicolon", "tab", "blank"}, this);
    shape->addWidget(delimiter_, 0, 1);
    shape->addWidget(new QLabel(QStringLiteral("Decimal sign"), this), 0, 2);
    decimal_ = Combo(QStringLiteral("decimalChoice"), {"point", "comma"}, this);
    shape->addWidget(decimal_, 0, 3);
    shape->addWidget(new QLabel(QStringLiteral("Header rows"), this), 0, 4);
    headerRows_ = new QLineEdit(this);
    headerRows_->setObjectName(QStringLiteral("headerRowsField"));
    headerRows_->setToolTip(QStringLiteral("Lines before the first record, or auto"));
    shape->addWidget(headerRows_, 0, 5);
    shape->addWidget(new QLabel(QStringLiteral("Encoding"), this), 0, 6);
    encoding_ =
        Combo(QStringLiteral("encodingChoice"), {"auto", "utf-8", "utf-16", "latin-1"}, this);
    shape->addWidget(encoding_, 0, 7);
    layout->addLayout(shape);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("previewGrid"));
    grid_->setToolTip(QStringLiteral(
        "The file's first 30 rows; above them each column's quantity, unit and sign"));
    grid_->setMinimumSize(720, 360);
    layout->addWidget(grid_);

    converted_ = new QPlainTextEdit(this);
    converted_->setObjectName(QStringLiteral("convertedValues"));
    converted_->setReadOnly(true);
    converted_->setToolTip(QStringLiteral("The first records as the record table will hold them"));
    converted_->setMaximumHeight(110);
    layout->addWidget(converted_);

    auto* savedRow = new QHBoxLayout;
    savedRow->addWidget(new QLabel(QStringLiteral("Saved profiles"), this));
    saved_ = new QComboBox(this);
    saved_->setObjectName(QStringLiteral("savedProfiles"));
    saved_->setToolTip(QStringLiteral("Profiles saved before; choosing one sets every chooser"));
    savedRow->addWidget(saved_, 1);
    auto* save = new QPushButton(QStringLiteral("Save profile…"), this);
    save->setObjectName(QStringLiteral("saveProfileButton"));
    save->setToolTip(QStringLiteral("Save these settings as a profile under a name of your own"));
    savedRow->addWidget(save);
    layout->addLayout(savedRow);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("importMessage"));
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("useProfileButton"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Use"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);

    FillSavedProfiles();
    labtest::ImportProfile start;
    // The start profile is the caller's current one when it is for this test. Otherwise it is the
    // window's remembered profile, when that reads and is for this test. Failing both, it is the
    // guess made from the file's bytes.
    if (current && current->test == test) {
        start = *current;
    } else if (const QString remembered = RememberedProfile(window); !remembered.isEmpty()) {
        const auto path = labtest::SavedProfilePath(Utf8(ProfilesFolder()), Utf8(remembered));
        const auto read = path ? labtest::ReadProfileFile(*path)
                               : numtext::Result<labtest::ImportProfile>(numtext::Failure{});
        start = read && read->test == test ? *read : labtest::GuessProfile(bytes_, test).profile;
    } else {
        start = labtest::GuessProfile(bytes_, test).profile;
    }
    // ApplyProfile ends in mappingChanged, which sets `message_`, so the open failure is set after
    // it and is not overwritten.
    ApplyProfile(start);
    // A file that could not be read says why; the dialog still lets a profile be chosen.
    if (!openFailure.isEmpty()) message_->setText(openFailure);

    // Connected only after the first ApplyProfile, so the initial fill calls no handlers.
    for (QComboBox* combo : {delimiter_, decimal_, encoding_}) {
        connect(combo, &QComboBox::currentIndexChanged, this, &ImportDialog::shapeChanged);
    }
    // Uses editingFinished rather than textChanged, so the preview rebuilds once per finished
    // edit, not on each keystroke.
    connect(headerRows_, &QLineEdit::editingFinished, this, &ImportDialog::shapeChanged);
    connect(saved_, &QComboBox::activated, this, &ImportDialog::savedProfileChosen);
    connect(save, &QPushButton::clicked, this, &ImportDialog::saveProfileClicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportDialog::useClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ImportDialog::FillSavedProfiles() {
    // Index 0 is always kNone; each *.json file then adds its name without the five-character
    // ".json", in name order.
    saved_->clear();
    saved_->addItem(kNone);
    const QStringList files =
        QDir(ProfilesFolder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& file : files) saved_->addItem(file.chopped(5));
}

// Sets the shape choosers from the profile, found where it says "auto", then the grid and its
// choosers from the profile's columns.
void ImportDialog::ApplyProfile(const labtest::ImportProfile& profile) {
    filling_ = true;
    // Detection runs on the decoded text, so an Auto encoding is resolved first. `decoded` views
    // `bytes_`, which outlives it.
    const labtest::DecodedText decoded(bytes_, profile.encoding);
    const labtest::TextShape shape = labtest::DetectShape(
        decoded.text(), decoded.encoding(), profile.delimiter, profile.decimal, profile.headerRows);
    // Each combo's index is cast to or from its enum, so the code relies on the items given in the
    // constructor being in Delimiter, DecimalSign and TextEncoding order.
    delimiter_->setCurrentIndex(static_cast<int>(shape.delimiter));
    decimal_->setCurrentIndex(static_cast<int>(shape.decimal));
    headerRows_->setText(QString::number(shape.headerRows));
    // The encoding chooser shows the profile's own choice, which may be auto, not the detected
    // encoding as the other three do.
    encoding_->setCurrentIndex(static_cast<int>(profile.encoding));
    // Stored before Preview, because Preview presets each column's combos from `profile_.columns`.
    profile_ = profile;
    filling_ = false;
    Preview();
}

void ImportDialog::shapeChanged() {
    // Rebuilding from the widgets and reapplying keeps the grid's mapping and lets detection fill
    // a chooser the user left at auto. For example, Delimiter set to auto on a semicolon file
    // shows semicolon again.
    if (filling_) return;
    ApplyProfile(ChosenProfile());
}

void ImportDialog::Preview() {
    // Kept set while the combos are created and preset, so their currentIndexChanged signals do
    // not run mappingChanged on a half-built grid.
    filling_ = true;
    labtest::TextShape shape;
    shape.delimiter = static_cast<labtest::Delimiter>(delimiter_->currentIndex());
    shape.decimal = static_cast<labtest::DecimalSign>(decimal_->currentIndex());
    // Text that is not a number gives 0 here; ApplyProfile has already written the detected count
    // into the field.
    shape.headerRows = headerRows_->text().toULongLong();
    const labtest::DecodedText decoded(
        bytes_, static_cast<labtest::TextEncoding>(encoding_->currentIndex()));
    const labtest::DelimitedSample sample =
        labtest::SampleText(decoded.text(), shape, kPreviewRows);
    headers_ = sample.headers;
    int columns = 0;
    // The grid is as wide as the widest sample row; shorter rows leave empty cells.
    for (const auto& row : sample.rows) columns = std::max(columns, static_cast<int>(row.size()));
    grid_->clear();
    grid_->setColumnCount(columns);
    grid_->setRowCount(kChooserRows + static_cast<int>(sample.rows.size()));
    QStringList rowNames = {QStringLiteral("quantity"), QStringLiteral("unit"),
                            QStringLiteral("sign")};
    for (std::size_t r = 0; r < sample.rows.size(); ++r) {
        rowNames << QString::number(sample.firstRowLine + r);
        for (std::size_t c = 0; c < sample.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(FromUtf8(sample.rows[r][c]));
            item->setFlags(Qt::ItemIsEnabled);
            grid_->setItem(kChooserRows + static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    grid_->setVerticalHeaderLabels(rowNames);

    QStringList quantities = {kNone};
    for (const char* quantity : labtest::QuantitiesOf(test_)) quantities << quantity;
    for (int c = 0; c < columns; ++c) {
        // The profile's choice for this column, if it names it by number or header.
        const labtest::QuantitySource* mapped = nullptr;
        for (const auto& source : profile_.columns) {
            for (const auto& column : source.columns) {
                const bool byHeader = column.number == 0 &&
                                      static_cast<std::size_t>(c) < headers_.size() &&
                                      headers_[static_cast<std::size_t>(c)] == column.header;
                // Column numbers are 1-based and number 0 means by header. When several sources
                // name column c, the last one found is shown.
                if (column.number == static_cast<std::size_t>(c + 1) || byHeader) mapped = &source;
            }
        }
        auto* quantity = Combo(QStringLiteral("quantity%1").arg(c + 1), quantities, grid_);
        auto* unit = Combo(QStringLiteral("unit%1").arg(c + 1), {}, grid_);
        auto* sign = Combo(QStringLiteral("sign%1").arg(c + 1), {"as-recorded", "negated"}, grid_);
        // UnitsOf answers a ", "-separated list, so "N, kN" becomes two items; an empty answer
        // leaves the unit list empty.
        const auto fillUnits = [this, quantity, unit] {
            unit->clear();
            const std::string units = labtest::UnitsOf(test_, Utf8(quantity->currentText()));
            if (!units.empty()) unit->addItems(FromUtf8(units).split(QStringLiteral(", ")));
        };
        if (mapped) {
            quantity->setCurrentText(FromUtf8(mapped->quantity));
            fillUnits();
            const auto factor = labtest::UnitFactorOf(test_, mapped->quantity, mapped->unit);
            // Units are matched by conversion factor rather than by name, so a profile unit
            // spelled differently but with equal multiply and divide still selects the listed
            // item; the last match wins.
            for (int u = 0; factor && u < unit->count(); ++u) {
                const auto same =
                    labtest::UnitFactorOf(test_, mapped->quantity, Utf8(unit->itemText(u)));
                if (same && same->multiply == factor->multiply && same->divide == factor->divide) {
                    unit->setCurrentIndex(u);
                }
            }
            sign->setCurrentIndex(mapped->negated ? 1 : 0);
        }
        // The unit list is refilled before mappingChanged, so the profile it builds pairs the new
        // quantity with one of its own units.
        connect(quantity, &QComboBox::currentIndexChanged, this, [this, fillUnits] {
            fillUnits();
            mappingChanged();
        });
        connect(unit, &QComboBox::currentIndexChanged, this, &ImportDialog::mappingChanged);
        connect(sign, &QComboBox::currentIndexChanged, this, &ImportDialog::mappingChanged);
        grid_->setCellWidget(0, c, quantity);
        grid_->setCellWidget(1, c, unit);
        grid_->setCellWidget(2, c, sign);
    }
    filling_ = false;
    mappingChanged();
}

labtest::ImportProfile ImportDialog::ChosenProfile() const {
    // Built wholly from the widgets, keeping only `profile_`'s name. An empty or non-numeric
    // header-rows field leaves headerRows unset, so it is detected.
    labtest::ImportProfile profile;
    profile.name = profile_.name;
    profile.test = test_;
    profile.source = "the columns";
    profile.delimiter = static_cast<labtest::Delimiter>(delimiter_->currentIndex());
    profile.decimal = static_cast<labtest::DecimalSign>(decimal_->currentIndex());
    profile.encoding = static_cast<labtest::TextEncoding>(encoding_->currentIndex());
    bool isNumber = false;
    const auto rows = headerRows_->text().trimmed().toULongLong(&isNumber);
    if (isNumber) profile.headerRows = rows;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const auto* quantity = qobject_cast<QComboBox*>(grid_->cellWidget(0, c));
        if (!quantity || quantity->currentText() == kNone) continue;
        const auto* unit = qobject_cast<QComboBox*>(grid_->cellWidget(1, c));
        const auto* sign = qobject_cast<QComboBox*>(grid_->cellWidget(2, c));
        // A column by its header where the header names it alone, else by its number.
        const auto index = static_cast<std::size_t>(c);
        // With headers "Load", "Strain", "Strain", column 1 is referenced by the header "Load",
        // and columns 2 and 3 by the numbers 2 and 3.
        const bool unique = index < headers_.size() && !headers_[index].empty() &&
                            std::count(headers_.begin(), headers_.end(), headers_[index]) == 1;
        const labtest::ColumnRef column =
            unique ? labtest::ColumnRef{0, headers_[index]} : labtest::ColumnRef{index + 1, {}};
        const std::string name = Utf8(quantity->currentText());
        const auto same = std::find_if(profile.columns.begin(), profile.columns.end(),
                                       [&](const auto& s) { return s.quantity == name; });
        // Columns are scanned left to right, so the first column chosen for a quantity supplies
        // the unit and sign; a later one only adds its reference.
        if (same != profile.columns.end()) {
            same->columns.push_back(column);  // two columns: their mean
            continue;
        }
        profile.columns.push_back({name,
                                   {column},
                                   unit ? Utf8(unit->currentText()) : std::string(),
                                   sign && sign->currentIndex() == 1,
                                   0});
    }
    return profile;
}

void ImportDialog::mappingChanged() {
    if (filling_) return;
    // Runs on every chooser change: the converted first records are shown, and the message is
    // cleared when the profile passes the check.
    const labtest::ImportProfile profile = ChosenProfile();
    QStringList lines;
    for (const std::string& line : labtest::ConvertedFirstValues(bytes_, fileName_, profile)) {
        lines << FromUtf8(line);
    }
    converted_->setPlainText(lines.join(u'\n'));
    const numtext::Status valid = labtest::CheckProfile(profile);
    message_->setText(valid ? QString() : FromUtf8(valid.error()));
}

void ImportDialog::savedProfileChosen(int index) {
    // Index 0 is the kNone entry and -1 means no item; neither loads anything.
    if (index <= 0) return;
    const auto path =
        labtest::SavedProfilePath(Utf8(ProfilesFolder()), Utf8(saved_->itemText(index)));
    const auto profile =
        path ? labtest::ReadProfileFile(*path)
             : numtext::Result<labtest::ImportProfile>(numtext::Failure{path.error()});
    // A profile for another test is refused with that test named, and the choosers are left as
    // they are.
    if (!profile || profile->test != test_) {
        message_->setText(profile ? QStringLiteral("That profile is for a %1 test.")
                                        .arg(QString::fromLatin1(labtest::TestName(profile->test)))
                                  : FromUtf8(profile.error()));
        return;
    }
    ApplyProfile(*profile);
}

void ImportDialog::saveProfileClicked() {
    const QString name = NameAnswer()
                             ? NameAnswer()()
                             : QInputDialog::getText(this, QStringLiteral("Save profile"),
                                                     QStringLiteral("Name of the profile:"));
    // A blank name, or a cancelled input dialog, saves nothing.
    if (name.trimmed().isEmpty()) return;
    labtest::ImportProfile profile = ChosenProfile();
    profile.name = Utf8(name.trimmed());
    // The profile is checked before any file is touched, so an invalid profile is never written.
    if (const numtext::Status valid = labtest::CheckProfile(profile); !valid) {
        message_->setText(FromUtf8(valid.error()));
        return;
    }
    const auto path = labtest::SavedProfilePath(Utf8(ProfilesFolder()), profile.name);
    if (!path) {
        message_->setText(FromUtf8(path.error()));
        return;
    }
    const QString file = FromUtf8(*path);
    // Replacing an existing profile needs the user's consent; declining leaves the file and the
    // choosers unchanged.
    if (QFile::exists(file) &&
        !toolkit::AskToGoOn(
            this, QStringLiteral("A profile named %1 exists. Replace it?").arg(name.trimmed()),
            QStringLiteral("Replace"))) {
        return;
    }
    // Creates the profiles folder on first save; a failure here shows up as the write's failure.
    QDir().mkpath(ProfilesFolder());
    const numtext::Status written =
        numtext::WriteWholeFile(Utf8(file), "profile", labtest::ProfileToJson(profile));
    if (!written) {
        message_->setText(FromUtf8(written.error()));
        return;
    }
    // `profile_` takes the saved name, which ChosenProfile carries into every later profile.
    profile_ = profile;
    FillSavedProfiles();
    // Selecting the new entry makes useClicked remember it for the window.
    saved_->setCurrentText(name.trimmed());
    message_->setText(QStringLiteral("Saved as %1").arg(file));
}

void ImportDialog::useClicked() {
    labtest::ImportProfile profile = ChosenProfile();
    if (const numtext::Status valid = labtest::CheckProfile(profile); !valid) {
        message_->setText(FromUtf8(valid.error()));
        return;
    }
    // An unnamed profile is accepted under the name "columns".
    if (profile.name.empty()) profile.name = "columns";
    // A saved profile chosen, or just saved, is remembered for the window's next dialog.
    if (saved_->currentIndex() > 0 && !windowName_.isEmpty()) {
        QSettings().setValue(ProfileKey(windowName_), saved_->currentText());
    }
    // `profile_` holds the accepted profile once the dialog closes with accept.
    profile_ = profile;
    accept();
}
