#pragma once
// The result plot drawn into a toolkit Canvas. Boxes and lines are handed over in batches,
// boxes written straight into the image's pixels and lines drawn through one painter, so that
// a million cells need no painter each; the picture is the one that the Canvas's FilledBox,
// Line and Print would draw call by call.

#include <QLineF>
#include <vector>

#include "app/toolkit/canvas.h"
#include "femview/plot_surface.h"

namespace femview {

class CanvasSurface : public PlotSurface {
public:
    explicit CanvasSurface(toolkit::Canvas& canvas) : canvas_(canvas) {}
    ~CanvasSurface() override { Finish(); }
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void PrintLine(float x, float y, std::string_view text) override;

    // Draws what is still held back; the image is complete afterwards.
    void Finish();

private:
    void FinishBoxes();
    void FinishLines();

    toolkit::Canvas& canvas_;
    // Drawing held back, in order: boxes, or lines all in lineColour_, never both at once.
    std::vector<toolkit::Canvas::BoxFill> boxes_;
    std::vector<QLineF> lines_;
    Rgb lineColour_;
};

}  // namespace femview
