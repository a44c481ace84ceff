#pragma once
// The import dialog of the lab windows' "Columns…": how a delimited export is read. It shows
// the file's first 30 rows with the delimiter, decimal sign, header rows and encoding found,
// each changeable; under each column a quantity, a unit and a sign chooser, prefilled by the
// automatic mapping (or by the profile in use, or the one remembered); the first records
// converted; and the saved profiles, one NAME.json each in profiles/ under the application's
// data folder, with "Save profile…". Accepting it gives a checked profile; a cancelled dialog
// changes nothing.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "labtest/import_profile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // `file` is the export to preview; `current` the profile the window uses, if any; else the
    // profile last chosen in `window`'s tool, if it is still saved, else the automatic mapping.
    ImportDialog(labtest::TestKind test, const QString& file,
                 const std::optional<labtest::ImportProfile>& current, QWidget* window);

    // The profile the dialog was accepted with.
    const labtest::ImportProfile& profile() const { return profile_; }

    // The folder of the saved profiles.
    static QString ProfilesFolder();
    // The saved profile last chosen in a window's tool (kept beside its folder memory).
    static QString RememberedProfile(const QWidget* window);

    // While set, "Save profile…" asks this for the name instead of the user; an empty name
    // cancels.
    static void SetTestNameAnswer(std::function<QString()> answer);

private slots:
    void shapeChanged();
    void mappingChanged();
    void savedProfileChosen(int index);
    void saveProfileClicked();
    void useClicked();

private:
    void Preview();
    void ApplyProfile(const labtest::ImportProfile& profile);
    void FillSavedProfiles();
    // The profile the choosers describe; its check's failure says what is wrong.
    labtest::ImportProfile ChosenProfile() const;

    labtest::TestKind test_;
    std::string bytes_;
    std::string fileName_;
    labtest::ImportProfile profile_;
    QString windowName_;
    std::vector<std::string> headers_;
    bool filling_ = false;

    QComboBox* delimiter_ = nullptr;
    QComboBox* decimal_ = nullptr;
    QLineEdit* headerRows_ = nullptr;
    QComboBox* encoding_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPlainTextEdit* converted_ = nullptr;
    QComboBox* saved_ = nullptr;
    QLabel* message_ = nullptr;
};
