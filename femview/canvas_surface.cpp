/*
 * Holds drawing calls back in batches and hands them to the Canvas. One kind is flushed whenever
 * the other kind, text or a new line colour arrives, so the picture keeps the order of the calls.
 */
#include "femview/canvas_surface.h"

namespace femview {

namespace {
// At most this many boxes or lines wait before a batch is drawn.
constexpr std::size_t kBatch = 1 << 14;
}  // namespace

void CanvasSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour) {
    // Lines held back are drawn first so this box lands over them.
    FinishLines();
    if (boxes_.size() >= kBatch) FinishBoxes();
    boxes_.push_back({x1, y1, x2, y2, qRgb(colour.red, colour.green, colour.blue)});
}

void CanvasSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    FinishBoxes();
    // Canvas::Lines takes one colour per batch, so a new colour first draws the lines already
    // held.
    if (!lines_.empty() && (colour != lineColour_ || lines_.size() >= kBatch)) FinishLines();
    lineColour_ = colour;
    lines_.emplace_back(x1, y1, x2, y2);
}

void CanvasSurface::PrintLine(float x, float y, std::string_view text) {
    // Everything held back is drawn first so the text lies on top.
    Finish();
    canvas_.SetCurrentPosition(x, y);
    canvas_.Print(text, numtext::Separator::LineEnd);
}

void CanvasSurface::Finish() {
    FinishBoxes();
    FinishLines();
}

void CanvasSurface::FinishBoxes() {
    if (boxes_.empty()) return;
    canvas_.FilledBoxes(boxes_);
    boxes_.clear();
}

void CanvasSurface::FinishLines() {
    if (lines_.empty()) return;
    canvas_.Lines(lines_, QColor(lineColour_.red, lineColour_.green, lineColour_.blue));
    lines_.clear();
}

}  // namespace femview
