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
#include "picture/document.h"
#include "picture/picture_file.h"
#include "picture/surface.h"

namespace cli {

struct PictureRequest {
    std::string option;  // the option that named the file, for messages
    std::string path;
    std::optional<picture::FileFormat> format;  // by the extension when not set
    double scale = 1;
};

// How much larger --scale may make a PNG.
enum class ScaleLimit {
    OneToEight,
    AboveZeroToTwenty,  // sig2 and sig3, as their windows' pictures have always allowed
};

// Reads the options that name a command's pictures, and --scale, the one way every command
// that draws reads them. Like OptionValues it keeps the first refusal: its message is printed
// at once, its exit status is kept, and every later read gives nothing and refuses nothing.
class PictureOptions {
public:
    PictureOptions(const CommandSpec& spec, const Arguments& arguments)
        : spec_(spec), arguments_(arguments) {}

    // --OPTION FILE, a PNG, SVG or PDF by the name's extension; none when not given. Another
    // extension is refused: "tamsu-cli: --OPTION "NAME": use .png, .svg or .pdf", exit status 2.
    std::optional<PictureRequest> Read(std::string_view option);
    // --picture FILE as Read() takes it, or the older `pngOption` FILE that writes a PNG whatever
    // the name. Both at once are refused: "tamsu-cli: give --picture or --PNG, not both", 2.
    std::optional<PictureRequest> ReadWithPng(std::string_view pngOption);
    // Refuses the command line as Refuse() and RefuseWithout() do (exit status 2).
    void Refuse(std::string_view why);
    void RefuseWithout(std::initializer_list<const char*> options, bool present,
                       std::string_view needs);
    // Reads --scale into every picture asked for. When none of `pictures` is asked for, a --scale
    // given is refused: "option '--scale' needs NEEDS", exit status 2. A scale that is not a
    // number or lies outside `limit` is refused with one line, exit status 1.
    void ReadScale(std::string_view needs, ScaleLimit limit,
                   std::initializer_list<std::optional<PictureRequest>*> pictures);

    bool failed() const { return exitCode_ != 0; }
    int exitCode() const { return exitCode_; }

private:
    const CommandSpec& spec_;
    const Arguments& arguments_;
    int exitCode_ = 0;
};

// Writes the drawing as asked, at 96 dpi, never over one of `inputs`. The fonts need a GUI
// application; without a display it runs on the offscreen platform. Returns the exit status:
// 0, or 1 with a message naming the file, and then no file is left behind.
int WritePicture(const PictureRequest& request, const picture::Drawing& drawing,
                 const std::vector<std::string>& inputs = {});

// Writes the document as a PDF file whole, never over one of `inputs`, as WritePicture writes a
// picture; messages begin with `option`. With `toStream` the PDF is standard output's only
// text instead. Returns the exit status: 0, or 1 with the message.
int WriteDocument(std::string_view option, const picture::Document& document,
                  const std::string& path, const std::vector<std::string>& inputs,
                  bool toStream = false);

}  // namespace cli
