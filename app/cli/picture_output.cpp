/*
 * Reads the picture options of drawing commands and writes pictures and PDF documents.
 * PictureOptions keeps one exit code, and each of its methods does nothing once a refusal has set
 * it, so a command can make all its reads and then test failed() once. WritePicture and
 * WriteDocument create a PaintingApplication for the length of the write, so that fonts are
 * available without a display.
 */
#include "app/cli/picture_output.h"

#include <QBuffer>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <optional>

#include "picture/document_pdf.h"

namespace cli {

std::optional<PictureRequest> PictureOptions::Read(std::string_view option) {
    // After an earlier refusal every read gives nothing, so its message stays the only one.
    if (failed() || !arguments_.Has(option)) return std::nullopt;
    PictureRequest request;
    request.option = "--" + std::string(option);
    request.path = arguments_.Value(option);
    if (!picture::FormatOfName(request.path)) {
        exitCode_ = Fail(
            "tamsu-cli: " + request.option + " \"" + request.path + "\": use .png, .svg or .pdf",
            2);
        return std::nullopt;
    }
    return request;
}

std::optional<PictureRequest> PictureOptions::ReadWithPng(std::string_view pngOption) {
    // Without the older option this falls back to --picture, read with the extension rule.
    if (failed() || !arguments_.Has(pngOption)) return Read("picture");
    if (arguments_.Has("picture")) {
        exitCode_ =
            Fail("tamsu-cli: give --picture or --" + std::string(pngOption) + ", not both", 2);
        return std::nullopt;
    }
    PictureRequest request;
    request.option = "--" + std::string(pngOption);
    request.path = arguments_.Value(pngOption);
    // The older option fixes the format to PNG, so the extension of its name is never checked.
    request.format = picture::FileFormat::Png;
    return request;
}

void PictureOptions::Refuse(std::string_view why) {
    if (!failed()) exitCode_ = cli::Refuse(spec_, why);
}

void PictureOptions::RefuseWithout(std::initializer_list<const char*> options, bool present,
                                   std::string_view needs) {
    if (!failed()) exitCode_ = cli::RefuseWithout(spec_, arguments_, options, present, needs);
}

void PictureOptions::ReadScale(std::string_view needs, ScaleLimit limit,
                               std::initializer_list<std::optional<PictureRequest>*> pictures) {
    if (failed()) return;
    const bool asked =
        std::any_of(pictures.begin(), pictures.end(),
                    [](const std::optional<PictureRequest>* p) { return p->has_value(); });
    // With no picture asked for, a --scale given is refused as needing `needs`.
    if (!asked) return RefuseWithout({"scale"}, false, needs);
    OptionValues values(arguments_);
    const double scale = values.Double("scale");
    if (values.failed()) {
        exitCode_ = values.Report();
        return;
    }
    const std::string quoted = "--scale: \"" + arguments_.Value("scale") + "\"";
    // The tests are negated so that a NaN scale, which fails every comparison, is refused too.
    if (limit == ScaleLimit::OneToEight && !(scale >= 1 && scale <= 8)) {
        exitCode_ = Fail(quoted + " must be from 1 to 8");
    } else if (limit == ScaleLimit::AboveZeroToTwenty && !(scale > 0 && scale <= 20)) {
        exitCode_ = Fail(quoted + " must be above 0 and at most 20");
    } else {
        // The scale is set only on the pictures that were asked for.
        for (std::optional<PictureRequest>* picture : pictures) {
            if (*picture) (*picture)->scale = scale;
        }
    }
}

namespace {

// The handler that was installed before ours; every message not dropped is passed to it.
QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns that it has no runtime folder, which a command that only
// writes a file never needs: that warning is dropped, every other message goes on.
void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
    if (qtHandler) {
        qtHandler(type, context, message);
    } else {
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    }
}

// The fonts of a painted file need a QGuiApplication; the CLI's runs off screen.
class PaintingApplication {
public:
    PaintingApplication() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // The static makes the handler be installed once per process, however many
        // PaintingApplications are made.
        static const bool filtered =
            (qtHandler = qInstallMessageHandler(DropRuntimeFolderWarning), true);
        (void)filtered;
        // QGuiApplication keeps references to argc and argv, so they must outlive it; statics do.
        static int argc = 1;
        static char name[] = "tamsu-cli";
        static char* argv[] = {name, nullptr};
        // An application that already exists is used as it is; one made here is destroyed with
        // this object.
        if (!QGuiApplication::instance()) application_.emplace(argc, argv);
    }

private:
    std::optional<QGuiApplication> application_;
};

}  // namespace

int WritePicture(const PictureRequest& request, const picture::Drawing& drawing,
                 const std::vector<std::string>& inputs) {
    const PaintingApplication application;

    picture::SaveOptions options;
    // A twip is 1/1440 inch, so 1/15 pixel per twip gives 1440 / 15 = 96 pixels per inch.
    options.pixelsPerTwip = 1.0 / 15;
    options.scale = request.scale;
    options.inputs = inputs;
    options.format = request.format;
    const numtext::Status saved = picture::SavePicture(drawing, request.path, options);
    if (!saved) return Fail(request.option + ": " + saved.error());
    return 0;
}

int WriteDocument(std::string_view option, const picture::Document& document,
                  const std::string& path, const std::vector<std::string>& inputs, bool toStream) {
    const PaintingApplication application;
    if (toStream) {
        // The whole PDF is drawn into memory first, so a drawing failure puts nothing on standard
        // output.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A zero return from the PDF writer is taken as a failed drawing.
        if (picture::WriteDocumentPdf(document, buffer) == 0) {
            return Fail(std::string(option) + ": the PDF could not be drawn");
        }
        FinishOutput();
        std::cout.write(bytes.constData(), bytes.size()).flush();
        if (!std::cout) return Fail(std::string(option) + ": standard output could not be written");
        return 0;
    }
    const numtext::Status saved = picture::SaveDocumentPdf(document, path, inputs);
    if (!saved) return Fail(std::string(option) + ": " + saved.error());
    return 0;
}

}  // namespace cli
