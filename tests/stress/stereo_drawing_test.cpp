// The stereographic plot as a drawing: the picture area and its user scale, and the layer of
// one plot recorded call by call, so that the net, the three markers and the captions land
// where the projection puts them, all in black.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/recording_surface.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereo_plot.h"

namespace {

using Kind = picture::RecordingSurface::Kind;

TEST(StereoDrawing, PictureAreaAndScale) {
    const picture::Drawing drawing = stress::StereoPicture();
    EXPECT_EQ(drawing.widthTwips, 3132);
    EXPECT_EQ(drawing.heightTwips, 3132);
    EXPECT_EQ(drawing.scale.left, -300);
    EXPECT_EQ(drawing.scale.top, -300);
    EXPECT_EQ(drawing.scale.twipsPerUnitX, 4.940004);
    EXPECT_EQ(drawing.scale.twipsPerUnitY, 4.940004);
    EXPECT_EQ(drawing.background, picture::kWhite);
    EXPECT_TRUE(drawing.layers.empty());
}

TEST(StereoDrawing, ExampleLandsWhereTheProjectionPutsIt) {
    // sigE 10, sigN 5, sigV 3, tauEN 2, tauNV 1, tauVE 0.5: the axes project to
    // s1 (-169.29, 61.78), s2 (50.20, 119.99), s3 (-5.32, -43.56).
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    picture::RecordingSurface recorder;
    stress::StereoPlotLayer(*principal, {})(recorder);

    for (const auto& call : recorder.calls) EXPECT_EQ(call.colour, picture::kBlack);
    // The net of radius 200 about the centre, then the s1 marker of radius 16.
    const auto circles = recorder.Of(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x1, 0);
    EXPECT_EQ(circles[0].y1, 0);
    EXPECT_EQ(circles[0].x2, 200);
    EXPECT_NEAR(circles[1].x1, -169.29, 0.01);
    EXPECT_NEAR(circles[1].y1, 61.78, 0.01);
    EXPECT_EQ(circles[1].x2, 16);
    // Two axes of the net through the centre, 225 each way, then the s2 triangle.
    const auto lines = recorder.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].x1, -225);
    EXPECT_EQ(lines[0].x2, 225);
    EXPECT_EQ(lines[1].y1, -225);
    EXPECT_EQ(lines[1].y2, 225);
    EXPECT_NEAR(lines[3].x2, 50.20, 0.01);  // the apex, 20 above the point
    EXPECT_NEAR(lines[3].y2, 119.99 - 20, 0.01);
    // The s3 square of side 30.
    const auto boxes = recorder.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].x1, -5.32 - 15, 0.01);
    EXPECT_NEAR(boxes[0].y2, -43.56 + 15, 0.01);
    // Letters first, then each name 20 left of and 20 below its point with its value.
    const auto texts = recorder.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].text, "N");
    EXPECT_EQ(texts[0].x1, -10);
    EXPECT_EQ(texts[0].y1, -280);
    EXPECT_EQ(texts[8].text, "S3");
    EXPECT_NEAR(texts[8].x1, -5.32 - 20, 0.01);
    EXPECT_NEAR(texts[8].y1, -43.56 + 20, 0.01);
    EXPECT_EQ(texts[9].text, "2.57");
}

}  // namespace

namespace {

// Drawn for a larger picture, the plots keep their units and the scale grows; a legend of the
// markers and "lower hemisphere" stands under the net. At the picture area's size nothing
// changes.
TEST(StereoDrawing, LargerPictureScalesTheNetAndAddsALegend) {
    const auto principal = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(principal);
    const std::vector<picture::Layer> plots = {stress::StereoPlotLayer(*principal, {})};

    const picture::Drawing design = stress::StereoPictureFor(3132, 3132, plots);
    EXPECT_EQ(design.widthTwips, 3132);
    EXPECT_EQ(design.scale.left, -300);
    EXPECT_EQ(design.scale.twipsPerUnitX, 4.940004);
    EXPECT_EQ(design.layers.size(), 1u);

    // 6000 × 6900 twips: the design's 3132-twip square becomes 6000 twips wide, so a unit is
    // 4.940004 × 6000 ÷ 3132 = 9.46361 twips and the net's centre, 300 units in, lies 2839.08
    // twips from the left; the net's radius of 200 units is 1892.72 twips.
    const picture::Drawing large = stress::StereoPictureFor(6000, 6900, plots);
    EXPECT_EQ(large.widthTwips, 6000);
    EXPECT_EQ(large.heightTwips, 6900);
    EXPECT_NEAR(large.scale.twipsPerUnitX, 9.46361, 1e-5);
    EXPECT_EQ(large.scale.twipsPerUnitY, large.scale.twipsPerUnitX);
    EXPECT_NEAR(-large.scale.left * large.scale.twipsPerUnitX, 2839.08, 0.01);
    EXPECT_EQ(large.scale.top, -300);

    picture::RecordingSurface recorder;
    large.Paint(recorder);
    // Below the net (y > 200 units, its bottom) and above the picture's foot (units down to
    // 6900 twips: 6900 ÷ 9.46361 − 300 = 429.1): S1, S2, S3 and the hemisphere's name.
    std::vector<std::string> legend;
    for (const auto& call : recorder.Of(Kind::PlacedText)) {
        EXPECT_GT(call.y1, 200);
        EXPECT_LT(call.y1, 429.1);
        legend.push_back(call.text);
    }
    EXPECT_EQ(legend, (std::vector<std::string>{"S1", "S2", "S3", "lower hemisphere"}));
    // The legend's markers are the plot's shapes: a second circle of radius 16, a second
    // square 30 units across, three more lines for the triangle.
    const auto circles = recorder.Of(Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);  // the net, the s1 marker, the legend's
    EXPECT_EQ(circles[2].x2, 16);
    const auto boxes = recorder.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].x2 - boxes[1].x1, 30);
}

}  // namespace
