#pragma once
// The colour maps of the result plot. The seed's ten classes are the default: black through
// blues and greens to red, not ordered in lightness, so a reader cannot rank two colours by eye.
// The others are ordered: viridis grows steadily lighter from dark violet to yellow, in ten
// classes or continuously; the diverging map runs from dark blue through near-white at 0 to
// dark red, for signed fields such as shear stress, and its scale is centred on 0.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "picture/surface.h"

namespace femview {

using Rgb = picture::Rgb;

inline constexpr int kClassCount = 10;

enum class ColourMap { Seed, Viridis, ViridisContinuous, Diverging };

// The names tamsu-cli takes ("seed", "viridis", "viridis-continuous", "diverging") and the
// captions the window lists, in the window's order.
std::optional<ColourMap> ColourMapNamed(std::string_view name);
std::string_view NameOf(ColourMap map);
std::string_view CaptionOf(ColourMap map);
std::vector<ColourMap> AllColourMaps();

// A continuous map colours each value by where it lies on the scale; the others by class.
bool IsContinuous(ColourMap map);
// The colour of class 0 to 9 (beyond those, the nearest end). For a continuous map, the
// colour at the middle of the class.
Rgb ClassColour(ColourMap map, int colourClass);
// The colour at `fraction` of the way from the low end (0) to the high end (1) of the scale,
// ends included beyond them.
Rgb ContinuousColour(ColourMap map, double fraction);

}  // namespace femview
