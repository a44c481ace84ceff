#pragma once

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <span>
#include <vector>

#include "envelope/envelope_fit.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

class QTableWidget;

namespace toolkit {
class PictureBox;
}

// The window `envelope`: a table of tests (σ3, σ1) typed, pasted or loaded from files, the
// rock mass's GSI and D, and on "Fit" the Mohr–Coulomb and Hoek–Brown results and their two
// pictures. Beside the pictures: what σ3max is chosen for, the intact modulus, the fit method
// and level, and the rock mass's strength and modulus, the intervals of σci and mi and each
// test's residual.
class EnvelopeWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    EnvelopeWindow();

    // Adds the tests after the last row that holds anything, so that nothing typed is lost,
    // and says where they came from (`source`, "granite of campaign.csv").
    void AddTests(const std::vector<envelope::StressPair>& tests, const QString& source);

private slots:
    void addRowClicked();
    void removeRowClicked();
    void pasteClicked();
    void loadClicked();
    void fitClicked();
    void applicationChosen();

private:
    // Appends rows of (σ3, σ1) texts after the last row that holds anything.
    void AppendRows(const QList<QStringList>& rows);
    void ShowResiduals(std::span<const envelope::StressPair> pairs,
                       const std::vector<double>& residuals);
    // Empties the results, the residuals and both pictures: a failed fit shows none.
    void ClearResults();

    QTableWidget* table_;
    QLineEdit* const gsi_ = Named<QLineEdit>("gsiField");
    QLineEdit* const disturbance_ = Named<QLineEdit>("disturbanceField");
    QLineEdit* const sigma3Max_ = Named<QLineEdit>("sigma3MaxField");
    QComboBox* const application_ = Named<QComboBox>("applicationBox");
    QLineEdit* const height_ = Named<QLineEdit>("heightField");
    QLineEdit* const unitWeight_ = Named<QLineEdit>("unitWeightField");
    QLineEdit* const intactModulus_ = Named<QLineEdit>("eiField");
    QLineEdit* const modulusRatio_ = Named<QLineEdit>("mrField");
    QComboBox* const fitMethod_ = Named<QComboBox>("fitMethodBox");
    QLineEdit* const level_ = Named<QLineEdit>("levelField");
    QTableWidget* residualTable_;
    QHash<QString, QLineEdit*> results_;  // by the names tamsu-cli prints
    toolkit::PictureBox* principalPicture_;
    toolkit::PictureBox* mohrPicture_;
    toolkit::FileDialog dialog_;
    toolkit::Feedback feedback_{this, Named<QPlainTextEdit>("messageBox")};
    QString lastFile_;  // the file loaded last: pictures are saved beside it
    // The Ei that loading put in its field, as the mean E of this many uniaxial tests.
    QString filledModulus_;
    std::size_t filledModulusTests_ = 0;
};
