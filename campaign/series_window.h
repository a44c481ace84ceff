#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

class QComboBox;
class QProgressBar;
class QTableWidget;
class QTabWidget;
class QThread;

namespace toolkit {
class PictureBox;
}

// The window `series`: a campaign as an editable table, one row per specimen, its columns
// those of the file and then the results, read-only. "Reduce" runs the rows on a worker
// thread; each row's results show as it is done, and the statistics and envelopes of each
// rock type when all are. The selected row's curves show beside the table.
class SeriesWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    SeriesWindow();
    ~SeriesWindow() override;

    // Whether a reduction is running.
    bool reducing() const { return worker_ != nullptr; }

signals:
    // A reduction has ended, finished or cancelled.
    void reductionEnded();
    // A report has been written, or has failed.
    void reportEnded();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void openClicked();
    void newClicked();
    void saveClicked();
    void saveAsClicked();
    void reduceClicked();
    void cancelClicked();
    void saveSummaryClicked();
    void saveStatisticsClicked();
    void saveReportClicked();
    void openInEnvelopeClicked();
    void rowSelected();
    void cellEdited(int row, int column);
    void rockTypeChosen();

private:
    // Shows the table of the campaign, its results (if any) beside its columns.
    void ShowTable();
    void ShowOutcome(std::size_t row);
    void ShowGroups();
    void ClearResults();
    // True when the table may be replaced; otherwise says why.
    bool MayReplaceTable();
    // Writes `table` as the campaign file `path`, its relative record files read from the
    // folder of `path`.
    bool WriteCampaign(const QString& path, const campaign::CampaignTable& table);
    void SaveCsv(const QString& what, std::string (*text)(const campaign::Campaign&));
    void ReductionFinished(std::shared_ptr<campaign::Campaign> result, bool cancelled);
    // The campaign's files that no output may replace: the campaign file, its record files and
    // their plot files.
    std::vector<std::string> Inputs() const;
    // True when the campaign file on disk is the table shown, saved first if the user agrees.
    bool SavedForReport();
    QString FileCellFor(const QString& path) const;

    campaign::Campaign campaign_;
    std::vector<std::string> columns_;  // of the table's campaign part, as shown
    QString path_;                      // of the campaign file; empty for a new one
    bool edited_ = false;               // since opened or saved
    bool reduced_ = false;

    QTableWidget* table_;
    QProgressBar* progress_;
    QTabWidget* tabs_;
    toolkit::PictureBox* curves_;
    QTableWidget* statistics_;
    QComboBox* rockTypes_;
    toolkit::PictureBox* principalPicture_;
    toolkit::PictureBox* mohrPicture_;
    toolkit::FileDialog openDialog_;
    toolkit::FileDialog saveDialog_{toolkit::FileDialog::Mode::Save};
    toolkit::Feedback feedback_{this, Named<QPlainTextEdit>("messageBox")};

    QThread* worker_ = nullptr;
    QThread* reportWorker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool filling_ = false;  // while the window itself writes cells
};
