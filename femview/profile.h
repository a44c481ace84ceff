#pragma once
// Reading values off the loaded field: the value under one point (the window's status line and
// tamsu-cli fav --probe), and the values along a line (the profile window and --profile), with
// the profile's CSV text and picture.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "femview/cell_index.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "numtext/result.h"
#include "picture/surface.h"

namespace femview {

// The field as a load left it: the table, its plan and the index of its cells.
struct LoadedField {
    LoadedField(std::shared_ptr<const ResultFile> table, const PlotPlan& plan);
    std::shared_ptr<const ResultFile> table;
    PlotPlan plan;
    CellIndex index;

    // The value of the cell that covers (u, v), or none.
    std::optional<float> ValueAt(double u, double v) const;
};

// "value" of a probe: the cell's value in the general form, or "-" where no cell covers it.
std::string ProbeValueText(const LoadedField& field, double u, double v);

// The status line for the pointer at (u, v), in the file's units, shown to `resolution` (the
// size of a pixel in those units): x and y, and over a cell its value, class and, when the
// plot draws directions, its direction, e.g.
//   x 12.5   y 3.2   value 4.25   class 6   direction 30
// Without `readCell`, only x and y.
std::string PointerStatus(const LoadedField& field, double u, double v, double resolution,
                          bool readCell = true);

struct ProfileLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // from A to B, in the file's units
};
struct ProfileSample {
    double distance = 0;  // from A along the line
    double x = 0, y = 0;
    std::optional<float> value;  // none where no cell covers the point
};
inline constexpr int kDefaultSamples = 200;
inline constexpr int kMostSamples = 1000000;

// `count` (2 to kMostSamples) points evenly spaced from A to B, both included, each with the
// value of the cell that covers it.
std::vector<ProfileSample> SampleProfile(const LoadedField& field, const ProfileLine& line,
                                         int count);

// A sample's numbers in the general form; no value where no cell covers the point.
struct ProfileSampleTexts {
    std::string distance, x, y;
    std::optional<std::string> value;
};
ProfileSampleTexts SampleTexts(const ProfileSample& sample);

// The CSV of a profile: the header "distance,x,y,value", then one line a sample as SampleTexts
// gives it, an empty cell for no value; lines end in "\r\n".
std::string ProfileCsv(const std::vector<ProfileSample>& samples);

// Fails when no sample of the profile lies on a cell of the field:
//   the profile from (0, 5) to (1, 5) lies wholly outside the field
numtext::Status CheckProfileMeetsField(const std::vector<ProfileSample>& samples,
                                       const ProfileLine& line);

// The profile as a chart of value against distance, with axes, ticks and titles: the line is
// broken where no cell covers it. `valueName` names the plotted column, e.g. "z (column 3)".
// The title names A and B to the precision of the field's coordinates (single precision).
picture::Drawing ProfilePicture(const std::vector<ProfileSample>& samples, const ProfileLine& line,
                                const std::string& valueName);
inline constexpr int kProfileWidthTwips = 9000;
inline constexpr int kProfileHeightTwips = 6000;

// Reads "X,Y" (count 2) or "X1,Y1,X2,Y2" (count 4): numbers separated by commas. Fails naming
// `name`, e.g. --probe: "1;2" is not X,Y.
numtext::Result<std::vector<double>> ReadCoordinates(std::string_view text, std::size_t count,
                                                     const std::string& name,
                                                     const std::string& form);
// Reads a sample count, 2 to kMostSamples.
numtext::Result<int> ReadSampleCount(std::string_view text, const std::string& name);

}  // namespace femview
