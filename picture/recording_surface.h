#pragma once
// A surface that keeps every call, so that a test can say where a drawing puts things.

#include <string>
#include <vector>

#include "picture/surface.h"

namespace picture {

class RecordingSurface : public Surface {
public:
    enum class Kind { Line, Box, FilledBox, Circle, Text, Polyline, FilledPolygon, PlacedText };
    struct Call {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle: centre (x1, y1), radius x2
        Rgb colour;
        std::string text;
        std::vector<Point> points;  // of a polyline or polygon
        Stroke stroke = Stroke::Solid;
        Anchor anchor;
    };

    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        calls.push_back({Kind::Line, x1, y1, x2, y2, colour, {}});
    }
    void Box(float x1, float y1, float x2, float y2, Rgb colour) override {
        calls.push_back({Kind::Box, x1, y1, x2, y2, colour, {}});
    }
    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override {
        calls.push_back({Kind::FilledBox, x1, y1, x2, y2, colour, {}});
    }
    void Circle(float centreX, float centreY, float radius, Rgb colour) override {
        calls.push_back({Kind::Circle, centreX, centreY, radius, 0, colour, {}});
    }
    void Text(float x, float y, std::string_view text, Rgb colour) override {
        calls.push_back({Kind::Text, x, y, 0, 0, colour, std::string(text)});
    }
    void Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) override {
        calls.push_back(
            {Kind::Polyline, 0, 0, 0, 0, colour, {}, {points.begin(), points.end()}, stroke});
    }
    void FilledPolygon(std::span<const Point> points, Rgb colour) override {
        calls.push_back(
            {Kind::FilledPolygon, 0, 0, 0, 0, colour, {}, {points.begin(), points.end()}});
    }
    void PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) override {
        calls.push_back(
            {Kind::PlacedText, x, y, 0, 0, colour, std::string(text), {}, Stroke::Solid, anchor});
    }

    // The calls of one kind, in order.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }

    std::vector<Call> calls;
};

}  // namespace picture
