// Documents written as PDF: read back by poppler's tools, as a reader's viewer reads them.
// Pages of the size asked for with embedded fonts, text as text, tables that run over pages
// with their header repeated, cells that wrap inside their column, pictures as vectors.

#include "picture/document_pdf.h"

#include <QTemporaryDir>
#include <QtTest>
#include <set>
#include <string>

#include "tests/support/pdf_tools.h"

using testing_support::PdfPageTexts;
using testing_support::PdfWords;

namespace {

// A table of `count` rows under the header "Row, Value, Unit": row k holds k and k × 1.5.
picture::Table NumberedTable(int count) {
    picture::Table table;
    table.rows.push_back({"Row", "Value", "Unit"});
    for (int k = 1; k <= count; ++k) {
        table.rows.push_back(
            {"r" + std::to_string(k), std::to_string(k * 3 / 2) + (k % 2 ? ".5" : ".0"), "MPa"});
    }
    return table;
}

// The number of times `word` stands alone in `text`, between blanks or line ends.
int WordCount(const std::string& text, const std::string& word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool after =
            end == text.size() || std::isspace(static_cast<unsigned char>(text[end]));
        if (before && after) ++count;
    }
    return count;
}

}  // namespace

class DocumentPdfTest : public QObject {
    Q_OBJECT
private slots:
    void pagesHaveTheSizeAskedForAndEmbeddedFonts_data();
    void pagesHaveTheSizeAskedForAndEmbeddedFonts();
    void longTableGoesOnWithItsHeaderRepeated();
    void cellTextOfAnyScriptWrapsInsideItsColumn();
    void picturesAreVectorsWithTextAsText();
    void refusedNamesWriteNothing();

private:
    std::string Write(const picture::Document& document, const QString& name) {
        const std::string path = folder_.filePath(name).toStdString();
        const numtext::Status saved = picture::SaveDocumentPdf(document, path, {});
        if (!saved) qWarning("%s", saved.error().c_str());
        return path;
    }
    QTemporaryDir folder_;
};

void DocumentPdfTest::pagesHaveTheSizeAskedForAndEmbeddedFonts_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("pdfinfo");
    // ISO 216: A4 is 210 × 297 mm = 595.3 × 841.9 pt, in whole points 595 × 842 as PDF files
    // commonly give it; US letter is 8.5 × 11 in = 612 × 792 pt. pdfinfo names both.
    QTest::newRow("A4") << int(picture::PageSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("letter") << int(picture::PageSize::Letter) << "612 x 792 pts (letter)";
}

void DocumentPdfTest::pagesHaveTheSizeAskedForAndEmbeddedFonts() {
    QFETCH(int, size);
    QFETCH(QString, pdfinfo);
    picture::Document document;
    document.title = "Campaign 7";
    document.footer = "2026-12-13";
    document.pageSize = static_cast<picture::PageSize>(size);
    document.blocks.push_back(picture::Paragraph{"Summary", picture::TextRole::Heading});
    document.blocks.push_back(picture::Paragraph{"Rock type 花崗岩 and 99.03 MPa"});
    const std::string path = Write(document, QStringLiteral("size.pdf"));

    const std::string info = testing_support::PdfInfo(path);
    QVERIFY2(testing_support::PdfInfoField(info, "Page size") == pdfinfo.toStdString(),
             info.c_str());
    QCOMPARE(testing_support::PdfInfoField(info, "Pages"), std::string("1"));
    QCOMPARE(testing_support::PdfInfoField(info, "Title"), std::string("Campaign 7"));
    // pdffonts: two heading lines, then one line per font whose "emb" column says yes.
    const QStringList fonts =
        QString::fromStdString(testing_support::PdfFonts(path)).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join('\n')));
    const int embedded = fonts.first().indexOf(QStringLiteral("emb"));
    for (const QString& font : fonts.mid(2)) {
        QVERIFY2(font.mid(embedded, 3) == QStringLiteral("yes"), qPrintable(font));
    }
    const std::vector<std::string> pages = PdfPageTexts(path);
    QCOMPARE(pages.size(), 1u);
    QVERIFY2(pages[0].find("Rock type 花崗岩 and 99.03 MPa") != std::string::npos,
             pages[0].c_str());
    QVERIFY(pages[0].find("Campaign 7") != std::string::npos);
    QVERIFY(pages[0].find("page 1 of 1") != std::string::npos);
}

void DocumentPdfTest::longTableGoesOnWithItsHeaderRepeated() {
    picture::Document document;
    document.title = "Long";
    document.footer = "2026-12-13";
    document.blocks.push_back(picture::Paragraph{"Before the table"});
    document.blocks.push_back(NumberedTable(150));
    document.blocks.push_back(picture::Paragraph{"After the table"});
    const std::vector<std::string> pages = PdfPageTexts(Write(document, "long.pdf"));

    QVERIFY2(pages.size() >= 3, std::to_string(pages.size()).c_str());
    const std::string count = std::to_string(pages.size());
    std::string all;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Every page has its header and "page N of M" with the footer, and the table's header
        // row, which stands above the rows of that page.
        const std::string& text = pages[p];
        QVERIFY2(text.find("Long") != std::string::npos, text.c_str());
        QVERIFY2(text.find("page " + std::to_string(p + 1) + " of " + count) != std::string::npos,
                 text.c_str());
        QVERIFY2(text.find("2026-12-13") != std::string::npos, text.c_str());
        const std::size_t header = text.find("Row");
        QVERIFY2(header != std::string::npos, text.c_str());
        QVERIFY2(text.find("Value", header) < text.find("Unit", header), text.c_str());
        const std::size_t firstRow = text.find(" r");
        QVERIFY2(firstRow == std::string::npos || header < firstRow, text.c_str());
        all += text;
    }
    // Each row once, whole, in order: none lost at a page break and none written twice.
    std::size_t previous = 0;
    for (int k = 1; k <= 150; ++k) {
        const std::string row = "r" + std::to_string(k);
        QVERIFY2(WordCount(all, row) == 1, row.c_str());
        const std::size_t at = all.find(row + " ");
        QVERIFY2(at > previous || k == 1, row.c_str());
        previous = at;
    }
    QVERIFY(pages.front().find("Before the table") != std::string::npos);
    QVERIFY(pages.back().find("After the table") != std::string::npos);
}

void DocumentPdfTest::cellTextOfAnyScriptWrapsInsideItsColumn() {
    // A rock name many times wider than its column, in Japanese (no blanks to break at), and a
    // long Latin word, between two narrow columns.
    const std::string japanese = "細粒黒雲母花崗岩で風化が進み節理が多い試料、" +
                                 std::string("赤褐色の長石を含む") +
                                 "細粒黒雲母花崗岩で風化が進み節理が多い試料";
    picture::Table table;
    table.rows = {{"Left", "Middle", "Right"},
                  {"L1", japanese, "R1"},
                  {"L2",
                   "Pneumonoultramicroscopicsilicovolcanoconiosis granodiorite porphyry with "
                   "plagioclase phenocrysts in a fine-grained matrix, weathered",
                   "R2"}};
    // Other columns that want room too, so that the long cells must wrap hard.
    for (int k = 0; k < 6; ++k) {
        table.rows[0].push_back("Extra" + std::to_string(k));
        table.rows[1].push_back("fine grained with quartz veins");
    }
    picture::Document document;
    document.title = "Wrap";
    document.blocks.push_back(table);
    const std::string path = Write(document, "wrap.pdf");

    const auto words = PdfWords(path);
    const auto find = [&](const std::string& text) {
        for (const auto& word : words) {
            if (word.text == text) return word;
        }
        return testing_support::PdfWord{};
    };
    const double middleLeft = find("Middle").xMin;
    const double rightLeft = find("Right").xMin;
    QVERIFY(middleLeft > find("Left").xMax);
    QVERIFY(rightLeft > middleLeft);
    // Every word that starts in the middle column of a row ends in it too, on several lines.
    std::string middleText;
    std::set<double> lines;
    for (const auto& word : words) {
        if (word.yMin <= find("Middle").yMax || word.yMin >= find("page").yMin ||
            word.xMin < middleLeft - 1 || word.xMin >= rightLeft - 1) {
            continue;
        }
        QVERIFY2(word.xMax <= rightLeft, word.text.c_str());
        middleText += word.text;
        lines.insert(word.yMin);
    }
    QVERIFY2(lines.size() >= 4, std::to_string(lines.size()).c_str());
    // Nothing is lost to the wrapping.
    QVERIFY2(middleText.find(japanese.substr(0, 15)) != std::string::npos, middleText.c_str());
    for (const char* piece : {"赤褐色の長石を含む", "Pneumonoultramicroscopic", "weathered"}) {
        QString joined = QString::fromStdString(middleText);
        QVERIFY2(joined.contains(QString::fromUtf8(piece).left(4)), piece);
    }
    QVERIFY(find("R1").xMin >= rightLeft - 1);
    QVERIFY(find("R2").xMin >= rightLeft - 1);
}

void DocumentPdfTest::picturesAreVectorsWithTextAsText() {
    picture::Drawing drawing;
    drawing.widthTwips = 7200;
    drawing.heightTwips = 3600;
    drawing.layers.push_back([](picture::Surface& surface) {
        const picture::Point line[] = {{300, 3000}, {3600, 600}, {6900, 3000}};
        surface.Polyline(line, {200, 0, 0});
        surface.PlacedText(3600, 3300, "Axial strain (%)", picture::kBlack,
                           {picture::Across::Centre, picture::Down::Bottom});
    });
    picture::Document document;
    document.title = "Pictures";
    document.blocks.push_back(picture::Paragraph{"Above"});
    for (int k = 0; k < 5; ++k) document.blocks.push_back(picture::Figure{drawing, 1.0});
    const std::string path = Write(document, "figures.pdf");

    const std::vector<std::string> pages = PdfPageTexts(path);
    // Five pictures of 2.5 in do not fit on one A4 page (11.7 in, less its margins).
    QCOMPARE(pages.size(), 2u);
    QCOMPARE(WordCount(pages[0] + pages[1], "strain"), 5);
    // pdfimages -list: its two heading lines and no image.
    const QStringList images =
        QString::fromStdString(testing_support::PdfImages(path)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);
}

void DocumentPdfTest::refusedNamesWriteNothing() {
    const QString input = folder_.filePath("campaign.csv");
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("specimen,test,file\n");
    }
    picture::Document document;
    document.blocks.push_back(picture::Paragraph{"text"});
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {folder_.filePath("./campaign.csv"), "it is an input of this report"},
        {folder_.filePath("no/such/folder/report.pdf"), "was not written"},
    };
    for (const auto& c : cases) {
        const numtext::Status saved =
            picture::SaveDocumentPdf(document, c.path.toStdString(), {input.toStdString()});
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().find(c.message) != std::string::npos, saved.error().c_str());
        QVERIFY2(saved.error().find(c.path.toStdString()) != std::string::npos, "names the file");
    }
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("specimen,test,file\n"));
}

QTEST_MAIN(DocumentPdfTest)
#include "document_pdf_test.moc"
