/*
 * Records each Surface call as one Call appended to `calls` in call order, so a test can paint a
 * Drawing onto it and check what went where. Each override appends its entry through Add, which
 * sets the kind and colour. It then fills in the coordinates through Corners and whatever text,
 * points, stroke or anchor that kind carries. Fields a kind does not use keep their defaults. Of
 * filters the record by kind.
 */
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
        Kind kind = Kind::Line;
        // Text and PlacedText fill only x1 and y1; x2 and y2 stay 0.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle: centre (x1, y1), radius x2
        Rgb colour;
        std::string text;
        std::vector<Point> points;  // of a polyline or polygon
        Stroke stroke = Stroke::Solid;
        // Left and top for every kind except PlacedText, which stores its own anchor.
        Anchor anchor;
    };

    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        Corners(Add(Kind::Line, colour), x1, y1, x2, y2);
    }
    void Box(float x1, float y1, float x2, float y2, Rgb colour) override {
        Corners(Add(Kind::Box, colour), x1, y1, x2, y2);
    }
    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override {
        Corners(Add(Kind::FilledBox, colour), x1, y1, x2, y2);
    }
    void Circle(float centreX, float centreY, float radius, Rgb colour) override {
        // A circle's y2 stays 0.
        Corners(Add(Kind::Circle, colour), centreX, centreY, radius, 0);
    }
    void Text(float x, float y, std::string_view text, Rgb colour) override {
        Call& call = Corners(Add(Kind::Text, colour), x, y, 0, 0);
        call.text = text;
    }
    void Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) override {
        Call& call = Add(Kind::Polyline, colour);
        // The points are copied, so the record outlives the span it was given.
        call.points.assign(points.begin(), points.end());
        call.stroke = stroke;
    }
    void FilledPolygon(std::span<const Point> points, Rgb colour) override {
        Add(Kind::FilledPolygon, colour).points.assign(points.begin(), points.end());
    }
    void PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) override {
        Call& call = Corners(Add(Kind::PlacedText, colour), x, y, 0, 0);
        call.text = text;
        call.anchor = anchor;
    }

    // The calls of one kind, in order.
    std::vector<Call> Of(Kind kind) const {
        // Returns copies in recorded order, or an empty vector when no call is of that kind; later
        // recording does not change them.
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }

    std::vector<Call> calls;

private:
    Call& Add(Kind kind, Rgb colour) {
        // The reference points into `calls` and becomes invalid at the next append, so each
        // override uses it only within its own call.
        Call& call = calls.emplace_back();
        call.kind = kind;
        call.colour = colour;
        return call;
    }
    // Returns the same Call, so it chains onto Add in one expression.
    static Call& Corners(Call& call, float x1, float y1, float x2, float y2) {
        call.x1 = x1;
        call.y1 = y1;
        call.x2 = x2;
        call.y2 = y2;
        return call;
    }
};

}  // namespace picture
