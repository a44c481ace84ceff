/*
 * Writes a drawing to a file by choosing a format, rendering the picture into a byte buffer in
 * memory, and passing the bytes whole to a file writer. The format comes from the options or else
 * from the name's extension. A PNG is painted through the image canvas. An SVG or PDF is painted
 * through PaintPage onto a device of 1440 units an inch, so one device unit is one twip and the
 * PainterSurface runs at 1.0 device unit a twip. Inputs are checked first, so a name that matches
 * one of them fails before anything is drawn.
 */
#include "picture/picture_file.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "numtext/same_file.h"
#include "numtext/whole_file.h"
#include "picture/canvas.h"
#include "picture/image_surface.h"
#include "picture/painter_surface.h"

namespace picture {

namespace {

// Vector pages count in twips: 1440 device units an inch.
constexpr int kTwipsPerInch = 1440;

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char keeps bytes above 127 out of std::tolower's undefined range of
    // negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

numtext::Failure NotWritten(const std::string& path, const std::string& why) {
    return {"The picture \"" + path + "\" was not written: " + why};
}

// Paints the ground and the layers onto a page of the picture's size in twips.
bool PaintPage(const Drawing& drawing, QPaintDevice& device) {
    QPainter painter;
    // A device that cannot be started gives false, which SavePicture reports as a picture that
    // could not be drawn.
    if (!painter.begin(&device)) return false;
    // The ground fills the whole page in device units, that is twips, before the user scale
    // applies; the layers are painted over it.
    painter.fillRect(QRectF(0, 0, drawing.widthTwips, drawing.heightTwips),
                     ToQColor(drawing.background));
    // The default QFont is the application's font, which is why saving needs a QGuiApplication.
    PainterSurface surface(painter, drawing.scale, 1.0, QFont());
    drawing.Paint(surface);
    // The result of end() decides success, so a failure while finishing the page also counts.
    return painter.end();
}

bool WriteSvg(const Drawing& drawing, QIODevice& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // At 1440 device units an inch, the twip sizes set below are both the page's size and the
    // coordinates that the painting uses.
    svg.setResolution(kTwipsPerInch);
    svg.setSize(QSize(drawing.widthTwips, drawing.heightTwips));
    svg.setViewBox(QRect(0, 0, drawing.widthTwips, drawing.heightTwips));
    svg.setTitle(QStringLiteral("tamsu picture"));
    return PaintPage(drawing, svg);
}

bool WritePdf(const Drawing& drawing, QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kTwipsPerInch);
    pdf.setCreator(QStringLiteral("tamsu"));
    // With no margins, device (0, 0) is the corner of the page and the drawing covers all of it.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // In millimetres, which a page size keeps as given (points it rounds to whole ones).
    constexpr double kMillimetresPerTwip = 25.4 / kTwipsPerInch;
    // Example: a picture 1440 twips wide becomes 25.4 mm wide, that is exactly one inch.
    pdf.setPageSize(QPageSize(
        QSizeF(drawing.widthTwips * kMillimetresPerTwip, drawing.heightTwips * kMillimetresPerTwip),
        QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    return PaintPage(drawing, pdf);
}

}  // namespace

std::optional<FileFormat> FormatOfName(std::string_view path) {
    // Finds the last dot or slash. A slash after every dot means the dot belongs to a folder, so
    // "out.d/chart" gives none, while "chart.PNG" gives ".png" once lowercased.
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') return std::nullopt;
    const std::string extension = Lowercase(path.substr(dot));
    if (extension == ".png") return FileFormat::Png;
    if (extension == ".svg") return FileFormat::Svg;
    if (extension == ".pdf") return FileFormat::Pdf;
    return std::nullopt;
}

QImage RenderImage(const Drawing& drawing, double pixelsPerTwip, double scale) {
    // A larger PNG is the same picture at a higher pixel ratio: its lines and text grow with it.
    Canvas canvas = CanvasFor(drawing, pixelsPerTwip, scale);
    {
        // The surface lives only in this block and ends before the canvas's image is read.
        ImageSurface surface(canvas);
        drawing.Paint(surface);
    }
    QImage image = canvas.image();
    // The image is handed back at a pixel ratio of 1, so its pixels count as logical pixels.
    image.setDevicePixelRatio(1.0);
    return image;
}

numtext::Status SavePicture(const Drawing& drawing, const std::string& path,
                            const SaveOptions& options) {
    for (const std::string& input : options.inputs) {
        if (numtext::NameTheSameFile(input, path)) {
            return NotWritten(path, "it is an input of this tool; choose another name.");
        }
    }
    // A format set in the options overrides the name: "plot.txt" with format Svg is written as an
    // SVG.
    const std::optional<FileFormat> format = options.format ? options.format : FormatOfName(path);
    if (!format) return NotWritten(path, "give it the extension .png, .svg or .pdf.");
    // Made in memory, then written whole, so that a failed write leaves an earlier file.
    QByteArray bytes;
    // The buffer writes into `bytes`, so every format ends as one array that is handed over whole.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    switch (*format) {
        case FileFormat::Png:
            made = RenderImage(drawing, options.pixelsPerTwip, options.scale).save(&buffer, "PNG");
            break;
        case FileFormat::Svg:
            made = WriteSvg(drawing, buffer);
            break;
        case FileFormat::Pdf:
            made = WritePdf(drawing, buffer);
            break;
    }
    if (!made) return NotWritten(path, "it could not be drawn.");
    // A failure to write is returned as it is, with the writer's own message.
    const numtext::Status written = numtext::WriteWholeFile(
        path, "picture",
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) return written;
    return {};
}

}  // namespace picture
