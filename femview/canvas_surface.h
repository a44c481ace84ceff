#pragma once
// The result plot drawn into a toolkit Canvas. Boxes are written straight into the image's
// pixels and lines are drawn in batches through one painter, so that a million cells need no
// painter each; the picture is the one that the Canvas's FilledBox, Line and Print would draw
// call by call.

#include <QColor>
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

    // Draws the lines still held back; the image is complete afterwards.
    void Finish();

private:
    toolkit::Canvas& canvas_;
    std::vector<QLineF> lines_;  // lines not drawn yet, all in lineColour_
    QColor lineColour_;
};

}  // namespace femview
