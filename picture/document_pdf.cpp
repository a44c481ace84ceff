#include "picture/document_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "numtext/same_file.h"
#include "numtext/whole_file.h"
#include "picture/image_surface.h"
#include "picture/painter_surface.h"

namespace picture {

namespace {

// Pages count in twips: 1440 device units an inch, 20 a point.
constexpr int kTwipsPerInch = 1440;
constexpr double kMargin = 850;      // 15 mm at each edge
constexpr double kBandGap = 100;     // between a page's header or footer and its content
constexpr double kBlockGap = 140;    // between blocks
constexpr double kCellPadding = 45;  // around a cell's text
constexpr double kRuleWidth = 10;    // half a point
constexpr double kBandPoints = 8;
constexpr double kTablePoints = 7.5;

const QColor kRuleColour(150, 150, 150);
const QColor kHeaderFill(232, 232, 232);

QString ToQString(const std::string& text) {
    QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    converted.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return converted;
}

// Liberation Sans for Latin text; Qt falls back to a font with the glyphs of other scripts.
QFont FontOf(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FontOf(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return FontOf(16, true);
        case TextRole::Heading:
            return FontOf(11, true);
        case TextRole::Body:
            return FontOf(9, false);
        case TextRole::Note:
            return FontOf(8, false);
    }
    return FontOf(9, false);
}

// A text broken into lines of a width, ready to be drawn as often as needed (a table's header
// rows are drawn on each page that the table runs over).
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, double width, QPaintDevice& device)
        : layout_(std::make_shared<QTextLayout>(text, font, &device)) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
        }
        layout_->endLayout();
    }

    double height() const { return height_; }
    void Draw(QPainter& painter, QPointF topLeft) const {
        painter.setPen(Qt::black);
        layout_->draw(&painter, topLeft);
    }

private:
    std::shared_ptr<QTextLayout> layout_;
    double height_ = 0;
};

// How wide a cell's text is on one line, and its widest word: what a column needs at best and
// at least.
struct TextWidths {
    double natural = 0;
    double widestWord = 0;
};

TextWidths WidthsOf(const QString& text, const QFontMetricsF& metrics) {
    TextWidths widths;
    for (const QString& line : text.split(QChar::LineSeparator)) {
        widths.natural = std::max(widths.natural, metrics.horizontalAdvance(line));
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widths.widestWord = std::max(widths.widestWord, metrics.horizontalAdvance(word));
        }
    }
    return widths;
}

// The columns' widths, padding included, within `available`: each as its text needs when they
// all fit; else each between its widest word and that, in proportion; else shares of the
// widest words (which then break inside). A word longer than a quarter of the width counts as
// that quarter, so that one long name cannot starve the other columns.
std::vector<double> ColumnWidths(const Table& table, std::size_t columns, double available,
                                 QPaintDevice& device) {
    const QFontMetricsF plain(FontOf(kTablePoints, false), &device);
    const QFontMetricsF bold(FontOf(kTablePoints, true), &device);
    // A twip more than measured, so that rounding never wraps a text that fits.
    const double padding = 2 * kCellPadding + 1;
    std::vector<double> natural(columns, padding);
    std::vector<double> least(columns, padding);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const bool isBold = r < table.headerRows ||
                                std::ranges::find(table.boldColumns, c) != table.boldColumns.end();
            const TextWidths widths = WidthsOf(ToQString(table.rows[r][c]), isBold ? bold : plain);
            natural[c] = std::max(natural[c], widths.natural + padding);
            least[c] = std::max(least[c], std::min(widths.widestWord, available / 4) + padding);
        }
    }
    double naturalSum = 0;
    double leastSum = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        naturalSum += natural[c];
        leastSum += least[c];
    }
    std::vector<double> widths(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        if (naturalSum <= available) {
            widths[c] = table.fullWidth ? natural[c] * available / naturalSum : natural[c];
        } else if (leastSum <= available) {
            widths[c] = least[c] +
                        (natural[c] - least[c]) * (available - leastSum) / (naturalSum - leastSum);
        } else {
            widths[c] = least[c] * available / leastSum;
        }
    }
    return widths;
}

using PaintStep = std::function<void(QPainter&)>;

struct Page {
    std::vector<PaintStep> steps;
};

// Places the blocks one under another within the content area of each page, starting a page
// where the next block does not fit, and keeps what each page paints.
class Paginator {
public:
    Paginator(QPaintDevice& device, const QRectF& content) : device_(device), content_(content) {
        NewPage();
    }

    void operator()(const Paragraph& paragraph);
    void operator()(const Table& table);
    void operator()(const Figure& figure);
    void operator()(const PageBreak&) {
        if (!AtTop()) NewPage();
    }

    std::vector<Page> pages;

private:
    struct Row {
        std::vector<WrappedText> cells;
        double height = 0;
        bool header = false;
    };

    void NewPage() {
        pages.emplace_back();
        y_ = content_.top();
    }
    bool AtTop() const { return y_ == content_.top(); }
    // Leaves the gap before a block that needs `height` on this page, or starts a new page.
    void MakeRoom(double gap, double height) {
        if (AtTop()) return;
        if (gap + height > content_.bottom() - y_) {
            NewPage();
        } else {
            y_ += gap;
        }
    }
    void Add(PaintStep step) { pages.back().steps.push_back(std::move(step)); }
    void PlaceRow(const Row& row, const std::vector<double>& widths);

    QPaintDevice& device_;
    QRectF content_;
    double y_ = 0;
};

void Paginator::operator()(const Paragraph& paragraph) {
    const WrappedText text(ToQString(paragraph.text), FontOf(paragraph.role), content_.width(),
                           device_);
    const bool heading = paragraph.role == TextRole::Title || paragraph.role == TextRole::Heading;
    // A heading stays with the first lines of what follows it.
    const double keep = heading ? 2 * QFontMetricsF(FontOf(TextRole::Body), &device_).height() : 0;
    MakeRoom(heading ? 2 * kBlockGap : kBlockGap, text.height() + keep);
    const QPointF at(content_.left(), y_);
    Add([text, at](QPainter& painter) { text.Draw(painter, at); });
    y_ += text.height();
}

void Paginator::PlaceRow(const Row& row, const std::vector<double>& widths) {
    // A row taller than a page is cut at the page's foot rather than run over it.
    const double height = std::min(row.height, content_.bottom() - y_);
    const QPointF at(content_.left(), y_);
    Add([row, widths, at, height](QPainter& painter) {
        double x = at.x();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, at.y(), widths[c], height);
            if (row.header) painter.fillRect(cell, kHeaderFill);
            if (c < row.cells.size()) {
                painter.save();
                painter.setClipRect(cell);
                row.cells[c].Draw(painter, cell.topLeft() + QPointF(kCellPadding, kCellPadding));
                painter.restore();
            }
            painter.setPen(QPen(kRuleColour, kRuleWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            x += widths[c];
        }
    });
    y_ += height;
}

void Paginator::operator()(const Table& table) {
    std::size_t columns = 0;
    for (const auto& cells : table.rows) columns = std::max(columns, cells.size());
    if (columns == 0) return;
    const std::vector<double> widths = ColumnWidths(table, columns, content_.width(), device_);
    const QFont plain = FontOf(kTablePoints, false);
    const QFont bold = FontOf(kTablePoints, true);

    std::vector<Row> rows;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        Row row;
        row.header = r < table.headerRows;
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const bool isBold =
                row.header || std::ranges::find(table.boldColumns, c) != table.boldColumns.end();
            row.cells.emplace_back(ToQString(table.rows[r][c]), isBold ? bold : plain,
                                   widths[c] - 2 * kCellPadding, device_);
            row.height = std::max(row.height, row.cells.back().height() + 2 * kCellPadding);
        }
        rows.push_back(std::move(row));
    }
    const std::size_t headerRows = std::min(table.headerRows, rows.size());
    double headerHeight = 0;
    for (std::size_t r = 0; r < headerRows; ++r) headerHeight += rows[r].height;
    const auto placeHeader = [&] {
        for (std::size_t r = 0; r < headerRows; ++r) PlaceRow(rows[r], widths);
    };

    // The header stands with the first row, never alone at a page's foot.
    MakeRoom(kBlockGap, headerHeight + (rows.size() > headerRows ? rows[headerRows].height : 0));
    placeHeader();
    for (std::size_t r = headerRows; r < rows.size(); ++r) {
        if (rows[r].height > content_.bottom() - y_ && y_ > content_.top() + headerHeight) {
            NewPage();
            placeHeader();
        }
        PlaceRow(rows[r], widths);
    }
}

void Paginator::operator()(const Figure& figure) {
    const Drawing& drawing = figure.drawing;
    if (drawing.widthTwips <= 0 || drawing.heightTwips <= 0) return;
    const double scale = std::min({figure.scale, content_.width() / drawing.widthTwips,
                                   content_.height() / drawing.heightTwips});
    const QSizeF size(drawing.widthTwips * scale, drawing.heightTwips * scale);
    MakeRoom(kBlockGap, size.height());
    const QPointF at(content_.left(), y_);
    Add([drawing, at, scale](QPainter& painter) {
        painter.save();
        painter.translate(at);
        painter.scale(scale, scale);
        const QRectF area(0, 0, drawing.widthTwips, drawing.heightTwips);
        painter.setClipRect(area);
        painter.fillRect(area, ToQColor(drawing.background));
        PainterSurface surface(painter, drawing.scale, 1.0, QFont());
        drawing.Paint(surface);
        painter.restore();
    });
    y_ += size.height();
}

double BandHeight(QPaintDevice& device) {
    return QFontMetricsF(FontOf(kBandPoints, false), &device).height();
}

// The title over each page's content and, under it, the footer and "page N of M", each beside
// a rule.
void PaintBands(QPainter& painter, const QRectF& page, const Document& document, int number,
                int count) {
    const QFont font = FontOf(kBandPoints, false);
    const QFontMetricsF metrics(font, painter.device());
    const double width = page.width() - 2 * kMargin;
    const double height = metrics.height();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF head(kMargin, kMargin, width, height);
    painter.drawText(head, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(ToQString(document.title), Qt::ElideRight, width));

    const QRectF foot(kMargin, page.height() - kMargin - height, width, height);
    const QString pageText = QStringLiteral("page %1 of %2").arg(number).arg(count);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, pageText);
    const double footerWidth = width - metrics.horizontalAdvance(pageText) - 2 * kBandGap;
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(ToQString(document.footer), Qt::ElideRight, footerWidth));

    painter.setPen(QPen(kRuleColour, kRuleWidth));
    painter.drawLine(QPointF(kMargin, head.bottom() + kBandGap / 2),
                     QPointF(kMargin + width, head.bottom() + kBandGap / 2));
    painter.drawLine(QPointF(kMargin, foot.top() - kBandGap / 2),
                     QPointF(kMargin + width, foot.top() - kBandGap / 2));
}

}  // namespace

int WriteDocumentPdf(const Document& document, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setResolution(kTwipsPerInch);
    pdf.setCreator(QStringLiteral("tamsu"));
    pdf.setTitle(ToQString(document.title));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(
        QPageSize(document.pageSize == PageSize::Letter ? QPageSize::Letter : QPageSize::A4));
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const double band = BandHeight(pdf) + kBandGap;
    const QRectF content = page.adjusted(kMargin, kMargin + band, -kMargin, -kMargin - band);

    Paginator paginator(pdf, content);
    for (const Block& block : document.blocks) std::visit(paginator, block);

    QPainter painter;
    if (!painter.begin(&pdf)) return 0;
    const int count = static_cast<int>(paginator.pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0 && !pdf.newPage()) return 0;
        PaintBands(painter, page, document, p + 1, count);
        for (const PaintStep& step : paginator.pages[p].steps) step(painter);
    }
    return painter.end() ? count : 0;
}

numtext::Status SaveDocumentPdf(const Document& document, const std::string& path,
                                const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        if (numtext::NameTheSameFile(input, path)) {
            return numtext::Failure{"The PDF file \"" + path +
                                    "\" was not written: it is an input of this report; choose "
                                    "another name."};
        }
    }
    // Made in memory, then written whole, so that a failed write leaves an earlier file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (WriteDocumentPdf(document, buffer) == 0) {
        return numtext::Failure{"The PDF file \"" + path +
                                "\" was not written: it could not be "
                                "drawn."};
    }
    return numtext::WriteWholeFile(
        path, "PDF file",
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace picture
