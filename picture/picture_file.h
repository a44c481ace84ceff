#pragma once
// Drawings made into images and written to PNG, SVG or PDF files.

#include <QImage>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"
#include "picture/surface.h"

namespace picture {

enum class FileFormat { Png, Svg, Pdf };

// The format that the name's extension asks for (.png, .svg or .pdf, in any case), or none.
std::optional<FileFormat> FormatOfName(std::string_view path);

// The drawing as an image of `scale` × its size at `pixelsPerTwip` (lines stay one pixel
// wide, text grows with the picture). At scale 1 it is the image a window shows at one image
// pixel a logical pixel.
QImage RenderImage(const Drawing& drawing, double pixelsPerTwip, double scale = 1.0);

struct SaveOptions {
    double pixelsPerTwip = 1.0 / 15;   // of a PNG at scale 1: a 96-dpi screen
    double scale = 1.0;                // a PNG's pixel size is multiplied by this
    std::vector<std::string> inputs;   // files that the picture must never replace
    std::optional<FileFormat> format;  // by the name's extension when not set
};

// Writes the drawing in the format asked for or else the one of the name's extension: a PNG image,
// or an SVG or PDF page of the picture's size in twips, with lines as lines and text as text. The
// file is written aside and put in place whole, so that a failure leaves an earlier file of that
// name as it was. Fails, naming the file, for another extension, a name of one of the inputs, or a
// file that cannot be written. Needs a QGuiApplication, for the fonts.
numtext::Status SavePicture(const Drawing& drawing, const std::string& path,
                            const SaveOptions& options = {});

}  // namespace picture
