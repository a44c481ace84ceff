#include "stress/stereo_plot.h"

#include <cmath>

#include "numtext/number_format.h"
#include "stress/sig3_constants.h"

namespace stress {

using numtext::Separator;

namespace {

float Single(double value) { return static_cast<float>(value); }

PlotLine Line(double x1, double y1, double x2, double y2) {
    return {Single(x1), Single(y1), Single(x2), Single(y2)};
}

}  // namespace

PlotPoint ProjectAxis(double phai, double theta) {
    const double f = sig3::kPi * phai / 180;
    const double t = sig3::kPi * theta / 180;
    const double rho = kStereoNetRadius * std::tan(t / 2);
    return {-rho * std::cos(f), rho * std::sin(f)};
}

std::vector<PlotStep> StereoPlotSteps(const PrincipalStresses& stresses,
                                      const PlotOptions& options) {
    std::vector<PlotStep> steps;
    if (options.letters == PlotLetters::XY) {
        steps.push_back(PlotText{-10, -280, "y", Separator::LineEnd});
        steps.push_back(PlotText{270, -10, "x", Separator::LineEnd});
    } else {
        steps.push_back(PlotText{-10, -280, "N", Separator::LineEnd});
        steps.push_back(PlotText{-5, 240, "S", Separator::LineEnd});
        steps.push_back(PlotText{270, -10, "E", Separator::LineEnd});
        steps.push_back(PlotText{-270, -10, "W", Separator::LineEnd});
    }
    steps.push_back(PlotCircle{0, 0, static_cast<float>(kStereoNetRadius)});
    steps.push_back(Line(-225, 0, 225, 0));
    steps.push_back(Line(0, -225, 0, 225));

    const PrincipalStress* const principal[3] = {&stresses.s1, &stresses.s2, &stresses.s3};
    PlotPoint points[3];
    for (int k = 0; k < 3; ++k) points[k] = ProjectAxis(principal[k]->phai, principal[k]->theta);

    const PlotPoint p1 = points[0];
    steps.push_back(PlotCircle{Single(p1.x), Single(p1.y), 16});
    const PlotPoint p2 = points[1];
    steps.push_back(Line(p2.x - 17, p2.y + 10, p2.x + 17, p2.y + 10));
    steps.push_back(Line(p2.x + 17, p2.y + 10, p2.x, p2.y - 20));
    steps.push_back(Line(p2.x, p2.y - 20, p2.x - 17, p2.y + 10));
    const PlotPoint p3 = points[2];
    steps.push_back(
        PlotBox{Single(p3.x - 15), Single(p3.y - 15), Single(p3.x + 15), Single(p3.y + 15)});

    if (options.captions == PlotCaptions::None) return steps;
    static const char* const kNames[3] = {"S1", "S2", "S3"};
    for (int k = 0; k < 3; ++k) {
        const PlotPoint p = points[k];
        steps.push_back(PlotText{Single(p.x - 20), Single(p.y + 20), kNames[k], Separator::Zone});
        if (options.captions == PlotCaptions::NamesOnly) continue;
        steps.push_back(PlotText{Single(p.x + 60), Single(p.y + 20),
                                 numtext::FormatNumber(principal[k]->value, "###0.00"),
                                 Separator::LineEnd});
    }
    return steps;
}

picture::Drawing StereoPicture() {
    picture::Drawing drawing;
    drawing.widthTwips = kStereoPictureTwips;
    drawing.heightTwips = kStereoPictureTwips;
    drawing.scale = {kStereoScaleLeft, kStereoScaleTop, kStereoTwipsPerUnit, kStereoTwipsPerUnit};
    drawing.background = picture::kWhite;
    return drawing;
}

namespace {

struct StepPainter {
    picture::Surface& surface;

    void operator()(const PlotText& text) const {
        surface.Text(text.x, text.y, text.text, picture::kBlack);
    }
    void operator()(const PlotLine& line) const {
        surface.Line(line.x1, line.y1, line.x2, line.y2, picture::kBlack);
    }
    void operator()(const PlotCircle& circle) const {
        surface.Circle(circle.x, circle.y, circle.radius, picture::kBlack);
    }
    void operator()(const PlotBox& box) const {
        surface.Box(box.x1, box.y1, box.x2, box.y2, picture::kBlack);
    }
};

}  // namespace

picture::Layer StereoPlotLayer(const PrincipalStresses& stresses, const PlotOptions& options) {
    return [steps = StereoPlotSteps(stresses, options)](picture::Surface& surface) {
        const StepPainter painter{surface};
        for (const PlotStep& step : steps) std::visit(painter, step);
    };
}

}  // namespace stress
