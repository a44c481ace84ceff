// Reading the loaded field: the cell under a point (edges included), profiles along a line,
// the status line, colour maps, and zoomed views of the plot.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "femview/cell_index.h"
#include "femview/colour_map.h"
#include "femview/profile.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "picture/recording_surface.h"

namespace femview {
namespace {

using Kind = picture::RecordingSurface::Kind;

// A 3 × 2 grid of unit cells, values 1 to 3 along the bottom row and 4 to 6 along the top:
//   y 1..2:  4 5 6
//   y 0..1:  1 2 3      (x 0..1, 1..2, 2..3)
struct Grid {
    Grid()
        : file(std::make_shared<const ResultFile>(*ReadResultFile("data/probe_grid.txt"))),
          plan(*PlanPlot(*file, PlotInputs{})) {}
    std::shared_ptr<const ResultFile> file;
    PlotPlan plan;
};

// The field of a text, as a load leaves it.
LoadedField FieldOf(const std::string& text, const PlotInputs& inputs = {}) {
    const auto file = std::make_shared<const ResultFile>(*ReadResultText(text, "t.txt"));
    return LoadedField(file, *PlanPlot(*file, inputs));
}

TEST(Probe, ValueOfTheCellUnderThePointWithEdgesGoingRightAndUp) {
    const Grid grid;
    const LoadedField field(grid.file, grid.plan);
    struct Case {
        double u, v;
        const char* value;
    } cases[] = {
        {0.5, 0.5, "1"},     {2.5, 1.5, "6"},    {0, 0, "1"},  // the field's lower-left corner
        {1, 0.5, "2"},  // the edge between 1 and 2 belongs to the cell on its right
        {0.5, 1, "4"},  // the edge between 1 and 4 belongs to the cell above
        {1, 1, "5"},    // the corner of four cells belongs to the one above and right
        {2.999, 1.999, "6"}, {3, 0.5, "-"},  // the field's right edge belongs to no cell
        {1.5, 2, "-"},                       // nor does its top edge
        {-0.001, 0.5, "-"},  {1.5, -0.001, "-"}, {100, 100, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProbeValueText(field, c.u, c.v), c.value) << c.u << ", " << c.v;
    }
}

TEST(Probe, TheLatestRowWinsWhereCellsOverlap) {
    // The second cell lies half over the first; the picture shows it on top.
    const LoadedField field = FieldOf("0 0 1\n0.5 0 2\n");
    EXPECT_EQ(ProbeValueText(field, 0.25, 0.5), "1");
    EXPECT_EQ(ProbeValueText(field, 0.75, 0.5), "2");
    EXPECT_EQ(ProbeValueText(field, 1.25, 0.5), "2");
}

TEST(Probe, ANegativeMeshSizeTurnsTheCellOver) {
    // With m = -1 the cell at (1, 1) covers x 0..1 and y 0..1, and the one at (3, 3) covers
    // 2..3; still the edge at the higher x and y belongs to no cell.
    PlotInputs inputs;
    inputs.meshSize = -1;
    const LoadedField field = FieldOf("1 1 7\n3 3 8\n", inputs);
    EXPECT_EQ(ProbeValueText(field, 0.5, 0.5), "7");
    EXPECT_EQ(ProbeValueText(field, 0, 0), "7");
    EXPECT_EQ(ProbeValueText(field, 1, 0.5), "-");
    EXPECT_EQ(ProbeValueText(field, 1.5, 1.5), "-");
    EXPECT_EQ(ProbeValueText(field, 2.5, 2.5), "8");
}

// The index must find what a scan of every row finds: the latest row that covers the point.
std::size_t ScanForRow(const ResultFile& file, double m, double u, double v) {
    std::size_t found = 0;
    for (std::size_t r = 1; r <= file.rowCount(); ++r) {
        const double x = file.At(r, 1), y = file.At(r, 2);
        if (std::min(x, x + m) <= u && u < std::max(x, x + m) && std::min(y, y + m) <= v &&
            v < std::max(y, y + m)) {
            found = r;
        }
    }
    return found;
}

TEST(CellIndex, FindsWhatAScanFindsOnGridsAndScatteredCells) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Layout {
        const char* what;
        double m;
        bool grid;
        bool dense;
    } layouts[] = {
        {"grid of tenths", 0.1, true, true},  // corners such as 0.3f are not exact
        {"grid, negative mesh", -0.25, true, true},
        {"scattered", 0.37, false, false},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        std::string text;
        std::vector<std::pair<double, double>> corners;
        for (int i = 0; i < 40; ++i) {
            for (int j = 0; j < 30; ++j) {
                const double x = layout.grid ? i * std::abs(layout.m) : unit(random) * 1000;
                const double y = layout.grid ? j * std::abs(layout.m) : unit(random) * 1000;
                text += std::to_string(x) + " " + std::to_string(y) + " 1\n";
            }
        }
        if (!layout.grid) text += "500 500 1\n500.1 500.2 1\n";  // two that overlap
        const ResultFile file = *ReadResultText(text, "t.txt");
        const CellIndex index(file, 1, 2, layout.m);
        EXPECT_EQ(index.dense(), layout.dense);
        // Points at random, and exactly on every corner and edge.
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k < 3000; ++k)
            points.emplace_back(unit(random) * 10 - 1, unit(random) * 10 - 1);
        for (std::size_t r = 1; r <= file.rowCount(); ++r) {
            const double x = file.At(r, 1), y = file.At(r, 2);
            points.emplace_back(x, y);
            points.emplace_back(x + layout.m, y + 0.5 * layout.m);
            points.emplace_back(x + 0.5 * layout.m, y + layout.m);
        }
        for (const auto& [u, v] : points) {
            ASSERT_EQ(index.RowAt(u, v), ScanForRow(file, layout.m, u, v)) << u << ", " << v;
        }
    }
}

TEST(Profile, SamplesEvenlyFromAToBAndLeavesGapsEmpty) {
    const Grid grid;
    const LoadedField field(grid.file, grid.plan);
    // Along y = 0.5 from x = 0 to x = 3 in 7 samples, 0.5 apart: the cell edges at x = 1 and
    // x = 2 go to the cells on their right, and x = 3 lies on the field's right edge.
    const auto samples = SampleProfile(field, {0, 0.5, 3, 0.5}, 7);
    EXPECT_EQ(ProfileCsv(samples),
              "distance,x,y,value\r\n"
              "0,0,0.5,1\r\n"
              "0.5,0.5,0.5,1\r\n"
              "1,1,0.5,2\r\n"
              "1.5,1.5,0.5,2\r\n"
              "2,2,0.5,3\r\n"
              "2.5,2.5,0.5,3\r\n"
              "3,3,0.5,\r\n");
    // A diagonal 3-4-5 line: the distance is along the line, not along x.
    const auto diagonal = SampleProfile(field, {0, 0, 3, 4}, 2);
    EXPECT_EQ(diagonal.back().distance, 5.0);
    EXPECT_FALSE(diagonal.back().value);
}

TEST(Profile, PictureBreaksTheCurveWhereNoCellIs) {
    const Grid grid;
    const LoadedField field(grid.file, grid.plan);
    // x from -1 to 4: a gap, the three cells, a gap.
    const auto samples = SampleProfile(field, {-1, 0.5, 4, 0.5}, 11);
    picture::RecordingSurface surface;
    ProfilePicture(samples, {-1, 0.5, 4, 0.5}, "z (column 3)").Paint(surface);
    // Segments join the samples at x = 0, 0.5, … 2.5 of the field, one after another.
    std::vector<float> starts;
    for (const auto& call : surface.Of(Kind::Polyline)) starts.push_back(call.points[0].x);
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
    std::vector<std::string> texts;
    for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
    for (const char* wanted :
         {"Profile from A (-1, 0.5) to B (4, 0.5)", "z (column 3)",
          "Distance from A, in the file's length unit", "0", "5.0", "1.0", "3.0"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    }
}

TEST(Profile, TitleRoundsItsPointsToTheFieldsPrecision) {
    // The field's coordinates are single precision: seven significant digits. A point picked
    // off the picture carries double-precision noise that the title must not show.
    struct Case {
        ProfileLine line;
        const char* title;
    } cases[] = {
        {{-14.875, 0.456999999999999, 3, 2.5}, "Profile from A (-14.875, 0.457) to B (3, 2.5)"},
        {{0.1 + 0.2, 0, 1, 0}, "Profile from A (0.3, 0) to B (1, 0)"},
        // 12.3456789 → 12.34568 and 1234567.89 → 1234568, seven digits each.
        {{12.3456789, -1234567.89, 0, 0}, "Profile from A (12.34568, -1234568) to B (0, 0)"},
    };
    const Grid grid;
    const LoadedField field(grid.file, grid.plan);
    for (const Case& c : cases) {
        picture::RecordingSurface surface;
        ProfilePicture(SampleProfile(field, c.line, 3), c.line, "z (column 3)").Paint(surface);
        std::vector<std::string> texts;
        for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end()) << c.title;
    }
}

TEST(Probe, StatusLineShowsWhereThePointerIsAndWhatLiesThere) {
    PlotInputs inputs;
    inputs.directionBars = true;
    inputs.vectorColumn = 4;
    const LoadedField field = FieldOf("0 0 1 30\n1 0 2 45.5\n", inputs);
    // Min 1, Max 2: w = 0.1, so 2 is in class 9 (and above); 1 in class 0.
    EXPECT_EQ(PointerStatus(field, 1.2345, 0.5678, 0.01),
              "x 1.23   y 0.57   value 2   class 9   direction 45.5");
    EXPECT_EQ(PointerStatus(field, 0.25, 0.75, 0.5),
              "x 0.3   y 0.8   value 1   class 0   direction 30");
    EXPECT_EQ(PointerStatus(field, 412.7, -3.2, 20), "x 410   y 0");
}

TEST(Coordinates, ReadAsCommaSeparatedNumbers) {
    EXPECT_EQ(*ReadCoordinates("1.5,-2", 2, "--probe", "X,Y"), (std::vector<double>{1.5, -2}));
    EXPECT_EQ(*ReadCoordinates(" 0, 0 ,1e1,2 ", 4, "--profile", "X1,Y1,X2,Y2"),
              (std::vector<double>{0, 0, 10, 2}));
    for (const char* bad : {"1", "1,2,3", "1;2", "a,2", "1,", ",1", ""}) {
        EXPECT_EQ(ReadCoordinates(bad, 2, "--probe", "X,Y").error(),
                  std::string("--probe: \"") + bad + "\" is not X,Y")
            << bad;
    }
    EXPECT_EQ(*ReadSampleCount("2", "--samples"), 2);
    for (const char* bad : {"1", "2.5", "1000001", "-3"}) {
        EXPECT_EQ(
            ReadSampleCount(bad, "--samples").error(),
            std::string("--samples: \"") + bad + "\" must be a whole number from 2 to 1000000")
            << bad;
    }
}

TEST(ColourMaps, EndColoursAreThoseOfThePublishedMaps) {
    // The seed's class 0 and class 9; viridis from #440154 to #FDE725 (its published ends);
    // in ten classes, the entries 13 and 242 of the published 256-entry table, the nearest to
    // the middles of the first and last tenths; the diverging map from ColorBrewer's #053061
    // through #F7F7F7 to #67001F.
    EXPECT_EQ(ClassColour(ColourMap::Seed, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(ClassColour(ColourMap::Seed, 9), (Rgb{255, 0, 0}));
    EXPECT_EQ(ClassColour(ColourMap::Viridis, 0), (Rgb{72, 20, 103}));
    EXPECT_EQ(ClassColour(ColourMap::Viridis, 9), (Rgb{221, 227, 24}));
    EXPECT_EQ(ContinuousColour(ColourMap::ViridisContinuous, 0), (Rgb{68, 1, 84}));
    EXPECT_EQ(ContinuousColour(ColourMap::ViridisContinuous, 1), (Rgb{253, 231, 37}));
    EXPECT_EQ(ContinuousColour(ColourMap::Diverging, 0), (Rgb{5, 48, 97}));
    EXPECT_EQ(ContinuousColour(ColourMap::Diverging, 0.5), (Rgb{247, 247, 247}));
    EXPECT_EQ(ContinuousColour(ColourMap::Diverging, 1), (Rgb{103, 0, 31}));
    // Beyond the ends, the ends.
    EXPECT_EQ(ContinuousColour(ColourMap::ViridisContinuous, -3), (Rgb{68, 1, 84}));
    EXPECT_EQ(ContinuousColour(ColourMap::Diverging, 7), (Rgb{103, 0, 31}));
    EXPECT_EQ(ContinuousColour(ColourMap::Diverging, std::nan("")), (Rgb{5, 48, 97}));
    for (const ColourMap map : AllColourMaps()) EXPECT_EQ(ColourMapNamed(NameOf(map)), map);
}

// The colours that a load draws cells in, in row order.
std::vector<Rgb> CellColours(const std::string& text, ColourMap map, PlotPlan* planOut = nullptr) {
    const ResultFile file = *ReadResultText(text, "t.txt");
    PlotInputs inputs;
    inputs.colourMap = map;
    const PlotPlan plan = *PlanPlot(file, inputs);
    if (planOut) *planOut = plan;
    picture::RecordingSurface surface;
    DrawPlot(plan, file, surface);
    std::vector<Rgb> colours;
    for (std::size_t r = 0; r < file.rowCount(); ++r) {
        colours.push_back(surface.Of(Kind::FilledBox)[r].colour);
    }
    return colours;
}

TEST(ColourMaps, LoadsColourTheEndsOfTheDataWithTheEndsOfTheMap) {
    const std::string text = "0 0 -2\n1 0 0\n2 0 6\n";
    EXPECT_EQ(
        CellColours(text, ColourMap::ViridisContinuous),
        (std::vector<Rgb>{
            {68, 1, 84}, ContinuousColour(ColourMap::ViridisContinuous, 0.25), {253, 231, 37}}));
    // Centred on 0: the scale runs from -6 to 6, so 0 is the near-white middle and -2 lies a
    // third of the way up.
    PlotPlan plan;
    EXPECT_EQ(CellColours(text, ColourMap::Diverging, &plan),
              (std::vector<Rgb>{
                  ContinuousColour(ColourMap::Diverging, 1.0 / 3), {247, 247, 247}, {103, 0, 31}}));
    EXPECT_EQ(plan.legendLabels.front(), "-6.");
    EXPECT_EQ(plan.legendLabels[5], ".");
    EXPECT_EQ(plan.legendLabels.back(), "6.");
    // The fields still show the data's ends.
    EXPECT_EQ(plan.fields.max, "6");
    EXPECT_EQ(plan.fields.min, "-2");
}

TEST(ColourMaps, ContinuousLegendIsABarWithATickAtEachLabel) {
    const ResultFile file = *ReadResultText("0 0 0\n1 1 10\n", "t.txt");
    PlotInputs inputs;
    inputs.colourMap = ColourMap::ViridisContinuous;
    const PlotPlan plan = *PlanPlot(file, inputs);
    picture::RecordingSurface surface;
    DrawPlot(plan, file, surface);
    const auto boxes = surface.Of(Kind::FilledBox);
    // Two cells, the white ground, then the bar from its top (Max, yellow) down to its bottom.
    EXPECT_EQ(boxes[2].colour, picture::kWhite);
    EXPECT_EQ(boxes[3].y1, 3400.0f);
    EXPECT_EQ(boxes[3].colour, (Rgb{253, 231, 37}));
    EXPECT_EQ(boxes.back().y2, 5400.0f);
    EXPECT_EQ(boxes.back().colour, (Rgb{68, 1, 84}));
    const auto ticks = surface.Of(Kind::Line);
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_EQ(ticks.front().y1, 5400.0f);  // Min, beside label 1 at y 5300
    EXPECT_EQ(ticks.back().y1, 3400.0f);   // Max, beside label 11 at y 3300
    EXPECT_EQ(surface.Of(Kind::Text).back().y1, 3300.0f);
}

TEST(FieldViews, ZoomKeepsThePointUnderThePointerAndStaysInTheSquare) {
    FieldView view;
    const FieldView twice = Zoomed(view, 4200, 3000, 2);
    EXPECT_EQ(twice.zoom, 2);
    EXPECT_EQ(twice.X(4200), 4200);
    EXPECT_EQ(twice.Y(3000), 3000);
    // About a point beyond the square's corner, the edges stop the shift: the corner stays.
    const FieldView corner = Zoomed(view, 100, 100, 4);
    EXPECT_EQ(corner.X(1700), 1700);
    EXPECT_EQ(corner.Y(500), 500);
    // Zooming back out to 1 is the whole field; no further.
    EXPECT_TRUE(Zoomed(Zoomed(twice, 6000, 900, 0.1), 100, 100, 0.5).whole());
    EXPECT_EQ(Zoomed(view, 4200, 3000, 1e9).zoom, kMostZoom);
    // A pan moves the field with the pointer, as far as the square's edges.
    const FieldView panned = Panned(twice, 300, -200);
    EXPECT_EQ(panned.X(4200), 4500);
    EXPECT_EQ(panned.Y(3000), 2800);
    const FieldView far = Panned(twice, 1e6, 1e6);
    EXPECT_EQ(far.X(1700), 1700);
    EXPECT_EQ(far.Y(500), 500);
    EXPECT_TRUE(Panned(view, 50, 50).whole());
}

TEST(FieldViews, ZoomedPlotIsDrawnFromTheDataClippedToTheSquare) {
    // A 2 × 2 grid fills the square; zoomed twice about its centre, each cell is 5000 twips
    // wide and only its inner quarter shows.
    const ResultFile file = *ReadResultText("0 0 1 0\n1 0 2 0\n0 1 3 0\n1 1 4 0\n", "t.txt");
    PlotInputs inputs;
    inputs.directionBars = true;
    inputs.vectorColumn = 4;
    inputs.arrowLength = 100;
    const PlotPlan plan = *PlanPlot(file, inputs);
    const FieldView view = Zoomed({}, 4200, 3000, 2);
    picture::RecordingSurface surface;
    DrawPlot(plan, file, surface, view);
    const auto boxes = surface.Of(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 4u + 11u);
    // Row 1, the cell at (0, 0): x 1700..4200 shown at -800..4200, y 3000..5500 at 3000..8000.
    EXPECT_EQ(boxes[0].x1, 1700.0f);
    EXPECT_EQ(boxes[0].x2, 4200.0f);
    EXPECT_EQ(boxes[0].y1, 3000.0f);
    EXPECT_EQ(boxes[0].y2, 5500.0f);
    EXPECT_EQ(boxes[3].x1, 4200.0f);
    EXPECT_EQ(boxes[3].y2, 3000.0f);
    // Bars keep their length in twips: the one at the centre is 200 long; those at the
    // corners outside the square are gone.
    const auto lines = surface.Of(Kind::Line);
    std::vector<picture::RecordingSurface::Call> bars;
    for (const auto& line : lines) {
        if (line.colour == picture::kWhite) bars.push_back(line);
    }
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FLOAT_EQ(bars[0].x1, 4100.0f);
    EXPECT_FLOAT_EQ(bars[0].x2, 4300.0f);
    // A frame with round-numbered ticks: x shows 0.5 to 1.5 of the file's units.
    ASSERT_EQ(surface.Of(Kind::Box).size(), 1u);
    std::vector<std::string> texts;
    for (const auto& call : surface.Of(Kind::PlacedText)) texts.push_back(call.text);
    for (const char* tick : {"0.6", "1.0", "1.4", "x, in the file's length unit"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), tick), texts.end()) << tick;
    }
    // The legend stays where it is, drawn last.
    EXPECT_EQ(boxes[4].x1, 100.0f);
    EXPECT_EQ(boxes[4].y1, 3250.0f);
}

TEST(FieldViews, RowsReachTheSurfaceInFileOrderAcrossBlocks) {
    // Long enough for the drawing to be worked out in several blocks on two threads; a later
    // row paints over an earlier one, so the surface must see them in file order.
    std::string text;
    constexpr int kRows = 100003;
    for (int r = 0; r < kRows; ++r) {
        text += std::to_string(r % 317) + " " + std::to_string(r / 317) + " " +
                std::to_string(r % 7) + " " + std::to_string(r % 360) + "\n";
    }
    const ResultFile file = *ReadResultText(text, "t.txt");
    PlotInputs inputs;
    inputs.directionBars = true;
    inputs.vectorColumn = 4;
    const PlotPlan plan = *PlanPlot(file, inputs);
    for (const FieldView& view : {FieldView{}, Zoomed({}, 1700, 5500, 1.5)}) {
        picture::RecordingSurface surface;
        DrawPlot(plan, file, surface, view);
        const auto boxes = surface.Of(Kind::FilledBox);
        const auto lines = surface.Of(Kind::Line);
        std::size_t box = 0, line = 0;
        for (std::size_t r = 1; r <= file.rowCount(); ++r) {
            const double x = view.X(plan.X(file.At(r, 1))), y = view.Y(plan.Y(file.At(r, 2)));
            if (x > kPlotRight || y < kPlotTop) continue;  // cut away by the zoomed view
            ASSERT_LT(box, boxes.size());
            ASSERT_EQ(boxes[box++].x1, static_cast<float>(std::max(x, kPlotLeft))) << r;
            if (!view.whole()) continue;  // a bar may be cut at the square's edge
            ASSERT_LT(line, lines.size());
            ASSERT_NEAR((lines[line].x1 + lines[line].x2) / 2, x, 1e-2) << r;
            ++line;
        }
    }
}

}  // namespace
}  // namespace femview
