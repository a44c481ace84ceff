/*
 * Builds the envelope window and carries the tests from the table to the fit and back to the
 * screen. The constructor lays out the tests' table, one read-only field for each result from the
 * two group tables, the residual table and both pictures, then connects the buttons, shortcuts and
 * application box to the slots. Tests reach the table by typing, by pasting at the current cell,
 * or by loading a file that is appended after the last row holding anything. Loading may also fill
 * Ei with the tests' mean modulus. On Fit the table and the rock-mass fields are read; a fault is
 * shown against the field it names, and otherwise the results are filled by name and the residuals
 * and pictures are redrawn. filledModulus_ and filledModulusTests_ carry the loaded Ei's test
 * count from loading to fitting.
 */
#include "envelope/envelope_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "envelope/envelope_fit.h"
#include "envelope/envelope_picture.h"
#include "envelope/pair_file.h"
#include "envelope/pair_table.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/utf8.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

namespace {

// The table opens with this many empty rows ready for typing.
constexpr int kFirstRows = 5;

// One row of results: a label, a read-only field that fitClicked later finds by `name` in
// results_, and a unit label unless `wide`; the label, meaning and unit are also joined into the
// field's tool tip.
struct ResultField {
    const char* name;  // as tamsu-cli prints it, and the field's objectName
    const char* label;
    const char* unit;
    const char* meaning;  // the field's explanation, before its unit
    bool wide = false;    // a text without a unit, as wide as a field and its unit
};

// A group title (none for the first), then one row a result.
struct ResultGroup {
    const char* name;  // of the title
    const char* title;
    std::vector<ResultField> fields;
};

// The results of the envelopes, under the table's side of the window.
const ResultGroup kResultGroups[] = {
    {nullptr, nullptr, {{"tests", "Tests used", "", "number of (σ3, σ1) pairs fitted"}}},
    {"mohrCoulombTitle",
     "Mohr–Coulomb: σ1 = a + k·σ3",
     {{"mc-intercept", "Intercept a", "MPa", "σ1 of the Mohr–Coulomb line at σ3 = 0"},
      {"mc-slope", "Slope k", "", "slope of σ1 against σ3 of the Mohr–Coulomb line"},
      {"mc-r2", "r²", "", "coefficient of determination of the Mohr–Coulomb line, 0 to 1"},
      {"friction-angle", "Friction angle φ", "°", "asin((k − 1) ÷ (k + 1))"},
      {"cohesion", "Cohesion c", "MPa", "a ÷ (2·√k)"},
      {"mc-tension-cutoff", "Tension cut-off", "MPa", "σ3 where the line reaches σ1 = 0, −a ÷ k"}}},
    {"hoekBrownTitle",
     "Hoek–Brown",
     {{"hb-sigci", "σci", "MPa", "uniaxial compressive strength of the intact rock, Hoek–Brown"},
      {"hb-mi", "mi", "",
       "Hoek–Brown constant of the intact rock, fitted to the tests; the published guidance "
       "tables it by rock type, from about 4 (claystone) to about 32 (granite)"},
      {"hb-r2", "r²", "",
       "coefficient of determination of the Hoek–Brown fit, 0 to 1: of the line in (σ1 − σ3)² "
       "(Linear) or of σ1 itself (Nonlinear)"},
      {"hb-mb", "mb", "", "Hoek–Brown constant of the rock mass, from mi, GSI and D"},
      {"hb-s", "s", "", "Hoek–Brown constant of the rock mass, from GSI and D (1 for intact rock)"},
      {"hb-a", "a", "", "Hoek–Brown exponent of the rock mass, from GSI (0.5 for intact rock)"},
      {"hb-ucs-mass", "Rock-mass UCS σci·sᵃ", "MPa",
       "uniaxial compressive strength of the rock mass"},
      {"hb-tensile", "Tensile strength σt", "MPa",
       "tensile strength of the rock mass, −s·σci ÷ mb"},
      {"hb-cohesion", "Cohesion c′", "MPa",
       "equivalent Mohr–Coulomb cohesion of the rock mass up to σ3max"},
      {"hb-friction-angle", "Friction angle φ′", "°",
       "equivalent Mohr–Coulomb friction angle of the rock mass up to σ3max"}}},
};

// The rock mass's strength and modulus and the intervals of σci and mi, beside the pictures.
const ResultGroup kRockMassGroups[] = {
    {"rockMassTitle",
     "Rock mass",
     {{"sigma3-max", "σ3max", "MPa",
       "upper end of the σ3 range of c′ and φ′, typed or of the application"},
      {"sigma-cm", "Global strength σcm", "MPa",
       "global strength of the rock mass, σci·(mb + 4s − a(mb − 8s))·(mb/4 + s)^(a−1) ÷ "
       "(2(1 + a)(2 + a))"},
      {"erm", "Modulus Erm", "MPa",
       "deformation modulus of the rock mass (Hoek and Diederichs 2006), with Ei when there is "
       "one, else of GSI and D alone"},
      {"ei", "Ei used", "GPa", "the intact modulus that Erm used; empty when none"},
      {"ei-source", "Ei from", "", "where Ei came from: typed, the tests' mean E or MR × σci",
       true}}},
    {"intervalsTitle",
     "σci and mi at the level",
     {{"hb-sigci-se", "σci standard error", "MPa",
       "standard error of σci; \"-\" when the tests leave no degrees of freedom"},
      {"hb-sigci-low", "σci from", "MPa", "lower end of the confidence interval of σci"},
      {"hb-sigci-high", "σci to", "MPa", "upper end of the confidence interval of σci"},
      {"hb-mi-se", "mi standard error", "",
       "standard error of mi; \"-\" when the tests leave no degrees of freedom"},
      {"hb-mi-low", "mi from", "", "lower end of the confidence interval of mi"},
      {"hb-mi-high", "mi to", "", "upper end of the confidence interval of mi"}}},
};

// Where a column of results lies: its labels at `left`, the fields and units to their right.
constexpr int kFieldOffset = 2100;
// A normal field spans 1320 twips from left + 2100 to left + 3420, leaving 60 twips before its
// 660-twip unit label; a wide field runs 3480 + 660 − 2100 = 2040 twips, ending where the unit
// label would end.
constexpr int kUnitOffset = 3480;

// A cell never typed into has no item, so it reads as an empty text instead of through a null
// pointer.
QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Only exactly one test takes the singular: 1 gives "1 uniaxial test", 3 gives "3 uniaxial tests".
std::string UniaxialTestCount(std::size_t tests) {
    return std::to_string(tests) + (tests == 1 ? " uniaxial test" : " uniaxial tests");
}

// Both cells must be empty after trimming; AppendRows uses this to look past trailing blank rows.
bool RowIsBlank(const QTableWidget* table, int row) {
    return CellText(table, row, 0).trimmed().isEmpty() &&
           CellText(table, row, 1).trimmed().isEmpty();
}

}  // namespace

// The base reads the design file first, so the Named lookups in the member initialisers find their
// widgets; the rest is added here, and FinishDesign comes only after everything is added and
// connected.
EnvelopeWindow::EnvelopeWindow() : DesignForm(QStringLiteral(":/envelope/envelope_design.json")) {
    // The tests, and what can be done to them.
    table_ = new QTableWidget(kFirstRows, 2, this);
    table_->setObjectName("pairTable");
    table_->setGeometry(toolkit::TwipsRect(120, 420, 3720, 3000));
    table_->setHorizontalHeaderLabels({"σ3 (MPa)", "σ1 (MPa)"});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* pasteAction = new QAction("Paste", table_);
    pasteAction->setObjectName("pasteAction");
    pasteAction->setShortcut(QKeySequence::Paste);
    // Ctrl+V reaches pasteClicked only while the table or one of its children has focus, so the
    // other fields keep their own paste.
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(pasteAction);
    dialog_.SetFilter("Tables and summaries (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|All files|*.*|");

    // The results, under the names tamsu-cli prints: one read-only field a result, in groups
    // under bold titles, from `top` twips down.
    const auto addResults = [this](std::span<const ResultGroup> groups, int left, int top) {
        // `top` keeps growing across groups, so each group starts below the one before it.
        for (const ResultGroup& group : groups) {
            if (group.title) {
                QLabel* title =
                    AddLabel(group.name, FromUtf8(group.title), left, top + 60, 4080, 252);
                QFont bold = title->font();
                bold.setBold(true);
                title->setFont(bold);
                // Each title and each row moves down 420 twips; the first group has no title and
                // one row, so the Mohr–Coulomb title lands at 120 + 420 = 540.
                top += 420;
            }
            for (const ResultField& field : group.fields) {
                const QString name = field.name;
                AddLabel(name + "Label", FromUtf8(field.label), left, top + 60, 2040, 252);
                QLineEdit* shown =
                    AddField(name, "", left + kFieldOffset, top,
                             field.wide ? kUnitOffset + 660 - kFieldOffset : 1320, 372);
                shown->setReadOnly(true);
                if (!field.wide) {
                    AddLabel(name + "Unit", FromUtf8(field.unit), left + kUnitOffset, top + 60, 660,
                             252);
                }
                // An empty unit reads ", no unit" in the tool tip; the wide "Ei from" field has an
                // empty unit, so it gets this text even though it shows no unit label.
                const QString unit = *field.unit ? QStringLiteral(", ") + FromUtf8(field.unit)
                                                 : QStringLiteral(", no unit");
                shown->setToolTip(FromUtf8(field.label) + QStringLiteral(": ") +
                                  FromUtf8(field.meaning) + unit);
                // Keyed by the same name as the result texts, so fitClicked can match them; a
                // result text without a field here is passed over.
                results_.insert(name, shown);
                top += 420;
            }
        }
    };
    // Two columns: the fit results under the table, and the rock-mass results beside the pictures,
    // starting lower at 3480.
    addResults(kResultGroups, 4020, 120);
    addResults(kRockMassGroups, 15600, 3480);
    residualTable_ = new QTableWidget(0, 3, this);
    residualTable_->setObjectName("residualTable");
    residualTable_->setGeometry(toolkit::TwipsRect(15600, 9000, 4140, 2280));
    residualTable_->setHorizontalHeaderLabels({"σ3 (MPa)", "σ1 (MPa)", "Residual"});
    residualTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    residualTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    application_->setEditable(false);
    // Chosen before the currentIndexChanged connection below is made, so this choice does not call
    // applicationChosen.
    application_->setCurrentIndex(0);
    fitMethod_->setEditable(false);
    fitMethod_->setCurrentIndex(0);

    // The pictures, each with its own "Save picture…". Both pictures lie in one window, so
    // neither takes the window's Ctrl+S and Ctrl+C; their context menus offer both.
    principalPicture_ = AddPicture("principalPicture", envelope::EnvelopeGround(), 8280, 120);
    mohrPicture_ = AddPicture("mohrPicture", envelope::EnvelopeGround(), 8280, 5700);
    // Reads lastFile_ each time it is called, so a picture is saved beside the file loaded most
    // recently, not the one known at construction.
    const auto lastFile = [this] { return lastFile_; };
    principalPicture_->OfferSaving("sigma1-sigma3", lastFile);
    mohrPicture_->OfferSaving("mohr-circles", lastFile);
    for (toolkit::PictureBox* picture : {principalPicture_, mohrPicture_}) {
        // An empty key sequence takes the shortcut off each picture action; the actions stay in
        // the context menus.
        for (QAction* action : picture->actions()) action->setShortcut(QKeySequence());
    }

    Explain({
        {"pairTable",
         "Tests at failure: σ3, the confining pressure, and σ1, the peak axial "
         "stress, MPa; one test a row (Ctrl+V pastes)"},

        {"principalPicture",
         "σ1 against σ3: the tests, the Mohr–Coulomb line and the "
         "Hoek–Brown curve, MPa"},
        {"mohrPicture", "τ against σn: each test's Mohr circle with both envelopes, MPa"},
        {"residualTable",
         "Residuals: each test's σ1 less the σ1 of the fitted intact curve, MPa, in the order "
         "of the tests"},
    });
    PressOnEnter(OnClick("fitButton", &EnvelopeWindow::fitClicked),
                 {gsi_, disturbance_, sigma3Max_, height_, unitWeight_, intactModulus_,
                  modulusRatio_, level_});
    connect(application_, &QComboBox::currentIndexChanged, this,
            &EnvelopeWindow::applicationChosen);
    OpenWithCtrlO(OnClick("loadButton", &EnvelopeWindow::loadClicked));

    OnClick("addRowButton", &EnvelopeWindow::addRowClicked);
    OnClick("removeRowButton", &EnvelopeWindow::removeRowClicked);
    OnClick("pasteButton", &EnvelopeWindow::pasteClicked);
    connect(pasteAction, &QAction::triggered, this, &EnvelopeWindow::pasteClicked);
    // The save buttons call PictureBox::Save directly, with no slot of the window in between.
    connect(Named<QPushButton>("savePrincipalButton"), &QPushButton::clicked, principalPicture_,
            &toolkit::PictureBox::Save);
    connect(Named<QPushButton>("saveMohrButton"), &QPushButton::clicked, mohrPicture_,
            &toolkit::PictureBox::Save);
    FinishDesign();
    table_->setFocus();  // the tests are typed first
}

// Only the enabled states change, so text typed into a field survives a switch. fitClicked reads a
// disabled field as empty.
void EnvelopeWindow::applicationChosen() {
    // σ3max is typed in general and follows from H and γ otherwise; what is typed stays.
    const bool general = application_->currentIndex() == 0;
    sigma3Max_->setEnabled(general);
    height_->setEnabled(!general);
    unitWeight_->setEnabled(!general);
}

void EnvelopeWindow::addRowClicked() {
    // With no current row, the new row goes to the end; otherwise it goes below the current one.
    // For example, current row 2 inserts at 3, and the cursor moves into it.
    const int row = table_->currentRow() < 0 ? table_->rowCount() : table_->currentRow() + 1;
    table_->insertRow(row);
    table_->setCurrentCell(row, 0);
}

void EnvelopeWindow::removeRowClicked() {
    QList<int> rows;
    // A row with both cells selected shows up twice among the indexes, so each row is kept once.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) rows.append(index.row());
    }
    if (rows.isEmpty() && table_->currentRow() >= 0) rows.append(table_->currentRow());
    // Rows are removed from the highest down, so each removal leaves the indexes of the rows still
    // to go unchanged; for rows 1 and 3, row 3 goes first.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows) table_->removeRow(row);
}

void EnvelopeWindow::pasteClicked() {
    const auto pasted = envelope::ReadPastedText(Utf8(QApplication::clipboard()->text()));
    const auto& rows = pasted.rows;
    const QString note = pasted.passedOver.any()
                             ? "; " + FromUtf8(numtext::PassedOverNote(pasted.passedOver))
                             : QString();
    // A clipboard holding only header or comment lines gets its own message, naming how many there
    // were.
    if (rows.empty() && pasted.passedOver.any()) {
        return feedback_.Fail("The clipboard holds " +
                              FromUtf8(numtext::HeaderLineCount(pasted.passedOver.header +
                                                                pasted.passedOver.comments)) +
                              " and no rows: nothing was pasted.");
    }
    if (rows.empty()) {
        return feedback_.Fail(QStringLiteral("The clipboard holds no text to paste."));
    }
    // Pasting starts at the current cell, or at the top-left cell when there is none.
    const int firstRow = std::max(table_->currentRow(), 0);
    const int firstColumn = std::max(table_->currentColumn(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Every line is checked before anything is written, so a line that is too wide leaves the
        // table untouched. From the σ1 column, a line "10 50" holds 2 cells against the 1 allowed
        // and fails.
        if (static_cast<int>(rows[i].size()) > 2 - firstColumn) {
            return feedback_.Fail(QString("Pasted line %1 holds %2 cells: from the %3 column the "
                                          "table takes %4. Nothing was pasted.")
                                      .arg(i + 1)
                                      .arg(rows[i].size())
                                      .arg(firstColumn == 0 ? "σ3" : "σ1")
                                      .arg(firstColumn == 0 ? "σ3 and σ1" : "σ1 only"));
        }
    }
    // The table only grows, never shrinks: 3 lines pasted at row 4 of a 5-row table need 7 rows.
    // Cells that a short line does not reach keep their text.
    const int needed = firstRow + static_cast<int>(rows.size());
    if (table_->rowCount() < needed) table_->setRowCount(needed);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            table_->setItem(firstRow + static_cast<int>(i), firstColumn + static_cast<int>(j),
                            new QTableWidgetItem(FromUtf8(rows[i][j])));
        }
    }
    feedback_.Say(
        (rows.size() == 1 ? QString("1 row pasted") : QString("%1 rows pasted").arg(rows.size())) +
        note + ".");
}

void EnvelopeWindow::AppendRows(const QList<QStringList>& rows) {
    // Steps back over trailing blank rows, so new rows start right after the last row holding
    // anything. With 5 rows of which only the first 2 are filled, appending 3 rows gives 5 rows in
    // all. Blank rows between filled ones stay.
    int filled = table_->rowCount();
    while (filled > 0 && RowIsBlank(table_, filled - 1)) --filled;
    table_->setRowCount(filled + static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // Each row must hold at least two texts, σ3 then σ1.
        for (int j = 0; j < 2; ++j)
            table_->setItem(filled + i, j, new QTableWidgetItem(rows[i][j]));
    }
}

void EnvelopeWindow::AddTests(const std::vector<envelope::StressPair>& tests,
                              const QString& source) {
    QList<QStringList> rows;
    for (const envelope::StressPair& pair : tests) {
        rows.append(
            {FromUtf8(envelope::CellText(pair.sigma3)), FromUtf8(envelope::CellText(pair.sigma1))});
    }
    AppendRows(rows);
    feedback_.Say(FromUtf8(envelope::TestCount(tests.size())) + " of " + source +
                  " added to the table.");
}

void EnvelopeWindow::loadClicked() {
    // A cancelled dialog is reported as a failure, and the table stays as it was.
    if (!dialog_.Show(this)) {
        return feedback_.Fail(QStringLiteral("No file was chosen: the table is as it was."));
    }
    const auto file = envelope::ReadPairFile(Utf8(dialog_.fileName()));
    // On a read error nothing is appended and lastFile_ keeps its old value.
    if (!file) return feedback_.Fail(file.error());
    QList<QStringList> rows;
    for (const envelope::StressPair& pair : file->pairs) {
        rows.append(
            {FromUtf8(envelope::CellText(pair.sigma3)), FromUtf8(envelope::CellText(pair.sigma1))});
    }
    AppendRows(rows);
    lastFile_ = dialog_.fileName();
    QString text = FromUtf8(file->name + ": " + envelope::TestCount(file->pairs.size()) +
                            " added to the table.");
    if (const std::string note = envelope::SkippedNote(*file); !note.empty()) {
        text += "\n" + FromUtf8(note);
    }
    // The tests' mean E goes into Ei where neither Ei nor MR is typed; what is typed stays.
    envelope::RockMass meanOfTests;
    envelope::TakeMeanModulus(meanOfTests, file->youngModuli);
    // The mean, divided by 1000, goes into the Ei field only when both Ei and MR are empty. Its
    // exact text is kept in filledModulus_ so that fitClicked can tell whether it has been typed
    // over.
    if (meanOfTests.intactModulus && intactModulus_->text().trimmed().isEmpty() &&
        modulusRatio_->text().trimmed().isEmpty()) {
        filledModulus_ = FromUtf8(envelope::Text6g(*meanOfTests.intactModulus / 1000));
        filledModulusTests_ = meanOfTests.modulusTests;
        intactModulus_->setText(filledModulus_);
        text += QString("\nEi set to %1 GPa, the mean E of %2.")
                    .arg(filledModulus_, FromUtf8(UniaxialTestCount(filledModulusTests_)));
    }
    feedback_.Say(text);
}

void EnvelopeWindow::fitClicked() {
    std::vector<envelope::TableRow> rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Every row, including blank ones, is passed on; ReadTableRows decides what to make of
        // blanks and bad cells.
        rows.push_back({Utf8(CellText(table_, row, 0)), Utf8(CellText(table_, row, 1))});
    }
    const auto pairs = envelope::ReadTableRows(rows);
    if (!pairs) return feedback_.Fail(pairs.error());
    // A disabled field is not an input of this fit: σ3max beside a tunnel or a slope, H and γ
    // in general.
    const auto input = [](const QLineEdit* field) {
        // A disabled field reads as an empty text.
        return field->isEnabled() ? Utf8(field->text()) : std::string();
    };
    const envelope::RockMassTexts texts{
        Utf8(gsi_->text()),
        Utf8(disturbance_->text()),
        input(sigma3Max_),
        static_cast<envelope::Application>(std::max(0, application_->currentIndex())),
        input(height_),
        input(unitWeight_),
        Utf8(intactModulus_->text()),
        Utf8(modulusRatio_->text())};
    const envelope::RockMassNames names;
    auto rock = envelope::ReadRockMass(texts, names);
    const char* const levelName = "Level";
    const auto level = envelope::ReadFitLevel(Utf8(level_->text()), levelName);
    // When both fail, only the rock mass's fault is shown. Otherwise the level's error text
    // decides, and an empty text means there is no fault.
    const std::string& fault = !rock ? rock.error() : level.error();
    if (!fault.empty()) {
        return feedback_.Fail(
            fault, toolkit::FieldNamedIn(fault, {{gsi_, names.gsi.c_str()},
                                                 {disturbance_, names.disturbance.c_str()},
                                                 {sigma3Max_, names.sigma3Max.c_str()},
                                                 {height_, names.height.c_str()},
                                                 {unitWeight_, names.unitWeight.c_str()},
                                                 {intactModulus_, names.intactModulus.c_str()},
                                                 {modulusRatio_, names.modulusRatio.c_str()},
                                                 {level_, levelName}}));
    }
    // Ei as loaded from the tests, unless it has been typed over since.
    if (rock->intactModulus && intactModulus_->text().trimmed() == filledModulus_) {
        rock->modulusTests = filledModulusTests_;
    }
    // Index 1 selects Nonlinear; any other index, including none, selects Linear.
    const envelope::FitSettings settings{fitMethod_->currentIndex() == 1
                                             ? envelope::FitMethod::Nonlinear
                                             : envelope::FitMethod::Linear,
                                         *level};

    const envelope::EnvelopeFit fit = envelope::FitEnvelope(*pairs, *rock, settings);
    for (const envelope::ResultText& result :
         envelope::ResultTexts(fit, envelope::TextStyle::Window)) {
        if (QLineEdit* field = results_.value(result.name)) field->setText(FromUtf8(result.text));
    }
    ShowResiduals(*pairs, fit.hoekBrown.residuals);
    // Each picture is cleared before its new layer is added, so the layers of earlier fits do not
    // pile up.
    principalPicture_->Clear();
    principalPicture_->AddLayer(envelope::PrincipalStressLayer(*pairs, fit));
    mohrPicture_->Clear();
    mohrPicture_->AddLayer(envelope::MohrLayer(*pairs, fit));
    feedback_.Say(fit.note());
}

void EnvelopeWindow::ShowResiduals(std::span<const envelope::StressPair> pairs,
                                   const std::vector<double>& residuals) {
    // The table has as many rows as there are residuals, and residual i is shown beside pairs[i],
    // so pairs must hold at least that many tests.
    residualTable_->setRowCount(static_cast<int>(residuals.size()));
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        const double cells[] = {pairs[i].sigma3, pairs[i].sigma1, residuals[i]};
        for (int column = 0; column < 3; ++column) {
            residualTable_->setItem(
                static_cast<int>(i), column,
                new QTableWidgetItem(FromUtf8(envelope::Text6g(cells[column]))));
        }
    }
}
