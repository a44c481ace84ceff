#pragma once
// The lower-hemisphere stereographic plot of the three principal axes, equal-angle (Wulff)
// as the tool always drew it or equal-area (Schmidt), with a 10° grid and the principal
// planes when asked, as a list of drawing steps in the picture's user units: the top-left
// corner is (-300, -300), one unit is 4.940004 twips, y grows downward, the centre of the net
// is (0, 0) and the net radius is 200. The steps become a picture's layer through any picture
// surface.

#include <string>
#include <variant>
#include <vector>

#include "numtext/print_line.h"
#include "picture/surface.h"
#include "stress/principal_stress_3d.h"

namespace stress {

// The picture area and its user scale.
inline constexpr int kStereoPictureTwips = 3132;  // width and height
inline constexpr double kStereoScaleLeft = -300;
inline constexpr double kStereoScaleTop = -300;
inline constexpr double kStereoTwipsPerUnit = 4.940004;
inline constexpr double kStereoNetRadius = 200;

enum class PlotLetters { Compass, XY };  // N, S, E, W, or y and x
enum class PlotCaptions { NamesAndValues, NamesOnly, None };
enum class PlotNet { EqualAngle, EqualArea };

struct PlotOptions {
    PlotLetters letters = PlotLetters::Compass;
    PlotCaptions captions = PlotCaptions::NamesAndValues;
    PlotNet net = PlotNet::EqualAngle;
    bool grid = false;    // great and small circles every 10°
    bool planes = false;  // the great circle of the plane normal to each principal axis
};

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// Where an axis (phai, theta in degrees) falls: opposite to the azimuth, where its downward
// end projects, at ρ = 200 tan(θ/2) from the centre on the equal-angle net and
// ρ = 200 √2 sin(θ/2) on the equal-area net (θ/2 = 45° − plunge/2). π is 3.141593.
PlotPoint ProjectAxis(double phai, double theta, PlotNet net = PlotNet::EqualAngle);

// Where a direction of the lower hemisphere falls, by its E, N and V components (a unit vector
// with V at most 0).
PlotPoint ProjectDownward(double e, double n, double v, PlotNet net);

// The drawing steps, each in single-precision user units as the picture takes them.
struct PlotText {  // set the current position, then print the text and its separator
    float x = 0, y = 0;
    std::string text;
    numtext::Separator separator = numtext::Separator::LineEnd;
};
struct PlotLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PlotCircle {
    float x = 0, y = 0, radius = 0;
};
struct PlotBox {  // outline only
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PlotCurve {  // smoothed, for the grid and the planes
    std::vector<picture::Point> points;
    picture::Rgb colour;
    picture::Stroke stroke = picture::Stroke::Solid;
};
struct PlotLabel {  // the name of the net, in a corner
    float x = 0, y = 0;
    std::string text;
    picture::Anchor anchor;
};
using PlotStep = std::variant<PlotText, PlotLine, PlotCircle, PlotBox, PlotCurve, PlotLabel>;

// One complete plot, in drawing order: letters, the grid if asked, net, axes, the planes if
// asked, markers (s1 circle, s2 triangle, s3 square), the captions the options ask for, and
// the name of the net when it is not the plain equal-angle one. It is drawn over what the
// picture holds; with the first three options only, it is the plot the tool always drew.
std::vector<PlotStep> StereoPlotSteps(const PrincipalStresses& stresses,
                                      const PlotOptions& options);

// The picture area with its user scale and white ground, and no plot yet.
picture::Drawing StereoPicture();

// One plot as a layer of that picture, in black.
picture::Layer StereoPlotLayer(const PrincipalStresses& stresses, const PlotOptions& options);

// The plots, layers of StereoPlotLayer, drawn for a picture of `widthTwips` × `heightTwips`: at
// the picture area's size or below, the picture area as it always was; larger, the net as large
// as the picture allows with room below it for a legend of the marker shapes (S1 circle, S2
// triangle, S3 square) and "lower hemisphere", for a grown window or a picture for a report.
picture::Drawing StereoPictureFor(int widthTwips, int heightTwips,
                                  std::vector<picture::Layer> plots);
inline constexpr int kStereoReportWidthTwips = 6000;
inline constexpr int kStereoReportHeightTwips = 6900;

}  // namespace stress
