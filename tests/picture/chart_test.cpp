// Charts on a surface: round tick steps, axes that hold their data, tick texts, and what the
// drawing functions put where, as a recording surface sees it.

#include "picture/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "picture/recording_surface.h"

namespace {

using picture::ChartAxis;
using picture::RecordingSurface;
using Kind = RecordingSurface::Kind;

TEST(RoundStep, IsOneTwoOrFiveTimesAPowerOfTen) {
    // span ÷ count, then its first digits rounded: below 1.5 to 1, below 3 to 2, below 7 to 5,
    // else up to 10.
    const struct {
        double span;
        int count;
        double step;
    } cases[] = {
        {10, 5, 2},        // 2
        {7, 5, 1},         // 1.4
        {15, 5, 5},        // 3
        {34, 5, 5},        // 6.8
        {0.004, 5, 1e-3},  // 0.0008
        {1.1e6, 5, 2e5},   // 220000
        {3, 0, 5},         // a count below 1 counts as 1
        {7, 6, 1},         // 1.17
        {100, 6, 20},      // 16.7
        {0.3, 6, 0.05},    // 0.05
        {12.77, 6, 2},     // 2.13
        {20, 6, 5},        // 3.33
        {600, 6, 100},     // 100
        {1e-3, 4, 2e-4},   // 0.00025
        {0, 5, 1},         // no span
        {std::numeric_limits<double>::infinity(), 5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(picture::RoundStep(c.span, c.count), c.step) << c.span;
    }
}

TEST(RoundAxis, HoldsTheDataWithRoundTicksAndShortTexts) {
    const struct {
        double low, high;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    } cases[] = {
        // Padded to -0.5 … 10.5; 11 ÷ 5 = 2.2 gives steps of 2.
        {0, 10, {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}},
        // Padded to -0.0147 … 0.0227; 0.0374 ÷ 5 = 0.00748 gives steps of 0.01.
        {-0.013, 0.021, {-0.01, 0, 0.01, 0.02}, {"-0.01", "0", "0.01", "0.02"}},
        // Given the wrong way round; padded to 0.95 … 2.05, steps of 0.2.
        {2, 1, {1.0, 1.2, 1.4, 1.6, 1.8, 2.0}, {"1.0", "1.2", "1.4", "1.6", "1.8", "2.0"}},
        // Beyond a million the texts carry a power of ten: 1.165e6 … 1.935e6, steps of 2e5.
        {1.2e6, 1.9e6, {1.2e6, 1.4e6, 1.6e6, 1.8e6}, {"1.2e+06", "1.4e+06", "1.6e+06", "1.8e+06"}},
        // So do steps below 1e-4: -2.2e-6 … 2.2e-6, steps of 1e-6.
        {-2e-6, 2e-6, {-2e-6, -1e-6, 0, 1e-6, 2e-6}, {"-2e-06", "-1e-06", "0", "1e-06", "2e-06"}},
    };
    for (const auto& c : cases) {
        const ChartAxis axis = picture::RoundAxis(c.low, c.high, "title");
        EXPECT_LT(axis.low, std::min(c.low, c.high));
        EXPECT_GT(axis.high, std::max(c.low, c.high));
        ASSERT_EQ(axis.ticks.size(), c.ticks.size()) << c.low;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            EXPECT_NEAR(axis.ticks[i], c.ticks[i], 1e-9 * std::fabs(c.high - c.low));
        }
        EXPECT_EQ(axis.tickLabels, c.labels);
        EXPECT_EQ(axis.title, "title");
    }
}

TEST(RoundAxis, WidensASpanOfZeroAndRefusesWhatIsNotFinite) {
    const ChartAxis one = picture::RoundAxis(3, 3, "");
    EXPECT_LT(one.low, 3);
    EXPECT_GT(one.high, 3);
    EXPECT_FALSE(one.ticks.empty());
    // Values computed equal but for rounding are shown as one value.
    const ChartAxis seven = picture::RoundAxis(6.9999999999999991, 7.0000000000000009, "");
    EXPECT_NEAR(seven.low, 6.3, 1e-12);
    EXPECT_NEAR(seven.high, 7.7, 1e-12);
    EXPECT_EQ(seven.tickLabels,
              (std::vector<std::string>{"6.4", "6.6", "6.8", "7.0", "7.2", "7.4", "7.6"}));
    const ChartAxis zero = picture::RoundAxis(0, 0, "");
    EXPECT_EQ(zero.low, -1);
    EXPECT_EQ(zero.high, 1);
    const double nan = std::nan("");
    for (const auto& [low, high] :
         {std::pair{nan, 1.0}, std::pair{0.0, HUGE_VAL}, std::pair{-1.7e308, 1.7e308}}) {
        const ChartAxis axis = picture::RoundAxis(low, high, "");
        EXPECT_EQ(axis.low, -1);
        EXPECT_EQ(axis.high, 1);
    }
}

TEST(WholeStepAxis, EndsOnTicksAroundTheData) {
    // 53.5 ÷ 6 = 8.9 gives steps of 10: the ends are the tens at or beyond -10.5 and 43.
    const ChartAxis axis = picture::WholeStepAxis(-10.5, 43, "σ3 (MPa)");
    EXPECT_DOUBLE_EQ(axis.step, 10);
    EXPECT_DOUBLE_EQ(axis.low, -20);
    EXPECT_DOUBLE_EQ(axis.high, 50);
    EXPECT_EQ(axis.tickLabels,
              (std::vector<std::string>{"-20", "-10", "0", "10", "20", "30", "40", "50"}));
    EXPECT_EQ(axis.title, "σ3 (MPa)");
    // Ends already on steps stay, and keep their ticks though 0.1 × 3 is not exactly 0.3.
    const ChartAxis tenths = picture::WholeStepAxis(0.1 * 3, 0.1 * 9, "", 6);
    EXPECT_DOUBLE_EQ(tenths.low, 0.3);
    EXPECT_DOUBLE_EQ(tenths.high, 0.9);
    EXPECT_EQ(tenths.tickLabels,
              (std::vector<std::string>{"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}));
    // One value still gets a range around it.
    const ChartAxis flat = picture::WholeStepAxis(0, 0, "x");
    EXPECT_LT(flat.low, 0);
    EXPECT_GT(flat.high, 0);
    const ChartAxis nan = picture::WholeStepAxis(std::nan(""), 1, "x");
    EXPECT_EQ(nan.low, -1);
    EXPECT_EQ(nan.high, 1);
}

TEST(AxisWithStep, TicksEveryStepWithTheDecimalsItNeeds) {
    const ChartAxis axis = picture::AxisWithStep(-1.5, 1.25, 0.5, "");
    EXPECT_EQ(axis.low, -1.5);
    EXPECT_EQ(axis.high, 1.25);
    EXPECT_EQ(axis.step, 0.5);
    EXPECT_EQ(axis.tickLabels,
              (std::vector<std::string>{"-1.5", "-1.0", "-0.5", "0", "0.5", "1.0"}));
}

TEST(FiniteRange, SkipsWhatIsNotFinite) {
    const std::vector<double> values{3, std::nan(""), -2, HUGE_VAL, 7};
    const auto range = picture::FiniteRange(values);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, -2);
    EXPECT_EQ(range->second, 7);
    EXPECT_FALSE(picture::FiniteRange(std::vector<double>{std::nan("")}));
}

// A frame of 1000 × 1000 twips at (1000, 500) showing 0 … 10 both ways.
picture::ChartFrame TenByTen() {
    picture::ChartFrame frame;
    frame.left = 1000;
    frame.top = 500;
    frame.right = 2000;
    frame.bottom = 1500;
    frame.x.low = frame.y.low = 0;
    frame.x.high = frame.y.high = 10;
    frame.x.ticks = frame.y.ticks = {0, 5, 10};
    frame.x.tickLabels = frame.y.tickLabels = {"0", "5", "10"};
    frame.x.title = "across";
    frame.y.title = "up";
    return frame;
}

TEST(DrawSegment, IsCutToThePlotArea) {
    const picture::ChartFrame frame = TenByTen();
    const struct {
        double x1, y1, x2, y2;
        bool drawn;
        picture::Point from, to;  // in twips
    } cases[] = {
        {2, 2, 8, 8, true, {1200, 1300}, {1800, 700}},      // inside: unchanged
        {-5, -5, 15, 15, true, {1000, 1500}, {2000, 500}},  // through both corners
        {-10, 5, 20, 5, true, {1000, 1000}, {2000, 1000}},  // level, beyond both sides
        {5, 12, 5, -2, true, {1500, 500}, {1500, 1500}},    // upright, downwards
        {11, 0, 20, 10, false, {}, {}},                     // right of the area
        {-4, 8, 4, 16, false, {}, {}},                      // past the upper left corner
        {0, std::nan(""), 10, 10, false, {}, {}},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        picture::DrawSegment(surface, frame, c.x1, c.y1, c.x2, c.y2, picture::kBlack,
                             picture::Stroke::Dashed);
        const auto lines = surface.Of(Kind::Polyline);
        ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u) << c.x1 << " " << c.y1;
        if (!c.drawn) continue;
        EXPECT_TRUE(lines[0].stroke == picture::Stroke::Dashed);
        ASSERT_EQ(lines[0].points.size(), 2u);
        EXPECT_NEAR(lines[0].points[0].x, c.from.x, 1e-3);
        EXPECT_NEAR(lines[0].points[0].y, c.from.y, 1e-3);
        EXPECT_NEAR(lines[0].points[1].x, c.to.x, 1e-3);
        EXPECT_NEAR(lines[0].points[1].y, c.to.y, 1e-3);
    }
}

TEST(DrawMarker, CirclesItsPointAndSkipsPointsOutside) {
    const picture::ChartFrame frame = TenByTen();
    RecordingSurface surface;
    picture::DrawMarker(surface, frame, 4, 6, 45, picture::kBlack);
    picture::DrawMarker(surface, frame, 10.5, 6, 45, picture::kBlack);
    const auto rings = surface.Of(Kind::Polyline);
    ASSERT_EQ(rings.size(), 1u);
    // (4, 6) lies at 1400 across and 900 down; every corner of the ring 45 twips from it.
    for (const picture::Point& corner : rings[0].points) {
        EXPECT_NEAR(std::hypot(corner.x - 1400, corner.y - 900), 45, 1e-3);
    }
    EXPECT_EQ(rings[0].points.front().x, rings[0].points.back().x);  // closed
}

TEST(DrawAxes, TicksEveryValueAndTitlesBothAxes) {
    const picture::ChartFrame frame = TenByTen();
    RecordingSurface surface;
    picture::DrawAxes(surface, frame);
    ASSERT_EQ(surface.Of(Kind::Box).size(), 1u);
    EXPECT_EQ(surface.Of(Kind::Line).size(), 6u);
    const auto texts = surface.Of(Kind::PlacedText);
    ASSERT_EQ(texts.size(), 8u);
    // x numbers below the area, centred under their ticks; y numbers left of it, right-aligned.
    EXPECT_EQ(texts[1].text, "5");
    EXPECT_EQ(texts[1].x1, 1500);
    EXPECT_GT(texts[1].y1, 1500);
    EXPECT_TRUE(texts[1].anchor.across == picture::Across::Centre);
    EXPECT_EQ(texts[5].text, "10");
    EXPECT_EQ(texts[5].y1, 500);
    EXPECT_LT(texts[5].x1, 1000);
    EXPECT_TRUE(texts[5].anchor.across == picture::Across::Right);
    EXPECT_EQ(texts[6].text, "across");
    EXPECT_EQ(texts[7].text, "up");
    EXPECT_TRUE(texts[7].anchor.upwards);
}

TEST(ChartFrameFor, LeavesTheYTitleClearOfTheWidestNumber) {
    const ChartAxis x = picture::RoundAxis(0, 10, "x");
    const ChartAxis narrow = picture::RoundAxis(0, 10, "y");    // "0" … "10"
    const ChartAxis wide = picture::RoundAxis(-1e8, 1e8, "y");  // "-1.0e+08" … "1.0e+08"
    const picture::ChartFrame small = picture::ChartFrameFor(6000, 4000, x, narrow);
    const picture::ChartFrame large = picture::ChartFrameFor(6000, 4000, x, wide);
    // Six more characters at the widest, a digit's width (115 twips) each.
    EXPECT_NEAR(large.left - small.left, 6 * 115, 1e-3);
    EXPECT_EQ(large.right, 6000 - 250);
    for (const picture::ChartFrame& frame : {small, large}) {
        RecordingSurface surface;
        picture::DrawAxes(surface, frame);
        const auto texts = surface.Of(Kind::PlacedText);
        const auto& title = texts.back();
        ASSERT_TRUE(title.anchor.upwards);
        // Upright text hangs rightwards from its point, a line's height (at most 220 twips);
        // the widest number ends 100 twips left of the area and reaches left by its width.
        std::size_t longest = 0;
        for (const std::string& label : frame.y.tickLabels)
            longest = std::max(longest, label.size());
        EXPECT_LE(title.x1 + 220, frame.left - 100 - 115 * static_cast<float>(longest));
        EXPECT_GT(title.x1, 0);
    }
}

TEST(DrawLegend, PutsOneRowAnEntryInTheCornerAsked) {
    const picture::ChartFrame frame = TenByTen();
    const picture::LegendEntry entries[] = {{"solid", {255, 0, 0}},
                                            {"dashed", picture::kBlack, picture::Stroke::Dashed}};
    for (const picture::Across corner : {picture::Across::Left, picture::Across::Right}) {
        RecordingSurface surface;
        picture::DrawLegend(surface, frame, entries, corner);
        const auto samples = surface.Of(Kind::Polyline);
        const auto texts = surface.Of(Kind::PlacedText);
        ASSERT_EQ(samples.size(), 2u);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(samples[1].stroke == picture::Stroke::Dashed);
        EXPECT_GT(samples[1].points[0].y, samples[0].points[0].y);  // the second row lower
        // The sample stands at the corner's edge and the text towards the middle.
        if (corner == picture::Across::Left) {
            EXPECT_LT(samples[0].points[0].x, 1200);
            EXPECT_GT(texts[0].x1, samples[0].points[1].x);
        } else {
            EXPECT_GT(samples[0].points[1].x, 1800);
            EXPECT_LT(texts[0].x1, samples[0].points[0].x);
            EXPECT_TRUE(texts[0].anchor.across == picture::Across::Right);
        }
        EXPECT_EQ(texts[0].text, "solid");
    }
}

}  // namespace

namespace {

// The legend of a colour scale labels its eleven class limits Min + i w as an axis labels its
// ticks: the step's decimals, more only where a limit needs them, a power of ten from a
// million on. The texts of i = 0, 1 and 10 by hand.
TEST(StepLabels, ClassLimitsReadAsTickNumbers) {
    struct Case {
        double min, width;
        const char *first, *second, *last;
    } cases[] = {
        {0, 0.001, "0", "0.001", "0.010"},
        {0, 25, "0", "25", "250"},
        {0, 500000, "0", "5.0e+05", "5.0e+06"},
        {1.5, 0.1, "1.5", "1.6", "2.5"},    // all cells 2, widened by a half each way
        {1, 0.3, "1.0", "1.3", "4.0"},      // 0.3 is no round step, one decimal shows it
        {0, 0.123, "0", "0.123", "1.230"},  // two more decimals than the step's first
        {-50, 10, "-50", "-40", "50"},
    };
    for (const Case& c : cases) {
        std::vector<double> limits;
        for (int i = 0; i <= 10; ++i) limits.push_back(c.min + i * c.width);
        const std::vector<std::string> texts = picture::StepLabels(limits, c.width);
        ASSERT_EQ(texts.size(), 11u);
        EXPECT_EQ(texts[0], c.first) << c.width;
        EXPECT_EQ(texts[1], c.second) << c.width;
        EXPECT_EQ(texts[10], c.last) << c.width;
    }
}

}  // namespace
