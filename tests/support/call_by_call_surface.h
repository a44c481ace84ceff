#pragma once
// Paints through a Canvas one call at a time, as the picture's operations are defined, so that
// a test can hold the batched image surface against it.

#include <QtGlobal>

#include "picture/canvas.h"
#include "picture/image_surface.h"
#include "picture/surface.h"

namespace testing_support {

struct CallByCallSurface : picture::Surface {
    explicit CallByCallSurface(picture::Canvas& canvas) : canvas(canvas) {}
    void Line(float x1, float y1, float x2, float y2, picture::Rgb c) override {
        canvas.Line(x1, y1, x2, y2, picture::ToQColor(c));
    }
    void Box(float x1, float y1, float x2, float y2, picture::Rgb c) override {
        canvas.Box(x1, y1, x2, y2, picture::ToQColor(c));
    }
    void FilledBox(float x1, float y1, float x2, float y2, picture::Rgb c) override {
        canvas.FilledBox(x1, y1, x2, y2, picture::ToQColor(c));
    }
    void Circle(float x, float y, float radius, picture::Rgb c) override {
        canvas.foreground = picture::ToQColor(c);
        canvas.Circle(x, y, radius);
    }
    void Text(float x, float y, std::string_view text, picture::Rgb c) override {
        canvas.foreground = picture::ToQColor(c);
        canvas.SetCurrentPosition(x, y);
        canvas.Print(text, numtext::Separator::LineEnd);
    }
    // The chart operations have no call-by-call form; the pictures compared here have none.
    void Polyline(std::span<const picture::Point>, picture::Rgb, picture::Stroke) override {
        qFatal("CallByCallSurface has no chart operations");
    }
    void FilledPolygon(std::span<const picture::Point>, picture::Rgb) override {
        qFatal("CallByCallSurface has no chart operations");
    }
    void PlacedText(float, float, std::string_view, picture::Rgb, picture::Anchor) override {
        qFatal("CallByCallSurface has no chart operations");
    }
    picture::Canvas& canvas;
};

}  // namespace testing_support
