#pragma once
// What poppler's tools (poppler-utils, installed by scripts/setup) read from a PDF file: its
// text page by page, its page size, fonts and images, and where each word stands. They read
// the file as any viewer would, independently of how it was written.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <vector>

namespace testing_support {

inline std::string RunPdfTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(120000);
    return process.readAllStandardOutput().toStdString();
}

// The text of each page, in the physical layout (a table's row on one line).
inline std::vector<std::string> PdfPageTexts(const std::string& path) {
    const std::string text =
        RunPdfTool(QStringLiteral("pdftotext"),
                   {"-layout", "-enc", "UTF-8", QString::fromStdString(path), "-"});
    std::vector<std::string> pages;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         begin = end + 1, end = text.find('\f', begin)) {
        pages.push_back(text.substr(begin, end - begin));
    }
    return pages;
}

// What pdfinfo, pdffonts and pdfimages -list print.
inline std::string PdfInfo(const std::string& path) {
    return RunPdfTool(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
}
inline std::string PdfFonts(const std::string& path) {
    return RunPdfTool(QStringLiteral("pdffonts"), {QString::fromStdString(path)});
}
inline std::string PdfImages(const std::string& path) {
    return RunPdfTool(QStringLiteral("pdfimages"), {"-list", QString::fromStdString(path)});
}

// The value of a line "Name:   value" of pdfinfo, without the blanks around it.
inline std::string PdfInfoField(const std::string& info, const std::string& name) {
    const std::size_t at = info.find(name + ":");
    if (at == std::string::npos) return {};
    const std::size_t begin = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(begin, info.find('\n', begin) - begin);
}

struct PdfWord {
    int page = 0;                                   // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top-left corner
    std::string text;
};

// Every word with its box, in reading order.
inline std::vector<PdfWord> PdfWords(const std::string& path) {
    const QString html = QString::fromStdString(
        RunPdfTool(QStringLiteral("pdftotext"),
                   {"-bbox", "-enc", "UTF-8", QString::fromStdString(path), "-"}));
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" )re"
                       R"re(yMax="([^"]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5)
                             .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                             .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                             .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                             .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                             .toStdString()});
    }
    return words;
}

}  // namespace testing_support
