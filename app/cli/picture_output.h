#pragma once
// The picture of a subcommand that draws: --picture FILE writes a PNG, SVG or PDF by the
// file's extension; an older option name (sig3 --plot, fav --png) writes a PNG whatever the
// name; --scale multiplies a PNG's pixel size.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.h"
#include "picture/picture_file.h"
#include "picture/surface.h"

namespace cli {

struct PictureRequest {
    std::string option;  // the option that named the file, for messages
    std::string path;
    std::optional<picture::FileFormat> format;  // by the extension when not set
    double scale = 1;
};

// The request of --picture or of `pngOption`, or none when neither is given. A name without
// .png, .svg or .pdf after --picture, or both options at once, is refused with the usage's
// exit status 2 in `exitCode`; the scale is left for the command to read.
std::optional<PictureRequest> ReadPictureRequest(const Arguments& arguments,
                                                 std::string_view pngOption, int& exitCode);

// The request of another option that names a picture file (sig2 and sig3 --mohr), by the
// extension as --picture; none when it is not given. A bad name is refused as for --picture.
std::optional<PictureRequest> ReadPictureOption(const Arguments& arguments, std::string_view option,
                                                int& exitCode);

// How much larger --scale may make a PNG.
enum class ScaleLimit {
    OneToEight,
    AboveZeroToTwenty,  // sig2 and sig3, as their windows' pictures have always allowed
};

// Reads --scale into every picture asked for, the one way each subcommand that draws reads
// it. When none of `pictures` is asked for, a --scale given is refused: "tamsu-cli NAME:
// option '--scale' needs NEEDS" and the usage, exit status 2. Otherwise a scale that is not a
// number or lies outside `limit` is refused with one line, exit status 1. Returns 0 when read.
int ReadPictureScale(const CommandSpec& spec, const Arguments& arguments, std::string_view needs,
                     ScaleLimit limit,
                     std::initializer_list<std::optional<PictureRequest>*> pictures);

// Writes the drawing as asked, at 96 dpi, never over one of `inputs`. The fonts need a GUI
// application; without a display it runs on the offscreen platform. Returns the exit status:
// 0, or 1 with a message naming the file, and then no file is left behind.
int WritePicture(const PictureRequest& request, const picture::Drawing& drawing,
                 const std::vector<std::string>& inputs = {});

}  // namespace cli
