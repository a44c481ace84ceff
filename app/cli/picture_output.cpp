#include "app/cli/picture_output.h"

#include <QGuiApplication>
#include <algorithm>
#include <iostream>

namespace cli {

std::optional<PictureRequest> ReadPictureRequest(const Arguments& arguments,
                                                 std::string_view pngOption, int& exitCode) {
    exitCode = 0;
    const bool picture = arguments.Has("picture");
    const bool png = arguments.Has(pngOption);
    if (!picture && !png) return std::nullopt;
    if (picture && png) {
        std::cerr << "tamsu-cli: give --picture or --" << pngOption << ", not both\n";
        exitCode = 2;
        return std::nullopt;
    }
    PictureRequest request;
    if (png) {
        request.option = "--" + std::string(pngOption);
        request.path = arguments.Value(pngOption);
        request.format = picture::FileFormat::Png;
        return request;
    }
    return ReadPictureOption(arguments, "picture", exitCode);
}

std::optional<PictureRequest> ReadPictureOption(const Arguments& arguments, std::string_view option,
                                                int& exitCode) {
    exitCode = 0;
    if (!arguments.Has(option)) return std::nullopt;
    PictureRequest request;
    request.option = "--" + std::string(option);
    request.path = arguments.Value(option);
    if (!picture::FormatOfName(request.path)) {
        std::cerr << "tamsu-cli: " << request.option << " \"" << request.path
                  << "\": use .png, .svg or .pdf\n";
        exitCode = 2;
        return std::nullopt;
    }
    return request;
}

int ReadPictureScale(const CommandSpec& spec, const Arguments& arguments, std::string_view needs,
                     ScaleLimit limit,
                     std::initializer_list<std::optional<PictureRequest>*> pictures) {
    const bool asked =
        std::any_of(pictures.begin(), pictures.end(),
                    [](const std::optional<PictureRequest>* p) { return p->has_value(); });
    if (!asked) return RefuseWithout(spec, arguments, {"scale"}, false, needs);
    OptionValues values(arguments);
    const double scale = values.Double("scale");
    if (values.failed()) return values.Report();
    const std::string quoted = "--scale: \"" + arguments.Value("scale") + "\"";
    if (limit == ScaleLimit::OneToEight && !(scale >= 1 && scale <= 8)) {
        return Fail(quoted + " must be from 1 to 8");
    }
    if (limit == ScaleLimit::AboveZeroToTwenty && !(scale > 0 && scale <= 20)) {
        return Fail(quoted + " must be above 0 and at most 20");
    }
    for (std::optional<PictureRequest>* picture : pictures) {
        if (*picture) (*picture)->scale = scale;
    }
    return 0;
}

int WritePicture(const PictureRequest& request, const picture::Drawing& drawing,
                 const std::vector<std::string>& inputs) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tamsu-cli";
    static char* argv[] = {name, nullptr};
    std::optional<QGuiApplication> application;
    if (!QGuiApplication::instance()) application.emplace(argc, argv);

    picture::SaveOptions options;
    options.pixelsPerTwip = 1.0 / 15;
    options.scale = request.scale;
    options.inputs = inputs;
    options.format = request.format;
    const numtext::Status saved = picture::SavePicture(drawing, request.path, options);
    if (!saved) return Fail(request.option + ": " + saved.error());
    return 0;
}

}  // namespace cli
