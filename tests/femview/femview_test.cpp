// The viewer's Qt-free core: reading a result file into the table, reading the field texts,
// and the plot's geometry, colour classes and legend, recorded through a plot surface.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "femview/result_file.h"
#include "femview/result_plot.h"

namespace {

using femview::PlanPlot;
using femview::PlotInputs;
using femview::ReadResultText;
using femview::ResultFile;
using femview::Rgb;

// Test files are named relative to a "data" folder, so the path resolves against the working
// directory the tests run in.
std::string Data(const std::string& name) { return std::string("data/") + name; }

// Table rows as the values of columns 1 to `columns`.
std::vector<std::vector<float>> Rows(const ResultFile& file, int columns) {
    // Rows and columns are both counted from 1, so the result holds rowCount() rows of `columns`
    // values each. For four_lines_of_three.txt with 3 columns it gives
    // {{1,2,3},{4,5,6},{7,8,9},{10,11,12}}.
    std::vector<std::vector<float>> rows;
    for (std::size_t r = 1; r <= file.rowCount(); ++r) {
        std::vector<float> row;
        for (int c = 1; c <= columns; ++c) row.push_back(file.At(r, c));
        rows.push_back(row);
    }
    return rows;
}

// One result file and what reading it must give: the count of numbers read, the count of lines,
// the values a line (the column count), and the whole expected table.
struct ReadingCase {
    const char* file;
    std::size_t values;
    std::size_t lines;
    int columns;
    std::vector<std::vector<float>> rows;
};

class ReadingTest : public testing::TestWithParam<ReadingCase> {};

// Each row is a run of `columns` consecutive values, so the table depends only on the value count
// and the line count, not on where the line breaks fall.
TEST_P(ReadingTest, CutsRowsInRunsOfValuesPerLine) {
    const ReadingCase& c = GetParam();
    const auto file = femview::ReadResultFile(Data(c.file));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->values.size(), c.values);
    EXPECT_EQ(file->lineCount, c.lines);
    EXPECT_EQ(file->columns, c.columns);
    // Comparing the whole table checks both the cut into rows and the zero fill of positions the
    // file never supplied.
    EXPECT_EQ(Rows(*file, c.columns), c.rows);
    // Column 0 and columns beyond C read 0 in every row.
    for (std::size_t r = 1; r <= file->rowCount(); ++r) {
        EXPECT_EQ(file->At(r, 0), 0.0f);
        EXPECT_EQ(file->At(r, c.columns + 1), 0.0f);
        // Even the highest column index reads 0 here, because every case has fewer columns than
        // kMaxColumns.
        EXPECT_EQ(file->At(r, femview::kMaxColumns), 0.0f);
    }
}

// The two rounding cases together pin the tie rule: 2.5 goes down to 2 and 3.5 goes up to 4, so a
// half rounds to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    ResultFiles, ReadingTest,
    testing::Values(
        ReadingCase{
            "four_lines_of_three.txt", 12, 4, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
        // 10 ÷ 4 = 2.5 rounds to 2: values 9 and 10 are not used.
        ReadingCase{"ten_values_on_four_lines.txt", 10, 4, 2, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        // 14 ÷ 4 = 3.5 rounds to 4: positions 15 and 16 were never read and are 0.
        ReadingCase{"fourteen_values_on_four_lines.txt",
                    14,
                    4,
                    4,
                    {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 0, 0}}}));

// A final line end closes the last line without opening a new one, but an empty line after it
// counts. So "1 2\n3 4\n\n" has 3 lines. "\r\n" counts as one line end, as does a lone "\r", and
// commas separate values like spaces.
TEST(ResultText, BlankLinesCountAsLinesAndLineEndsOfEveryKindEndOne) {
    struct Case {
        const char* text;
        std::size_t values, lines;
        int columns;
    } cases[] = {
        {"1 2\n3 4\n", 4, 2, 2},        {"1 2\n3 4", 4, 2, 2},     {"1 2\r\n3 4\r\n", 4, 2, 2},
        {"1 2\r3 4\r", 4, 2, 2},        {"1 2\n3 4\n\n", 4, 3, 1},  // 4 ÷ 3 rounds to 1
        {"1 2 3 4\n\n\n\n\n", 4, 5, 1},                             // 0.8 rounds to 1
        {"1,2,3\n4,5,6\n", 6, 2, 3},    {"1\n\n\n", 1, 3, 0},  // 1 ÷ 3 rounds to 0: every column
                                                               // reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = ReadResultText(c.text, "t.txt");
        ASSERT_TRUE(file) << file.error();
        EXPECT_EQ(file->values.size(), c.values);
        EXPECT_EQ(file->lineCount, c.lines);
        EXPECT_EQ(file->columns, c.columns);
        // Row 1, column 1 holds the first value, 1, whenever there is at least one column. With 0
        // columns even that position reads 0.
        EXPECT_EQ(file->At(1, 1), c.columns > 0 ? 1.0f : 0.0f);
    }
}

// Each message names the file. Parse errors also give the line and the offending text, and the
// width error gives the rounded values a line and both counts it came from.
TEST(ResultFileErrors, NameTheFileAndWhatIsWrong) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"empty.txt", "empty.txt holds no values."},
        {"not_a_number.txt", "not_a_number.txt, line 2: \"abc\" is not a number"},
        {"too_many_values_a_line.txt",
         "too_many_values_a_line.txt has 51 values a line (51 values on 1 lines); at most 50 "
         "can be read."},
    };
    for (const Case& c : cases) {
        const auto file = femview::ReadResultFile(Data(c.file));
        ASSERT_FALSE(file) << c.file;
        EXPECT_EQ(file.error(), c.message);
    }
    // Text holding only line ends and spaces is refused like an empty file, so whitespace alone
    // never yields a table.
    const auto blank = ReadResultText("\n\n  \n", "blank.txt");
    ASSERT_FALSE(blank);
    EXPECT_EQ(blank.error(), "blank.txt holds no values.");
    const auto missing = femview::ReadResultFile(Data("no_such_file.txt"));
    ASSERT_FALSE(missing);
    // For an unreadable path only the file's name is required in the message; the rest of the
    // wording is not pinned.
    EXPECT_NE(missing.error().find("no_such_file.txt"), std::string::npos);
}

// Field texts and the message each bad one gives.
TEST(PlotInputsReading, RefusesEachBadField) {
    struct Case {
        const char* what;
        femview::PlotTexts texts;
        const char* message;
    };
    // Starts from a default PlotTexts and applies one change, so each case has a single bad field
    // and its message is the one reported.
    auto with = [](auto change) {
        femview::PlotTexts texts;
        change(texts);
        return texts;
    };
    // Max and Min are set only with manualScale, and Arrow length only with a vector column,
    // because those fields are read only then. Max and Min are compared as numbers: "2" and "2.0"
    // are equal and refused.
    const Case cases[] = {
        {"x not a number", with([](auto& t) { t.x = "a"; }), "x: \"a\" is not a number"},
        {"y empty", with([](auto& t) { t.y = ""; }), "y is empty"},
        {"z beyond 50", with([](auto& t) { t.z = "51"; }), "z: column 51 is outside 0 to 50."},
        {"x negative", with([](auto& t) { t.x = "-1"; }), "x: column -1 is outside 0 to 50."},
        {"mesh", with([](auto& t) { t.meshSize = "1,5"; }), "Mesh size: \"1,5\" is not a number"},
        {"max", with([](auto& t) {
             t.manualScale = true;
             t.max = "x";
             t.min = "0";
         }),
         "Max: \"x\" is not a number"},
        {"min", with([](auto& t) {
             t.manualScale = true;
             t.max = "1";
             t.min = "";
         }),
         "Min is empty"},
        {"max equals min", with([](auto& t) {
             t.manualScale = true;
             t.max = "2";
             t.min = "2.0";
         }),
         "Max: 2 is not above Min, 2."},
        // A reversed scale would turn the legend over.
        {"max below min", with([](auto& t) {
             t.manualScale = true;
             t.max = "-1";
             t.min = "0.5";
         }),
         "Max: -1 is not above Min, 0.5."},
        {"mesh 0", with([](auto& t) { t.meshSize = "0"; }),
         "Mesh size: a cell's side must be above 0; it is 0."},
        {"mesh negative", with([](auto& t) { t.meshSize = "-1"; }),
         "Mesh size: a cell's side must be above 0; it is -1."},
        {"vector", with([](auto& t) { t.vector = "v"; }), "Vector: \"v\" is not a number"},
        {"vector beyond 50", with([](auto& t) { t.vector = "60"; }),
         "Vector: column 60 is outside 0 to 50."},
        {"colour map", with([](auto& t) { t.colourMap = "jet"; }),
         "Colour map: \"jet\" is none of seed, viridis, viridis-continuous, diverging."},
        {"arrow length", with([](auto& t) {
             t.vector = "4";
             t.arrowLength = "long";
         }),
         "Arrow length: \"long\" is not a number"},
    };
    // Every case must be refused with exactly its own message; the `what` text identifies a
    // failing case.
    for (const Case& c : cases) {
        const auto inputs = femview::ReadPlotInputs(c.texts);
        ASSERT_FALSE(inputs) << c.what;
        EXPECT_EQ(inputs.error(), c.message) << c.what;
    }
}

// Texts that would fail to parse are left in Max and Arrow length to show that reading skips them
// when Autoscale is on and no bars are asked for.
TEST(PlotInputsReading, ReadsOnlyWhatThePressUses) {
    femview::PlotTexts texts;
    texts.max = "not read under Autoscale";
    texts.arrowLength = "not read without bars";
    const auto plain = femview::ReadPlotInputs(texts);
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_FALSE(plain->directionBars);
    EXPECT_FALSE(plain->manualScale);

    // Any Vector number but 0 draws bars; the column is that number rounded half to even.
    texts.vector = "0.4";
    texts.arrowLength = "50";
    const auto bars = femview::ReadPlotInputs(texts);
    ASSERT_TRUE(bars) << bars.error();
    EXPECT_TRUE(bars->directionBars);
    EXPECT_EQ(bars->vectorColumn, 0);
    EXPECT_EQ(bars->arrowLength, 50.0);
    // 4.5 gives column 4, the even neighbour, as in the file reading.
    texts.vector = "4.5";
    EXPECT_EQ(femview::ReadPlotInputs(texts)->vectorColumn, 4);
}

// Records what the plot draws.
struct Recorder : picture::Surface {
    // One FilledBox call: its two corners and its fill colour.
    struct Filled {
        float x1, y1, x2, y2;
        Rgb colour;
    };
    // One Line call. Its colour is checked on arrival rather than stored.
    struct Bar {
        float x1, y1, x2, y2;
    };
    // One Text call: its position and its text. The colour is checked on arrival.
    struct Label {
        float x, y;
        std::string text;
    };
    // Every filled box, in draw order: the cells in row order, then the legend's ground and
    // swatches.
    std::vector<Filled> boxes;
    std::vector<Bar> bars;
    std::vector<Label> labels;
    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override {
        boxes.push_back({x1, y1, x2, y2, colour});
    }
    // Lines drawn by the plot are the white direction bars, so any other colour fails the test.
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        EXPECT_EQ(colour, (Rgb{255, 255, 255}));
        bars.push_back({x1, y1, x2, y2});
    }
    // Legend labels are drawn in black.
    void Text(float x, float y, std::string_view text, Rgb colour) override {
        EXPECT_EQ(colour, (Rgb{0, 0, 0}));
        labels.push_back({x, y, std::string(text)});
    }
    // The plot may use only FilledBox, Line and Text; any other drawing call fails the test.
    void Box(float, float, float, float, Rgb) override { ADD_FAILURE() << "no outlines"; }
    void Circle(float, float, float, Rgb) override { ADD_FAILURE() << "no circles"; }
    void Polyline(std::span<const picture::Point>, Rgb, picture::Stroke) override {
        ADD_FAILURE() << "no polylines";
    }
    void FilledPolygon(std::span<const picture::Point>, Rgb) override {
        ADD_FAILURE() << "no polygons";
    }
    void PlacedText(float, float, std::string_view, Rgb, picture::Anchor) override {
        ADD_FAILURE() << "no placed text";
    }
    // The cells come first, then the legend's white ground and ten swatches.
    std::vector<Filled> cells() const { return {boxes.begin(), boxes.end() - 11}; }
};

// kClass5 is the default map's colour for class 5, the class the equal-values test expects.
constexpr Rgb kRed{255, 0, 0}, kBlack{0, 0, 0}, kClass5{127, 255, 0};

// Reads the text, plans and draws. A read or plan failure is reported through EXPECT_TRUE, and a
// failed plan leaves an empty recorder and planOut untouched.
Recorder Draw(const std::string& text, const PlotInputs& inputs,
              femview::PlotPlan* planOut = nullptr) {
    const auto file = ReadResultText(text, "t.txt");
    EXPECT_TRUE(file) << file.error();
    const auto plan = PlanPlot(*file, inputs);
    EXPECT_TRUE(plan) << plan.error();
    Recorder recorder;
    if (plan) {
        femview::DrawPlot(*plan, *file, recorder);
        if (planOut) *planOut = *plan;
    }
    return recorder;
}

// With a default mesh size of 1, x and y each span 0 + 1, so the scale is 5000 / 1. The cell then
// fills x 1700..6700, and y runs from 5500 at its lower edge up to 500, as screen y grows
// downward.
TEST(Plot, OneRowFillsTheWholePlotSquare) {
    femview::PlotPlan plan;
    const Recorder drawn = Draw("0 0 7\n", PlotInputs{}, &plan);
    EXPECT_EQ(plan.plotScale, 5000.0);
    ASSERT_EQ(drawn.cells().size(), 1u);
    const auto cell = drawn.cells()[0];
    EXPECT_EQ(cell.x1, 1700.0f);
    EXPECT_EQ(cell.y1, 5500.0f);
    EXPECT_EQ(cell.x2, 6700.0f);
    EXPECT_EQ(cell.y2, 500.0f);
    EXPECT_EQ(plan.fields.xmin, "0");
    EXPECT_EQ(plan.fields.xmax, "0");
    EXPECT_EQ(plan.fields.columns, "3");
    EXPECT_EQ(plan.fields.division, "10");
}

// The larger of the two spans sets one scale for both axes, so cells stay square and the field
// keeps its shape.
TEST(Plot, KeepsTheAspectRatioAndPlacesTheLowerLeftCorner) {
    // x spans 0..3 (+1 = 4), y spans 0..1 (+1 = 2): the scale is 5000 / 4.
    femview::PlotPlan plan;
    const Recorder drawn = Draw("0 0 1\n3 1 2\n", PlotInputs{}, &plan);
    EXPECT_DOUBLE_EQ(plan.plotScale, 1250.0);
    const auto cells = drawn.cells();
    ASSERT_EQ(cells.size(), 2u);
    // Row 2 at (3, 1): x1 = 1700 + 3 × 1250 = 5450 and x2 = 5450 + 1250 = 6700; y1 = 5500 − 1250 =
    // 4250 and y2 = 4250 − 1250 = 3000.
    EXPECT_EQ(cells[1].x1, 1700.0f + 3 * 1250.0f);
    EXPECT_EQ(cells[1].y1, 5500.0f - 1250.0f);
    EXPECT_EQ(cells[1].x2, 6700.0f);
    EXPECT_EQ(cells[1].y2, 5500.0f - 2500.0f);
}

// Every z is 2, so the range widens by 0.5 each way to 1.5..2.5. Its tenth is 0.1, and 2 lies (2 −
// 1.5) / 0.1 = 5 classes up.
TEST(Plot, EqualValuesWidenToClassFive) {
    femview::PlotPlan plan;
    const Recorder drawn = Draw("0 0 2\n1 0 2\n0 1 2\n", PlotInputs{}, &plan);
    EXPECT_EQ(plan.fields.max, "2.5");
    EXPECT_EQ(plan.fields.min, "1.5");
    EXPECT_DOUBLE_EQ(plan.classWidth, 0.1);
    for (const auto& cell : drawn.cells()) EXPECT_EQ(cell.colour, kClass5);
    // The eleven labels run from Min to Max in steps of one class width. The whole number shows
    // with a trailing point, as "2.".
    const std::vector<std::string> labels{"1.5", "1.6", "1.7", "1.8", "1.9", "2.",
                                          "2.1", "2.2", "2.3", "2.4", "2.5"};
    ASSERT_EQ(drawn.labels.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(drawn.labels[i].text, labels[i]);
        EXPECT_EQ(drawn.labels[i].x, 600.0f);
        // Labels sit at x 600, the first at 5300 and each next one 200 higher on the screen.
        EXPECT_EQ(drawn.labels[i].y, 5500.0f - 200.0f * static_cast<float>(i + 1));
    }
}

// Rows run along x, so the cells come back in the same order as the values −3, 0, 4.5, 10 and 20.
TEST(Plot, ColourClassesFollowTheScale) {
    const std::string text = "0 0 -3\n1 0 0\n2 0 4.5\n3 0 10\n4 0 20\n";
    // Autoscale: the largest value is red, the smallest black.
    const auto autoscale = Draw(text, PlotInputs{}).cells();
    EXPECT_EQ(autoscale.front().colour, kBlack);
    EXPECT_EQ(autoscale.back().colour, kRed);

    // Manual 0..10: below Min black, above Max red, 4.5 in class 4.
    PlotInputs manual;
    manual.manualScale = true;
    manual.manualMax = 10;
    manual.manualMin = 0;
    femview::PlotPlan plan;
    const auto cells = Draw(text, manual, &plan).cells();
    // With a manual scale the Max and Min fields are not written back.
    EXPECT_FALSE(plan.fields.scaleWritten);
    EXPECT_EQ(cells[0].colour, kBlack);
    EXPECT_EQ(cells[1].colour, kBlack);
    // Width 1: 4.5 gives class 4, green. 10 gives 10, past the top, and lands on 9 (red). 0 is
    // class 0 (black), and −3 lies below Min.
    EXPECT_EQ(cells[2].colour, (Rgb{0, 255, 0}));
    EXPECT_EQ(cells[3].colour, kRed);
    EXPECT_EQ(cells[4].colour, kRed);
}

// A column beyond the file's width would read 0 in every row: a field of zeros that is not in
// the file. Column 0 stays a column of zeros by choice. The file has 3 columns.
TEST(PlotErrors, ColumnBeyondTheFileIsRefused) {
    struct Case {
        const char* what;
        std::int16_t x, y, z, vector;
        const char* message;  // empty: planned
    };
    const Case cases[] = {
        {"all within", 1, 2, 3, 0, ""},
        {"column 0 reads zeros", 0, 2, 3, 0, ""},
        {"z one beyond", 1, 2, 4, 0, "z: column 4 is beyond the file's 3 columns."},
        {"x far beyond", 50, 2, 3, 0, "x: column 50 is beyond the file's 3 columns."},
        {"y beyond", 1, 7, 3, 0, "y: column 7 is beyond the file's 3 columns."},
        {"vector within", 1, 2, 3, 3, ""},
        {"vector beyond", 1, 2, 3, 4, "Vector: column 4 is beyond the file's 3 columns."},
    };
    // Six values on two lines give the file 3 columns.
    const auto file = ReadResultText("0 0 1\n1 0 2\n", "t.txt");
    ASSERT_TRUE(file);
    for (const Case& c : cases) {
        PlotInputs inputs;
        inputs.xColumn = c.x;
        inputs.yColumn = c.y;
        inputs.zColumn = c.z;
        // Bars are turned on exactly as reading the texts would: for any vector column but 0.
        inputs.directionBars = c.vector != 0;
        inputs.vectorColumn = c.vector;
        const auto plan = PlanPlot(*file, inputs);
        // A planned case compares as an empty string, so one check covers both outcomes.
        EXPECT_EQ(plan ? std::string() : plan.error(), c.message) << c.what;
    }
    // The names are the caller's, as the command line gives them.
    femview::PlotFieldNames names;
    names.z = "--z";
    PlotInputs beyond;
    beyond.yColumn = 1;
    beyond.zColumn = 9;
    // Two values on two lines give 1 column, and the message uses the singular "column".
    const auto oneColumn = ReadResultText("5\n6\n", "t.txt");
    EXPECT_EQ(PlanPlot(*oneColumn, beyond, names).error(),
              "--z: column 9 is beyond the file's 1 column.");
}

// An infinite quotient lands on class 9 or 0 by its sign, and NaN lands on 0. Finite quotients are
// cut down, so 5.5 gives 5 and 0.99 gives 0.
TEST(Plot, ClassOfAnInfiniteOrUndefinedQuotientIsAnEnd) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(femview::ColourClass(1e300, -1e300, 1e-300), 9);
    EXPECT_EQ(femview::ColourClass(-1e300, 1e300, 1e-300), 0);
    EXPECT_EQ(femview::ColourClass(inf, 0, 1), 9);
    EXPECT_EQ(femview::ColourClass(0, 0, 0), 0);  // 0 ÷ 0
    EXPECT_EQ(femview::ColourClass(5.5, 0, 1), 5);
    EXPECT_EQ(femview::ColourClass(0.99, 0, 1), 0);
}

TEST(Plot, DirectionBarsAreCentredOnTheLowerLeftCorner) {
    PlotInputs inputs;
    inputs.directionBars = true;
    inputs.vectorColumn = 4;
    inputs.arrowLength = 100;
    // Two rows a unit apart span 2 each way, so the scale is 2500. Row 2's corner is at x 1700 +
    // 2500 = 4200 and y 5500 − 2500 = 3000.
    const Recorder flat = Draw("0 0 1 0\n1 1 2 0\n", inputs);
    ASSERT_EQ(flat.bars.size(), 2u);
    // Scale 2500: the second cell's corner lies at (4200, 3000).
    const auto bar = flat.bars[1];
    // Angle 0 lies along x. The arrow length of 100 reaches each way from the corner, making a bar
    // 200 long.
    EXPECT_FLOAT_EQ(bar.x1, 4100.0f);
    EXPECT_FLOAT_EQ(bar.x2, 4300.0f);
    EXPECT_FLOAT_EQ(bar.y1, 3000.0f);
    EXPECT_FLOAT_EQ(bar.y2, 3000.0f);

    // One row gives scale 5000 and corner (1700, 5500). At 90° the bar stands upright through that
    // corner, from y 5600 to 5400.
    const Recorder upright = Draw("0 0 1 90\n", inputs);
    ASSERT_EQ(upright.bars.size(), 1u);
    EXPECT_NEAR(upright.bars[0].x1, 1700.0f, 1e-3);
    EXPECT_FLOAT_EQ(upright.bars[0].y1, 5600.0f);  // the lower end, below on the screen
    EXPECT_FLOAT_EQ(upright.bars[0].y2, 5400.0f);

    // Without a vector column no Line calls are made at all.
    EXPECT_TRUE(Draw("0 0 1 0\n", PlotInputs{}).bars.empty());
}

TEST(Plot, LegendGroundSwatchesAndLabels) {
    const Recorder drawn = Draw("0 0 0\n1 1 10\n", PlotInputs{});
    // Two cells, the white ground and ten swatches make 13 boxes.
    ASSERT_EQ(drawn.boxes.size(), 13u);
    const auto ground = drawn.boxes[2];
    EXPECT_EQ(ground.colour, (Rgb{255, 255, 255}));
    EXPECT_EQ(ground.x1, 100.0f);
    EXPECT_EQ(ground.y1, 3250.0f);
    EXPECT_EQ(ground.x2, 1400.0f);
    EXPECT_EQ(ground.y2, 5500.0f);
    const auto top = drawn.boxes[3];
    EXPECT_EQ(top.colour, kRed);
    // Swatches are 150 high and step 200 apart. Bottom is 5250..5400, so the tenth, red one is at
    // 5250 − 9 × 200 = 3450.
    EXPECT_EQ(top.y1, 3450.0f);
    EXPECT_EQ(top.y2, 3600.0f);
    const auto bottom = drawn.boxes[12];
    EXPECT_EQ(bottom.colour, kBlack);
    EXPECT_EQ(bottom.x1, 200.0f);
    EXPECT_EQ(bottom.y1, 5250.0f);
    EXPECT_EQ(bottom.x2, 500.0f);
    EXPECT_EQ(bottom.y2, 5400.0f);
    // Values 0..10 give class width 1, so the labels run 0, 1, … 10. The last one is at 5300 − 10
    // × 200 = 3300.
    EXPECT_EQ(drawn.labels.front().text, ".");  // "####.####" shows 0 as a lone point
    EXPECT_EQ(drawn.labels[1].text, "1.");
    EXPECT_EQ(drawn.labels.back().text, "10.");
    EXPECT_EQ(drawn.labels.back().y, 3300.0f);
}

TEST(Plot, RangesFindTheTrueEndsFarFromTheOrigin) {
    // The ranges start from the data, so coordinates beyond 10^10 keep their true smallest
    // value and values beyond 10^30 their true largest.
    femview::PlotPlan plan;
    // A mesh size of 1e10 keeps the cells in proportion to coordinates this large.
    Draw("2e10 3e10 -2e30\n4e10 5e10 -4e30\n", PlotInputs{.meshSize = 1e10}, &plan);
    EXPECT_EQ(plan.fields.xmin, "2E+10");
    EXPECT_EQ(plan.fields.xmax, "4E+10");
    EXPECT_EQ(plan.fields.ymin, "3E+10");
    EXPECT_EQ(plan.fields.max, "-2E+30");
    EXPECT_EQ(plan.fields.min, "-4E+30");
}

TEST(PlotErrors, NoCellWidthOrColourScaleWidth) {
    struct Case {
        const char* what;
        std::string text;
        PlotInputs inputs;
        std::string message;
    };
    // Each input holds one setting that leaves no usable cell width, bar length or colour scale.
    PlotInputs zeroMesh;
    zeroMesh.meshSize = 0;
    PlotInputs negativeMesh;
    negativeMesh.meshSize = -5;
    PlotInputs tinyMesh;
    tinyMesh.meshSize = 1e-320;
    PlotInputs longBars;
    longBars.directionBars = true;
    longBars.vectorColumn = 1;
    longBars.arrowLength = 1e300;
    // Span 0 + mesh 0 is 0, and span 1 + mesh −5 is −4. 5000 / 1e-320 overflows a double, and
    // 1e300 twips exceeds a float. At 1e20, ± 0.5 no longer changes the value, so the range cannot
    // widen. The value shows as the float the file stored.
    const Case cases[] = {
        {"one column, mesh 0", "0 0 1\n0 1 2\n0 2 3\n", zeroMesh,
         "Mesh size: (xmax − xmin) + mesh size is 0, so the cells have no width."},
        {"negative span", "0 0 1\n1 1 2\n", negativeMesh,
         "Mesh size: (xmax − xmin) + mesh size is -4, so the cells have no width."},
        {"scale beyond a double", "0 0 1\n", tinyMesh,
         "Mesh size: the cells are too small to plot."},
        {"bars beyond a single", "0 0 1\n", longBars,
         "Arrow length: 1E+300 twips is too long to draw."},
        {"equal values too large to widen", "0 0 1e20\n1 1 1e20\n", PlotInputs{},
         "Every z value is 1.00000002004088E+20: too large to widen into a colour scale."},
    };
    for (const Case& c : cases) {
        const auto file = ReadResultText(c.text, "t.txt");
        ASSERT_TRUE(file);
        const auto plan = PlanPlot(*file, c.inputs);
        ASSERT_FALSE(plan) << c.what;
        EXPECT_EQ(plan.error(), c.message) << c.what;
    }
    // Max − Min = 2e308 overflows a double, so no class width can be formed.
    PlotInputs farApart;
    farApart.manualScale = true;
    farApart.manualMax = 1e308;
    farApart.manualMin = -1e308;
    const auto file = ReadResultText("0 0 1\n", "t.txt");
    // Only the refusal is checked here; the message is not pinned.
    EXPECT_FALSE(PlanPlot(*file, farApart));
}

}  // namespace
