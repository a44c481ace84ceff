// Labels beside points: the first free side is kept, in the order right, above, left, below
// from the side asked for first; corners and further places only when every side is taken.

#include "picture/label_placement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using picture::Across;
using picture::Down;
using picture::LabelPlacer;
using picture::Side;

// A plot area of 10000 twips square; the point at its middle; labels 100 twips away.
constexpr picture::TextBox kBounds{0, 0, 10000, 10000};
constexpr picture::Point kAt{5000, 5000};
constexpr float kGap = 100;

struct Case {
    const char* what;
    std::function<void(LabelPlacer&)> setUp;
    picture::TextBox bounds;
    Side first;
    Across across;  // how the kept place anchors the text, and where
    Down down;
    float x, y;
};

class LabelPlacement : public testing::TestWithParam<Case> {};

TEST_P(LabelPlacement, KeepsTheFirstFreePlace) {
    const Case& c = GetParam();
    LabelPlacer placer(c.bounds);
    c.setUp(placer);
    const picture::PlacedLabel label = placer.Place(kAt, "σ1 = 12.00", kGap, c.first);
    EXPECT_EQ(label.anchor.across, c.across);
    EXPECT_EQ(label.anchor.down, c.down);
    EXPECT_FLOAT_EQ(label.x, c.x);
    EXPECT_FLOAT_EQ(label.y, c.y);
    EXPECT_TRUE(label.box.Within(c.bounds));
}

// 0.7071 × 100 = 70.71: a corner lies one gap away along the diagonal.
INSTANTIATE_TEST_SUITE_P(
    Sides, LabelPlacement,
    testing::Values(Case{"nothing in the way", [](LabelPlacer&) {}, kBounds, Side::Right,
                         Across::Left, Down::Middle, 5100, 5000},
                    Case{"the side asked for first", [](LabelPlacer&) {}, kBounds, Side::Below,
                         Across::Centre, Down::Top, 5000, 5100},
                    Case{"a line to the right",
                         [](LabelPlacer& p) {
                             p.AvoidLine(kAt, {9000, 5000});
                         },
                         kBounds, Side::Right, Across::Centre, Down::Bottom, 5000, 4900},
                    Case{"a cross through the point: the first corner",
                         [](LabelPlacer& p) {
                             p.AvoidLine({1000, 5000}, {9000, 5000});
                             p.AvoidLine({5000, 1000}, {5000, 9000});
                         },
                         kBounds, Side::Right, Across::Left, Down::Bottom, 5070.71f, 4929.29f},
                    Case{"bounds that end right of and just above the point", [](LabelPlacer&) {},
                         picture::TextBox{0, 4800, 5050, 10000}, Side::Right, Across::Right,
                         Down::Middle, 4900, 5000},
                    // Above is taken too: a line of text is taller than the gap.
                    Case{"a label already there",
                         [](LabelPlacer& p) { p.Place(kAt, "σ2 = 2.00", kGap); }, kBounds,
                         Side::Right, Across::Right, Down::Middle, 4900, 5000},
                    Case{"a ring of points one gap out: two gaps out",
                         [](LabelPlacer& p) {
                             for (const picture::Point& near : {picture::Point{5120, 5000},
                                                                {5000, 4880},
                                                                {4880, 5000},
                                                                {5000, 5120},
                                                                {5085, 4915},
                                                                {4915, 4915},
                                                                {4915, 5085},
                                                                {5085, 5085}}) {
                                 p.AvoidPoint(near, 40);
                             }
                         },
                         kBounds, Side::Right, Across::Left, Down::Middle, 5200, 5000}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
        return name;
    });

TEST(LabelBoxes, AnchorsAndOverlaps) {
    // "pole" is four characters of some 115 twips and a line of 240: anchored at its right
    // middle, the box ends at x and is centred on y.
    const picture::TextBox box =
        picture::TextBoxOf(1000, 1000, "pole", {Across::Right, Down::Middle});
    EXPECT_FLOAT_EQ(box.right, 1000);
    EXPECT_FLOAT_EQ(box.top + box.bottom, 2000);
    EXPECT_GT(box.right - box.left, 4 * 100);
    EXPECT_TRUE(box.Overlaps({990, 990, 1100, 1010}));
    EXPECT_FALSE(box.Overlaps({1000, 0, 2000, 2000}));  // touching edges do not overlap
}

}  // namespace
