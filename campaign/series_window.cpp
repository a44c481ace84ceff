/*
 * A window for editing a campaign table of specimens, reducing it on a worker thread, and showing
 * each row's outcome, the statistics of each rock type and the envelope pictures. campaign_ holds
 * the table, the specimens read from it, their outcomes and the groups, and path_, edited_ and
 * reduced_ track its file and state. Reduce copies the campaign to a job for a thread, which posts
 * each finished row back through queued calls; ReductionFinished then takes the job's outcomes and
 * groups. Editing or dropping files clears shown results, and Open or New refuse while a reduction
 * runs or edits are unsaved. Summary and statistics CSVs are written here, and the PDF report is
 * written on a second thread from its own copy.
 */
#include "campaign/series_window.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <algorithm>

#include "campaign/campaign_outputs.h"
#include "campaign/campaign_report.h"
#include "envelope/envelope_picture.h"
#include "envelope/envelope_window.h"
#include "labtest/curves_picture.h"
#include "labtest/plot_file.h"
#include "numtext/same_file.h"
#include "numtext/whole_file.h"
#include "picture/document_pdf.h"
#include "toolkit/picture_box.h"
#include "toolkit/question.h"
#include "toolkit/twips.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

namespace {

// Nice value given to the reduction thread by setpriority; a higher value means a lower scheduling
// priority than the window's thread.
constexpr int kReductionNice = 10;
// Background of every cell of a row whose reduction is done but failed.
const QColor kFailedRow(255, 225, 225);
// Background of the message and result cells of a row that did not fail.
const QColor kResultCell(240, 240, 240);

// Builds the items of the message and result columns; clearing the editable flag keeps the user
// from typing results.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(kResultCell);
    return item;
}

// Clearing first makes the box show only the new layer, not the previous rock type's drawing.
void ShowPicture(toolkit::PictureBox* box, picture::Layer layer) {
    box->Clear();
    box->AddLayer(std::move(layer));
}

}  // namespace

// Starts from the table of a new campaign, so its columns are ready to type into before any file
// is opened; geometry is given in twips.
SeriesWindow::SeriesWindow() : DesignForm(QStringLiteral(":/campaign/series_design.json")) {
    campaign_.table = campaign::NewCampaignTable();
    openDialog_.SetFilter("Campaign files (*.csv)|*.csv|All files|*.*|");
    saveDialog_.SetFilter("Campaign files (*.csv)|*.csv|All files|*.*|");

    table_ = new QTableWidget(this);
    table_->setObjectName("campaignTable");
    table_->setGeometry(toolkit::TwipsRect(120, 600, 10200, 9240));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);

    progress_ = new QProgressBar(this);
    progress_->setObjectName("progressBar");
    progress_->setGeometry(toolkit::TwipsRect(7920, 150, 2400, 312));
    progress_->setValue(0);

    // Beside the table: the selected specimen's curves, the statistics, the envelopes.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("resultTabs");
    tabs_->setGeometry(toolkit::TwipsRect(10440, 120, 7800, 11760));

    auto* curvesPage = new QWidget;
    curves_ = new toolkit::PictureBox(labtest::CurvesFrame(), curvesPage);
    curves_->setObjectName("curvesPicture");
    curves_->setGeometry(
        toolkit::TwipsRect(120, 120, labtest::kCurvesPictureWidth, labtest::kCurvesPictureHeight));
    // The lambda reads path_ each time it is called, so saving follows the campaign's current file
    // after Open or Save as.
    curves_->OfferSaving("curves", [this] { return path_; });
    auto* saveCurves = new QPushButton("Save picture…", curvesPage);
    saveCurves->setObjectName("saveCurvesButton");
    saveCurves->setGeometry(toolkit::TwipsRect(120 + labtest::kCurvesPictureWidth - 1620,
                                               labtest::kCurvesPictureHeight + 240, 1620, 372));
    connect(saveCurves, &QPushButton::clicked, curves_, &toolkit::PictureBox::Save);
    tabs_->addTab(curvesPage, "Curves");

    // Eight columns, one per header label below; rows are filled by ShowGroups.
    statistics_ = new QTableWidget(0, 8);
    statistics_->setObjectName("statisticsTable");
    statistics_->setHorizontalHeaderLabels(
        {"rock_type", "quantity", "n", "mean", "sd", "cov", "min", "max"});
    statistics_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(statistics_, "Statistics");

    auto* envelopePage = new QWidget;
    rockTypes_ = new QComboBox(envelopePage);
    rockTypes_->setObjectName("rockTypeCombo");
    rockTypes_->setGeometry(toolkit::TwipsRect(120, 120, 2400, 372));
    auto* openInEnvelope = new QPushButton("Open in Envelope", envelopePage);
    openInEnvelope->setObjectName("openInEnvelopeButton");
    openInEnvelope->setGeometry(toolkit::TwipsRect(2640, 120, 2000, 372));
    // Both envelope pictures share one ground and the same size, one above the other.
    principalPicture_ = new toolkit::PictureBox(envelope::EnvelopeGround(), envelopePage);
    principalPicture_->setObjectName("principalPicture");
    principalPicture_->setGeometry(
        toolkit::TwipsRect(120, 600, envelope::kPictureWidthTwips, envelope::kPictureHeightTwips));
    mohrPicture_ = new toolkit::PictureBox(envelope::EnvelopeGround(), envelopePage);
    mohrPicture_->setObjectName("mohrPicture");
    mohrPicture_->setGeometry(
        toolkit::TwipsRect(120, 5760, envelope::kPictureWidthTwips, envelope::kPictureHeightTwips));
    principalPicture_->OfferSaving("sigma1-sigma3", [this] { return path_; });
    mohrPicture_->OfferSaving("mohr-circles", [this] { return path_; });
    tabs_->addTab(envelopePage, "Envelopes");
    // Ctrl+S saves the campaign here; each picture saves from its button or context menu.
    for (toolkit::PictureBox* box : {curves_, principalPicture_, mohrPicture_}) {
        // Removing the pictures' own shortcuts leaves Ctrl+S to the window's QShortcut alone
        // instead of several owners of the same key.
        for (QAction* action : box->actions()) action->setShortcut(QKeySequence());
    }

    Explain({
        {"campaignTable",
         "The campaign: one row per specimen, its columns as in the file, then the message and "
         "the results (read-only); select a row to see its curves"},
        {"progressBar", "Specimens reduced of the campaign's rows"},
        {"curvesPicture",
         "Stress-strain curves of the selected specimen: stress, MPa, against "
         "strain, %"},
        {"saveCurvesButton", "Save the selected specimen's curves as PNG, SVG or PDF"},
        {"statisticsTable",
         "Per rock type and over all included rows: n, mean, standard deviation (n − 1), "
         "coefficient of variation, minimum and maximum of each result"},
        {"rockTypeCombo", "The rock type whose envelopes are drawn"},
        {"openInEnvelopeButton",
         "Open in Envelope: add this rock type's tests (σ3, σ1) to the "
         "Envelope window's table"},
        {"principalPicture",
         "σ1 against σ3 of the rock type's tests, with the Mohr–Coulomb "
         "line and the Hoek–Brown curve, MPa (context menu: Save picture…)"},
        {"mohrPicture",
         "τ against σn: each test's Mohr circle with both envelopes, MPa "
         "(context menu: Save picture…)"},
    });

    OpenWithCtrlO(OnClick("openButton", &SeriesWindow::openClicked));
    OnClick("newButton", &SeriesWindow::newClicked);
    OnClick("saveButton", &SeriesWindow::saveClicked);
    OnClick("saveAsButton", &SeriesWindow::saveAsClicked);
    OnClick("reduceButton", &SeriesWindow::reduceClicked);
    OnClick("cancelButton", &SeriesWindow::cancelClicked);
    OnClick("saveSummaryButton", &SeriesWindow::saveSummaryClicked);
    OnClick("saveStatisticsButton", &SeriesWindow::saveStatisticsClicked);
    OnClick("saveReportButton", &SeriesWindow::saveReportClicked);
    connect(openInEnvelope, &QPushButton::clicked, this, &SeriesWindow::openInEnvelopeClicked);
    // Ctrl+S anywhere in the window saves the campaign, or opens Save as when it has no file yet.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &SeriesWindow::saveClicked);
    // Enter in the table, when no cell is being edited (the editor has the focus then),
    // reduces the campaign.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), table_);
        // WidgetShortcut fires only while the table itself has the focus, so Enter in an open cell
        // editor still ends the edit.
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &SeriesWindow::reduceClicked);
    }
    connect(table_, &QTableWidget::itemSelectionChanged, this, &SeriesWindow::rowSelected);
    // Every cellChanged reaches cellEdited, including those raised by filling; filling_ tells them
    // apart.
    connect(table_, &QTableWidget::cellChanged, this, &SeriesWindow::cellEdited);
    connect(rockTypes_, &QComboBox::currentIndexChanged, this, &SeriesWindow::rockTypeChosen);
    // Dropped raw and dat files become new rows in dropEvent.
    setAcceptDrops(true);
    // The first fill shows the new campaign's columns and no rows.
    ShowTable();
    FinishDesign();
}

// Waiting keeps the reduction thread, whose callbacks reach this window's members, from outliving
// it; the reduction is cancelled first, while a report is waited for whole since it cannot be
// cancelled.
SeriesWindow::~SeriesWindow() {
    if (worker_) {
        cancel_->store(true);
        worker_->wait();
        delete worker_;
    }
    if (reportWorker_) {
        reportWorker_->wait();
        delete reportWorker_;
    }
}

// The reduction is cancelled and waited for before the window closes; the thread object is not
// deleted here but by ReductionFinished or the destructor.
void SeriesWindow::closeEvent(QCloseEvent* event) {
    if (worker_) {
        cancel_->store(true);
        worker_->wait();
    }
    // A report under way is written whole before the window goes.
    if (reportWorker_) reportWorker_->wait();
    DesignForm::closeEvent(event);
}

void SeriesWindow::ShowTable() {
    // Set while items are created, so the cellChanged signals they raise are not taken as user
    // edits.
    filling_ = true;
    const campaign::CampaignTable& table = campaign_.table;
    // The file's columns, then those of a campaign that it lacks, ready to be typed in; such a
    // column joins the file only when a cell of it is typed.
    columns_ = table.header;
    // Example: a file with five of a new campaign's columns, which has eight, shows those five and
    // then the three it lacks.
    for (const std::string& column : campaign::NewCampaignTable().header) {
        if (table.Column(column) < 0) columns_.push_back(column);
    }
    QStringList headers;
    for (const std::string& header : columns_) headers << FromUtf8(header);
    // The message and result columns follow the input columns; ShowOutcome writes them starting at
    // index columns_.size().
    headers << "message";
    for (const std::string& column : campaign::ResultColumns()) headers << FromUtf8(column);
    // clear() deletes every item and header, so each cell is made afresh below.
    table_->clear();
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setRowCount(static_cast<int>(table.rows.size()));
    table_->setHorizontalHeaderLabels(headers);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const auto& cells = table.rows[row].cells;
            // Only columns that the file has take text; an added column starts empty, and a short
            // row leaves its missing cells empty.
            table_->setItem(static_cast<int>(row), static_cast<int>(c),
                            new QTableWidgetItem(c < cells.size() && c < table.header.size()
                                                     ? FromUtf8(cells[c])
                                                     : ""));
        }
        // The message and result cells are read-only and start empty until an outcome is shown.
        for (int c = static_cast<int>(columns_.size()); c < headers.size(); ++c) {
            table_->setItem(static_cast<int>(row), c, ReadOnlyItem(""));
        }
        // Outcomes exist only after a Reduce has started, so an unreduced table shows blank
        // results.
        if (row < campaign_.outcomes.size()) ShowOutcome(row);
    }
    filling_ = false;
}

// Writes one row's message and results from its outcome; it returns when the outcome or the table
// row does not exist, and restores filling_ as it found it so that it can run inside ShowTable.
void SeriesWindow::ShowOutcome(std::size_t row) {
    if (row >= campaign_.outcomes.size() || static_cast<int>(row) >= table_->rowCount()) return;
    const bool wasFilling = filling_;
    filling_ = true;
    const campaign::SpecimenOutcome& outcome = campaign_.outcomes[row];
    const int first = static_cast<int>(columns_.size());
    const auto cell = [&](int column) { return table_->item(static_cast<int>(row), column); };
    // A row still under way shows no message, and its tooltip repeats the message so that a long
    // one can be read.
    cell(first)->setText(outcome.done ? FromUtf8(outcome.message) : QString());
    cell(first)->setToolTip(cell(first)->text());
    // A result missing from outcome.cells leaves its cell blank.
    for (std::size_t c = 0; c < campaign::ResultColumns().size(); ++c) {
        cell(first + 1 + static_cast<int>(c))
            ->setText(c < outcome.cells.size() ? FromUtf8(outcome.cells[c]) : QString());
    }
    // A failed row is marked in every cell, its message in its own.
    const bool failed = outcome.done && !outcome.reduced;
    for (int c = 0; c < table_->columnCount(); ++c) {
        // Example: failed gives every cell kFailedRow; otherwise input cells are white and message
        // and result cells kResultCell.
        cell(c)->setBackground(failed ? kFailedRow : c >= first ? kResultCell : QColor(Qt::white));
    }
    filling_ = wasFilling;
    // The selected row's curves are redrawn, since its curve may have just arrived.
    if (table_->currentRow() == static_cast<int>(row)) rowSelected();
}

// Drops outcomes and groups and empties every result view; the table and the specimens read from
// it stay.
void SeriesWindow::ClearResults() {
    campaign_.outcomes.clear();
    campaign_.groups.clear();
    reduced_ = false;
    ShowTable();
    statistics_->setRowCount(0);
    rockTypes_->clear();
    principalPicture_->Clear();
    mohrPicture_->Clear();
    curves_->Clear();
    progress_->setValue(0);
}

// Refuses with a message, without asking, while a reduction runs or while edits are unsaved, so
// that neither running results nor typed changes are lost.
bool SeriesWindow::MayReplaceTable() {
    if (worker_) {
        feedback_.Fail(QStringLiteral("A reduction is running: wait for it or Cancel it."));
        return false;
    }
    if (edited_) {
        feedback_.Fail(
            QStringLiteral("The campaign has changes that are not saved: Save or "
                           "Save as… first. The table is as it was."));
        return false;
    }
    return true;
}

void SeriesWindow::openClicked() {
    if (!MayReplaceTable()) return;
    // The dialog starts from the current campaign file.
    const auto chosen = openDialog_.Choose(this, path_);
    if (!chosen) {
        return feedback_.Fail(QStringLiteral("No file was chosen: the table is as it was."));
    }
    // campaign_ is replaced only after the file reads, so a failed read leaves the shown campaign
    // as it was.
    auto table = campaign::ReadCampaignFile(Utf8(*chosen));
    if (!table) return feedback_.Fail(table.error());
    // Resetting the whole campaign drops the previous specimens too, not only the table.
    campaign_ = {};
    campaign_.table = std::move(*table);
    path_ = *chosen;
    edited_ = false;
    // Also redraws the table with the new rows.
    ClearResults();
    feedback_.Say(QFileInfo(path_).fileName() +
                  QString(": %1 specimens.").arg(campaign_.table.rows.size()));
}

void SeriesWindow::newClicked() {
    if (!MayReplaceTable()) return;
    campaign_ = {};
    campaign_.table = campaign::NewCampaignTable();
    path_.clear();
    edited_ = false;
    ClearResults();
    feedback_.Say(
        QStringLiteral("A new campaign: drop raw or dat files on the window, or type "
                       "rows, then Save as…"));
}

// Writes the table to path, refusing when any row's file cell, taken relative to the target's
// folder, names the target itself; edited_ is cleared only when the write succeeds.
bool SeriesWindow::WriteCampaign(const QString& path, const campaign::CampaignTable& table) {
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::string file = table.Cell(row, "file");
        const QString record = QFileInfo(path).absoluteDir().filePath(FromUtf8(file));
        // Example: saving as /data/s1.csv when a row's file cell is "s1.csv" would overwrite that
        // record, so nothing is written.
        if (!file.empty() && numtext::NameTheSameFile(Utf8(record), Utf8(path))) {
            feedback_.Fail(path + " is the record file of row " + QString::number(row + 1) +
                           ": choose another name. Nothing was written.");
            return false;
        }
    }
    const std::string text = campaign::CampaignText(table);
    const numtext::Status written = numtext::WriteWholeFile(Utf8(path), "campaign file", text);
    if (!written) {
        feedback_.Fail(written.error());
        return false;
    }
    edited_ = false;
    feedback_.Say(QFileInfo(path).fileName() + " was saved.");
    return true;
}

void SeriesWindow::saveClicked() {
    // A campaign without a file goes through Save as.
    if (path_.isEmpty()) return saveAsClicked();
    WriteCampaign(path_, campaign_.table);
}

void SeriesWindow::saveAsClicked() {
    // The filter is set again because SaveCsv and saveReportClicked change it on the same dialog.
    saveDialog_.SetFilter("Campaign files (*.csv)|*.csv|All files|*.*|");
    const auto chosen = saveDialog_.Choose(this, path_);
    if (!chosen) return feedback_.Fail(QStringLiteral("No file was chosen: nothing was written."));
    const QString path = *chosen;
    // The relative record files are named from the new folder; the table shown takes the new
    // names only once they are written.
    campaign::CampaignTable moved = campaign_.table;
    // The folder that relative file cells were written against: the campaign's own, or the current
    // folder when it has no file yet.
    const QString folder = path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).absolutePath();
    // MoveFileCells returns how many cells it changed; any change means the view and specimens
    // need the new names.
    const bool renamed =
        campaign::MoveFileCells(moved, Utf8(folder), Utf8(QFileInfo(path).absolutePath())) > 0;
    // The moved copy is written first, so a failed write leaves the table and path_ untouched.
    if (!WriteCampaign(path, moved)) return;
    campaign_.table = std::move(moved);
    path_ = path;
    if (renamed) {
        // A report names each record file as the campaign file on disk does.
        for (std::size_t i = 0; i < campaign_.specimens.size(); ++i) {
            // Specimen i takes the file cell of table row i.
            campaign_.specimens[i].file = campaign_.table.Cell(i, "file");
        }
        // Only a rename needs a redraw; otherwise the shown cells already match.
        ShowTable();
    }
}

void SeriesWindow::reduceClicked() {
    if (worker_) {
        return feedback_.Fail(QStringLiteral("A reduction is running: wait for it or Cancel it."));
    }
    // An unsaved campaign passes an empty folder to ReadSpecimens.
    const std::string folder = path_.isEmpty() ? "" : Utf8(QFileInfo(path_).absolutePath());
    // The profiles saved by name, where tamsu-cli finds them too.
    const QString profiles =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles";
    auto specimens = campaign::ReadSpecimens(campaign_.table, folder, Utf8(profiles));
    if (!specimens || specimens->empty()) ClearResults();  // a failed Reduce shows none
    if (!specimens) return feedback_.Fail(specimens.error());
    if (specimens->empty()) {
        return feedback_.Fail(
            QStringLiteral("The campaign has no rows: Open… a campaign file, "
                           "or drop raw or dat files on the window."));
    }
    // Clearing also sets reduced_ false, so edits made during the run do not try to clear results.
    ClearResults();
    campaign_.specimens = std::move(*specimens);
    // One empty outcome per specimen keeps each row index valid for ShowOutcome while rows are
    // still pending.
    campaign_.outcomes.assign(campaign_.specimens.size(), {});
    // The bar counts finished rows out of the number of specimens.
    progress_->setRange(0, static_cast<int>(campaign_.specimens.size()));
    progress_->setValue(0);

    // The worker reduces its own copy; each row done and the progress come back queued, so
    // that no widget is touched off this thread.
    auto job = std::make_shared<campaign::Campaign>(campaign_);
    // A fresh flag for each run; the worker holds its own shared copy, so the flag lives as long
    // as the thread.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = QThread::create([this, job, cancel = cancel_] {
        // The reduction yields the processor to the window, so that it stays responsive on a
        // busy machine: on Linux a thread's nice value is its own, and the threads it starts
        // inherit it.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kReductionNice);
        campaign::ReduceCampaign(
            *job,
            [this, job](std::size_t row) {
                QMetaObject::invokeMethod(
                    this,
                    [this, row, outcome = job->outcomes[row]] {
                        // campaign_.outcomes was sized to the specimens before the start, so row
                        // is in range.
                        campaign_.outcomes[row] = outcome;
                        ShowOutcome(row);
                    },
                    Qt::QueuedConnection);
            },
            [this](std::size_t finished) {
                // Rows finish on several threads, so their counts may arrive out of order:
                // the bar only moves forward.
                QMetaObject::invokeMethod(
                    this,
                    [this, finished] {
                        // Example: counts 5 then 4 arriving in that order leave the bar at 5.
                        progress_->setValue(
                            std::max(progress_->value(), static_cast<int>(finished)));
                    },
                    Qt::QueuedConnection);
            },
            cancel.get());
    });
    // The lambda runs on the window's thread and reads the cancel flag as it stands when the
    // thread ends.
    connect(worker_, &QThread::finished, this,
            [this, job] { ReductionFinished(job, cancel_->load()); });
    feedback_.Say(QString("Reducing %1 specimens…").arg(campaign_.specimens.size()));
    worker_->start();
}

// Takes the job's final outcomes and groups over any rows posted earlier and redraws every row;
// deleteLater is used because this runs from the thread's own finished signal.
void SeriesWindow::ReductionFinished(std::shared_ptr<campaign::Campaign> result, bool cancelled) {
    worker_->deleteLater();
    worker_ = nullptr;
    campaign_.outcomes = result->outcomes;
    campaign_.groups = result->groups;
    reduced_ = true;
    for (std::size_t row = 0; row < campaign_.outcomes.size(); ++row) ShowOutcome(row);
    ShowGroups();
    std::size_t reduced = 0, failed = 0;
    for (const campaign::SpecimenOutcome& outcome : campaign_.outcomes) {
        reduced += outcome.reduced;
        failed += outcome.done && !outcome.reduced;
    }
    const std::size_t total = campaign_.outcomes.size();
    // After a cancel the bar stops short of its range, at the number of rows done.
    progress_->setValue(static_cast<int>(reduced + failed));
    QString text = QString("%1 of %2 specimens reduced").arg(reduced).arg(total);
    if (failed > 0) text += QString(", %1 failed (marked in the table)").arg(failed);
    // Example: 10 specimens, 7 reduced, 1 failed, cancelled: "7 of 10 specimens reduced, 1 failed
    // (marked in the table); cancelled, 2 not reduced. …".
    if (cancelled) {
        text += QString("; cancelled, %1 not reduced. The statistics are of the rows reduced.")
                    .arg(total - reduced - failed);
    } else {
        text += ".";
    }
    feedback_.Say(text);
    emit reductionEnded();
}

void SeriesWindow::cancelClicked() {
    if (!worker_) return feedback_.Fail(QStringLiteral("No reduction is running."));
    // Only the flag is set here; ReductionFinished reports and tidies up once the worker stops.
    cancel_->store(true);
    feedback_.Say(QStringLiteral("Cancelling: the rows under way finish first."));
}

// One statistics row for each quantity of each group; an absent value leaves its cell blank, and
// numbers go through envelope::Text6g.
void SeriesWindow::ShowGroups() {
    statistics_->setRowCount(0);
    for (const campaign::Group& group : campaign_.groups) {
        for (const campaign::Statistic& s : group.statistics) {
            const int row = statistics_->rowCount();
            statistics_->insertRow(row);
            const auto text = [](const std::optional<double>& value) {
                return value ? FromUtf8(envelope::Text6g(*value)) : QString();
            };
            const QStringList cells = {FromUtf8(group.rockType),
                                       FromUtf8(s.quantity),
                                       QString::number(s.n),
                                       text(s.mean),
                                       text(s.sd),
                                       text(s.cov),
                                       text(s.min),
                                       text(s.max)};
            for (int c = 0; c < cells.size(); ++c) {
                statistics_->setItem(row, c, new QTableWidgetItem(cells[c]));
            }
        }
    }
    // The combo lists each rock type but not the group of all rock types.
    rockTypes_->clear();
    for (const campaign::Group& group : campaign_.groups) {
        if (group.rockType != campaign::kAllRockTypes)
            rockTypes_->addItem(FromUtf8(group.rockType));
    }
}

// An index outside the groups, such as -1 after the combo is cleared, empties both pictures.
void SeriesWindow::rockTypeChosen() {
    const int index = rockTypes_->currentIndex();
    if (index < 0 || index >= static_cast<int>(campaign_.groups.size())) {
        principalPicture_->Clear();
        mohrPicture_->Clear();
        return;
    }
    const campaign::Group& group = campaign_.groups[index];
    // A group without an envelope shows its tests alone.
    const envelope::EnvelopeFit fit = group.envelope.value_or(envelope::EnvelopeFit{});
    ShowPicture(principalPicture_, envelope::PrincipalStressLayer(group.tests, fit));
    ShowPicture(mohrPicture_, envelope::MohrLayer(group.tests, fit));
    // The group's envelope message tells why it has, or lacks, an envelope.
    feedback_.Say(FromUtf8(group.rockType + ": " + group.envelopeMessage));
}

// Hands the chosen rock type's tests to the Envelope window found in the registry under
// "envelope", then shows that window.
void SeriesWindow::openInEnvelopeClicked() {
    const int index = rockTypes_->currentIndex();
    if (index < 0 || index >= static_cast<int>(campaign_.groups.size())) {
        return feedback_.Fail(
            QStringLiteral("No rock type to hand on: Reduce the campaign first."));
    }
    const campaign::Group& group = campaign_.groups[index];
    auto* window =
        qobject_cast<EnvelopeWindow*>(toolkit::WindowRegistry::instance().Get("envelope"));
    if (!window) return feedback_.Fail(QStringLiteral("The Envelope window cannot be opened."));
    // Example: rock type "granite" of campaign site.csv gives "granite of site.csv"; without a
    // campaign file, just "granite".
    const QString source = FromUtf8(group.rockType) +
                           (path_.isEmpty() ? QString() : " of " + QFileInfo(path_).fileName());
    window->AddTests(group.tests, source);
    toolkit::WindowRegistry::instance().Show("envelope");
    feedback_.Say(QString("%1 tests of %2 handed to the Envelope window.")
                      .arg(group.tests.size())
                      .arg(FromUtf8(group.rockType)));
}

// No selection, no outcome yet or no curve, as for a pending or failed row, leaves the curves
// empty.
void SeriesWindow::rowSelected() {
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(campaign_.outcomes.size()) ||
        !campaign_.outcomes[row].run.curve) {
        curves_->Clear();
        return;
    }
    const labtest::TestRunOutcome& run = campaign_.outcomes[row].run;
    curves_->Clear();
    // The layers are moved out of the temporary picture into the box.
    for (picture::Layer& layer : labtest::CurvesPicture(run.curve, run.more).layers) {
        curves_->AddLayer(std::move(layer));
    }
}

// Ignores changes made while filling and those in the message and result columns; other edits go
// to the campaign table and mark it edited.
void SeriesWindow::cellEdited(int row, int column) {
    if (filling_ || column >= static_cast<int>(columns_.size())) return;
    // A column past the file's header is one of the added ones; setting its cell makes it join the
    // file.
    const bool newColumn = static_cast<std::size_t>(column) >= campaign_.table.header.size();
    campaign_.table.SetCell(row, columns_[column], Utf8(table_->item(row, column)->text()));
    edited_ = true;
    // When results are cleared below, ClearResults redraws the table itself, so the queued redraw
    // is only needed otherwise.
    if (newColumn && !(reduced_ && !worker_)) {
        // The column joined the file at its end: the view follows after this edit is done.
        QMetaObject::invokeMethod(
            this, [this] { ShowTable(); }, Qt::QueuedConnection);
    }
    // Results on screen belong to the table they were reduced from.
    if (reduced_ && !worker_) {
        ClearResults();
        feedback_.Say(QStringLiteral("The table was edited: Reduce again for its results."));
    }
}

// Writes a CSV made by text from the reduced campaign; refuses before a Reduce and when the chosen
// file is any of the campaign's inputs.
void SeriesWindow::SaveCsv(const QString& what, std::string (*text)(const campaign::Campaign&)) {
    if (!reduced_) {
        return feedback_.Fail(
            QStringLiteral("Reduce the campaign first: there are no results "
                           "to save."));
    }
    saveDialog_.SetFilter("CSV files (*.csv)|*.csv|All files|*.*|");
    // No start path is given, unlike the campaign dialogs.
    const auto chosen = saveDialog_.Choose(this);
    if (!chosen) return feedback_.Fail(QStringLiteral("No file was chosen: nothing was written."));
    const QString path = *chosen;
    for (const std::string& input : Inputs()) {
        // Empty entries, such as the path of an unsaved campaign, are skipped.
        if (!input.empty() && numtext::NameTheSameFile(input, Utf8(path))) {
            return feedback_.Fail(path + " is " + FromUtf8(input) +
                                  ", the campaign or one of its record or plot files: choose "
                                  "another name. Nothing was written.");
        }
    }
    const std::string contents = text(campaign_);
    const numtext::Status written = numtext::WriteWholeFile(Utf8(path), Utf8(what), contents);
    if (!written) return feedback_.Fail(written.error());
    feedback_.Say(QFileInfo(path).fileName() + " was written.");
}

// The campaign file first, then each specimen's record and plot file; entries may be empty.
std::vector<std::string> SeriesWindow::Inputs() const {
    std::vector<std::string> inputs = {Utf8(path_)};
    for (const campaign::Specimen& specimen : campaign_.specimens) {
        inputs.push_back(specimen.path);
        inputs.push_back(specimen.plotFile);
    }
    return inputs;
}

// The report names the campaign file and its hash, so a report needs the table saved; returns true
// only when the campaign has a file with no unsaved edits.
bool SeriesWindow::SavedForReport() {
    if (!edited_ && !path_.isEmpty()) return true;
    const QString question =
        path_.isEmpty() ? QStringLiteral(
                              "The campaign has no file yet. The report names the campaign file "
                              "and its SHA-256: save the campaign first?")
                        : QStringLiteral(
                              "The campaign has changes that are not saved. The report names the "
                              "campaign file and its SHA-256: save the campaign first?");
    if (!toolkit::AskToGoOn(this, question, QStringLiteral("Save"))) {
        feedback_.Fail(QStringLiteral("The campaign was not saved: no report was written."));
        return false;
    }
    saveClicked();
    // saveClicked returns nothing, so success is read back from edited_ and path_; a cancelled
    // Save as also lands here.
    if (edited_ || path_.isEmpty()) {
        // Saving said why it did not save.
        feedback_.Fail(Named<QPlainTextEdit>("messageBox")->toPlainText() +
                       QStringLiteral(" No report was written."));
        return false;
    }
    return true;
}

void SeriesWindow::saveReportClicked() {
    // The report copies the campaign, so it waits for a finished reduction and runs one at a time.
    if (worker_) {
        return feedback_.Fail(QStringLiteral("A reduction is running: wait for it or Cancel it."));
    }
    if (reportWorker_) {
        return feedback_.Fail(QStringLiteral("A report is being written: wait for it."));
    }
    if (!reduced_) {
        return feedback_.Fail(
            QStringLiteral("Reduce the campaign first: there are no results to report."));
    }
    if (!SavedForReport()) return;
    saveDialog_.SetFilter("PDF files (*.pdf)|*.pdf|All files|*.*|");
    const auto chosen = saveDialog_.Choose(this);
    if (!chosen) return feedback_.Fail(QStringLiteral("No file was chosen: nothing was written."));
    const QString path = *chosen;

    campaign::ReportSettings settings;
    settings.campaignPath = Utf8(path_);
    settings.date = campaign::TodayText();
    // US imperial locales get Letter, every other locale A4.
    settings.pageSize = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                            ? picture::PageSize::Letter
                            : picture::PageSize::A4;
    // The report is made from its own copy of the campaign, so that the table may be edited
    // meanwhile; the record files' hashes and the pages take a while on a large campaign.
    auto job = std::make_shared<const campaign::Campaign>(campaign_);
    // Set on the report thread and read only after its finished signal, on the window's thread.
    auto written = std::make_shared<numtext::Status>();
    reportWorker_ =
        QThread::create([job, settings, written, target = Utf8(path), inputs = Inputs()] {
            *written =
                picture::SaveDocumentPdf(campaign::ReportDocument(*job, settings), target, inputs);
        });
    // Runs on the window's thread after the report thread ends; clearing reportWorker_ allows the
    // next report.
    connect(reportWorker_, &QThread::finished, this, [this, written, path] {
        reportWorker_->deleteLater();
        reportWorker_ = nullptr;
        if (*written) {
            feedback_.Say(QFileInfo(path).fileName() + " was written.");
        } else {
            feedback_.Fail(FromUtf8(written->error()));
        }
        emit reportEnded();
    });
    feedback_.Say("Writing the report " + QFileInfo(path).fileName() + "…");
    reportWorker_->start();
}

// Writes the summary CSV through SaveCsv.
void SeriesWindow::saveSummaryClicked() { SaveCsv("summary file", campaign::SummaryCsv); }

// Writes the statistics CSV through SaveCsv.
void SeriesWindow::saveStatisticsClicked() { SaveCsv("statistics file", campaign::StatisticsCsv); }

// Makes a dropped file's cell relative to the campaign's folder when the file lies in it or below,
// else keeps the path as given. Example: campaign /data/site.csv with /data/raw/s1.raw gives
// "raw/s1.raw", while /other/s2.raw would give "../other/s2.raw" and so stays absolute.
QString SeriesWindow::FileCellFor(const QString& path) const {
    if (path_.isEmpty()) return path;
    const QDir folder = QFileInfo(path_).absoluteDir();
    const QString relative = folder.relativeFilePath(path);
    return relative.startsWith("..") ? path : relative;
}

// Only drags carrying URLs are accepted; their files are sorted in dropEvent.
void SeriesWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Adds one row per dropped raw (uniaxial) or dat (triaxial) file, matched by suffix in any case;
// the specimen is named from the file's complete base name, so "S1.a.raw" gives "S1.a".
void SeriesWindow::dropEvent(QDropEvent* event) {
    if (worker_) {
        return feedback_.Fail(
            QStringLiteral("A reduction is running: drop the files when it "
                           "has ended."));
    }
    QStringList added, skipped;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        const char* test = suffix == "raw" ? "uniaxial" : suffix == "dat" ? "triaxial" : nullptr;
        // Non-local URLs and other suffixes are skipped and listed by name.
        if (path.isEmpty() || !test) {
            skipped << QFileInfo(path.isEmpty() ? url.toString() : path).fileName();
            continue;
        }
        const std::size_t row = campaign_.table.AddRow();
        campaign_.table.SetCell(row, "specimen", Utf8(QFileInfo(path).completeBaseName()));
        campaign_.table.SetCell(row, "test", test);
        campaign_.table.SetCell(row, "file", Utf8(FileCellFor(path)));
        added << QFileInfo(path).fileName();
    }
    // The drop is accepted even when no file is added, and the message lists the skipped ones.
    event->acceptProposedAction();
    if (!added.isEmpty()) {
        // Adding rows counts as an edit; ClearResults redraws the table itself, otherwise the
        // table is redrawn to show the new rows.
        edited_ = true;
        if (reduced_) {
            ClearResults();
        } else {
            ShowTable();
        }
    }
    // Example: "2 rows added; not a raw or dat file, so not added: a.txt."
    QString text = QString("%1 rows added").arg(added.size());
    if (!skipped.isEmpty()) {
        text += "; not a raw or dat file, so not added: " + skipped.join(", ");
    }
    feedback_.Say(text + ".");
}
