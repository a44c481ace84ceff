#pragma once
// The result plot: every row of the result table as a square cell filled with the colour of
// its value's class, ten classes between the ends of the colour scale, optional white
// direction bars through each cell's lower-left corner, and a legend of the ten colours with
// their class limits.
//
// The plot lies in picture twips: the smallest x of the data at 1700, the smallest y at 5500,
// the data filling at most the square from (1700, 500) to (6700, 5500). A view zooms and pans
// that square: the field is drawn afresh from the data at the view's scale, clipped to the
// square and framed by axes in the file's units, while the legend stays where it is.

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "femview/colour_map.h"
#include "femview/result_file.h"
#include "numtext/constants.h"
#include "numtext/result.h"
#include "picture/surface.h"

namespace femview {

using numtext::kPi;  // the six-decimal π that turns the directions into radians
// The picture keeps the window's grey as its ground.
inline constexpr picture::Rgb kPictureGround{224, 224, 224};
inline constexpr int kPictureWidthTwips = 7000;
inline constexpr int kPictureHeightTwips = 6000;

// The square that the data fill at most, in picture twips.
inline constexpr double kPlotLeft = 1700, kPlotTop = 500, kPlotRight = 6700, kPlotBottom = 5500;

// What the window's fields hold at the press, as read from their texts.
struct PlotInputs {
    std::int16_t xColumn = 1;
    std::int16_t yColumn = 2;
    std::int16_t zColumn = 3;
    double meshSize = 1.0;  // cell side m, in the file's length unit
    bool manualScale = false;
    double manualMax = 0.0;  // read only under "Manual set"
    double manualMin = 0.0;
    bool directionBars = false;  // the Vector field's number is not 0
    std::int16_t vectorColumn = 0;
    double arrowLength = 100.0;  // half length of a bar in twips; read only with bars
    ColourMap colourMap = ColourMap::Seed;
};

// The field texts of a press, and the names that messages give each field.
struct PlotTexts {
    std::string x = "1", y = "2", z = "3", meshSize = "1";
    bool manualScale = false;
    std::string max, min;
    std::string vector = "0", arrowLength = "100";
    std::string colourMap = "seed";  // a name of ColourMapNamed
};
struct PlotFieldNames {
    std::string x = "x", y = "y", z = "z", meshSize = "Mesh size", max = "Max", min = "Min",
                vector = "Vector", arrowLength = "Arrow length", colourMap = "Colour map";
};

// Reads the texts as the viewer reads its fields: column numbers as 16-bit integers within 0
// to 50, the mesh size, Max, Min and the arrow length as doubles. The mesh size must be above
// 0. Max and Min are read only under "Manual set", and Max must be above Min; the arrow length
// is read only when the Vector number is not 0.
// Fails with a message naming the field (for a colour map: the names it may be).
numtext::Result<PlotInputs> ReadPlotInputs(const PlotTexts& texts,
                                           const PlotFieldNames& names = {});

// The texts that a load writes into the window's fields.
struct PlotFields {
    std::string columns;                 // Text7: C
    std::string xmin, xmax, ymin, ymax;  // Text14, Text15, Text16, Text17
    bool scaleWritten = false;           // Text8 and Text9 are written under "Autoscale" only
    std::string max, min;                // Text8, Text9
    double maxValue = 0, minValue = 0;   // the numbers those two show, when written
    std::string division = "10";         // Text11
};

// Everything a load computes before it draws: once a plan exists the drawing cannot fail.
struct PlotPlan {
    PlotInputs inputs;
    PlotFields fields;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double plotScale = 0;  // PlotScale, twips per file unit
    // The ends of the colour scale: Max and Min, or for the diverging map ±the larger of
    // their sizes, so that 0 lies in the middle.
    double scaleMax = 0;
    double scaleMin = 0;
    double classWidth = 0;                     // w = (scaleMax − scaleMin) ÷ 10
    std::array<std::string, 11> legendLabels;  // label i + 1 = scaleMin + i × w, "####.####"

    // Picture twips of a data point, in double precision, and back.
    double X(double u) const { return kPlotLeft + plotScale * (u - xmin); }
    double Y(double v) const { return kPlotBottom - plotScale * (v - ymin); }
    double U(double twipsX) const { return xmin + (twipsX - kPlotLeft) / plotScale; }
    double V(double twipsY) const { return ymin + (kPlotBottom - twipsY) / plotScale; }

    std::array<Rgb, kClassCount> classColours;  // of the plan's colour map

    // The colour of a cell of value z under the plan's colour map.
    Rgb CellColour(double z) const;
};

// A zoom and pan of the plot square: a point of the whole picture at twips p is shown at
// zoom × p + shift. The whole field is zoom 1 and no shift; a view never shows less than the
// square, nor zooms further than a millionfold.
struct FieldView {
    double zoom = 1;
    double shiftX = 0, shiftY = 0;

    bool whole() const { return zoom == 1 && shiftX == 0 && shiftY == 0; }
    double X(double twipsX) const { return zoom * twipsX + shiftX; }
    double Y(double twipsY) const { return zoom * twipsY + shiftY; }
    // Where a point shown at (shownX, shownY) lies in the whole picture.
    double WholeX(double shownX) const { return (shownX - shiftX) / zoom; }
    double WholeY(double shownY) const { return (shownY - shiftY) / zoom; }
};
inline constexpr double kMostZoom = 1e6;
// The view zoomed by `factor` about the shown point (atX, atY), which stays where it is
// (unless the zoom or the square's edges stop it).
FieldView Zoomed(const FieldView& view, double atX, double atY, double factor);
// The view moved by (dx, dy) twips as shown, as far as the square's edges allow.
FieldView Panned(const FieldView& view, double dx, double dy);

// Ranges, scale, colour scale and legend of the table. Fails, naming the field as `names` does,
// when a column (x, y, z, or Vector with bars) lies beyond the file's columns:
//   z: column 5 is beyond the file's 4 columns.
// Fails too when the cells have no width ((xmax − xmin) + m or (ymax − ymin) + m is 0 or
// less), when the colour scale has no width or no finite one, or when the plot lies beyond
// what a picture can hold.
numtext::Result<PlotPlan> PlanPlot(const ResultFile& table, const PlotInputs& inputs,
                                   const PlotFieldNames& names = {});

// The class of a value: the largest whole number not above (z − Min) ÷ w, where everything
// from 9 up is 9 and everything below 1 is 0 (also a quotient that is not a number).
inline int ColourClass(double z, double scaleMin, double classWidth) {
    const double quotient = (z - scaleMin) / classWidth;
    // Checked before the conversion: an infinite or undefined quotient has no whole number.
    if (quotient >= kClassCount - 1) return kClassCount - 1;
    if (!(quotient >= 1.0)) return 0;
    return static_cast<int>(std::floor(quotient));
}

inline Rgb PlotPlan::CellColour(double z) const {
    if (IsContinuous(inputs.colourMap)) {
        return ContinuousColour(inputs.colourMap, (z - scaleMin) / (scaleMax - scaleMin));
    }
    return classColours[static_cast<std::size_t>(ColourClass(z, scaleMin, classWidth))];
}

// Draws the cells row by row, the direction bars, then the legend. The picture is not
// cleared first. A view other than the whole field also draws a frame with axes, and clips
// cells and bars to the plot square; the bars keep their length in twips.
void DrawPlot(const PlotPlan& plan, const ResultFile& table, picture::Surface& surface,
              const FieldView& view = {});

// The picture of a load: the grey ground of Picture1 and the plot drawn over it.
picture::Drawing FieldPicture(std::shared_ptr<const ResultFile> table, const PlotPlan& plan,
                              const FieldView& view = {});

// The name of the plotted column, for titles and legends: "z (column 3)".
std::string ValueName(const PlotInputs& inputs);

// The picture of a load for a report, as "Save picture…" and tamsu-cli write it: the view of
// the field in the same square, framed by axes in the file's units (the whole field as well),
// and right of it a legend titled with the column's name, its class limits labelled as a
// chart labels its ticks ("0.001", "25", "500000"). White ground; the window's own picture
// keeps the viewer's legend.
inline constexpr int kReportWidthTwips = 9400;
picture::Drawing FieldReportPicture(std::shared_ptr<const ResultFile> table, const PlotPlan& plan,
                                    const FieldView& view = {});

}  // namespace femview
