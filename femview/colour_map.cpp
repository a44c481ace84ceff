/*
 * Looks up the colour maps by name and gives the colour of a class or of a point on the scale. The
 * one table kNames ties each map to its command-line name and its caption, and its order is the
 * order the window lists. Colours come from three fixed tables: a 256-step viridis ramp, an
 * 11-step blue-white-red ramp and the seed's ten classes. ClassColour picks one colour per class.
 * ContinuousColour goes through Along, which draws a straight line between two neighbouring ramp
 * entries, and Mix, which does this for each channel. Classes beyond 0 to 9 and fractions beyond 0
 * to 1 are held to the nearest end.
 */
#include "femview/colour_map.h"

#include <algorithm>
#include <cmath>

namespace femview {

namespace {

// Viridis (van der Walt and Smith, 2015; released to the public domain) in 256 steps, each
// channel rounded to 0–255: from #440154 at the low end to #FDE725 at the high end.
constexpr std::array<Rgb, 256> kViridis{{
    {68, 1, 84},    {68, 2, 86},    {69, 4, 87},    {69, 5, 89},    {70, 7, 90},    {70, 8, 92},
    {70, 10, 93},   {70, 11, 94},   {71, 13, 96},   {71, 14, 97},   {71, 16, 99},   {71, 17, 100},
    {71, 19, 101},  {72, 20, 103},  {72, 22, 104},  {72, 23, 105},  {72, 24, 106},  {72, 26, 108},
    {72, 27, 109},  {72, 28, 110},  {72, 29, 111},  {72, 31, 112},  {72, 32, 113},  {72, 33, 115},
    {72, 35, 116},  {72, 36, 117},  {72, 37, 118},  {72, 38, 119},  {72, 40, 120},  {72, 41, 121},
    {71, 42, 122},  {71, 44, 122},  {71, 45, 123},  {71, 46, 124},  {71, 47, 125},  {70, 48, 126},
    {70, 50, 126},  {70, 51, 127},  {70, 52, 128},  {69, 53, 129},  {69, 55, 129},  {69, 56, 130},
    {68, 57, 131},  {68, 58, 131},  {68, 59, 132},  {67, 61, 132},  {67, 62, 133},  {66, 63, 133},
    {66, 64, 134},  {66, 65, 134},  {65, 66, 135},  {65, 68, 135},  {64, 69, 136},  {64, 70, 136},
    {63, 71, 136},  {63, 72, 137},  {62, 73, 137},  {62, 74, 137},  {62, 76, 138},  {61, 77, 138},
    {61, 78, 138},  {60, 79, 138},  {60, 80, 139},  {59, 81, 139},  {59, 82, 139},  {58, 83, 139},
    {58, 84, 140},  {57, 85, 140},  {57, 86, 140},  {56, 88, 140},  {56, 89, 140},  {55, 90, 140},
    {55, 91, 141},  {54, 92, 141},  {54, 93, 141},  {53, 94, 141},  {53, 95, 141},  {52, 96, 141},
    {52, 97, 141},  {51, 98, 141},  {51, 99, 141},  {50, 100, 142}, {50, 101, 142}, {49, 102, 142},
    {49, 103, 142}, {49, 104, 142}, {48, 105, 142}, {48, 106, 142}, {47, 107, 142}, {47, 108, 142},
    {46, 109, 142}, {46, 110, 142}, {46, 111, 142}, {45, 112, 142}, {45, 113, 142}, {44, 113, 142},
    {44, 114, 142}, {44, 115, 142}, {43, 116, 142}, {43, 117, 142}, {42, 118, 142}, {42, 119, 142},
    {42, 120, 142}, {41, 121, 142}, {41, 122, 142}, {41, 123, 142}, {40, 124, 142}, {40, 125, 142},
    {39, 126, 142}, {39, 127, 142}, {39, 128, 142}, {38, 129, 142}, {38, 130, 142}, {38, 130, 142},
    {37, 131, 142}, {37, 132, 142}, {37, 133, 142}, {36, 134, 142}, {36, 135, 142}, {35, 136, 142},
    {35, 137, 142}, {35, 138, 141}, {34, 139, 141}, {34, 140, 141}, {34, 141, 141}, {33, 142, 141},
    {33, 143, 141}, {33, 144, 141}, {33, 145, 140}, {32, 146, 140}, {32, 146, 140}, {32, 147, 140},
    {31, 148, 140}, {31, 149, 139}, {31, 150, 139}, {31, 151, 139}, {31, 152, 139}, {31, 153, 138},
    {31, 154, 138}, {30, 155, 138}, {30, 156, 137}, {30, 157, 137}, {31, 158, 137}, {31, 159, 136},
    {31, 160, 136}, {31, 161, 136}, {31, 161, 135}, {31, 162, 135}, {32, 163, 134}, {32, 164, 134},
    {33, 165, 133}, {33, 166, 133}, {34, 167, 133}, {34, 168, 132}, {35, 169, 131}, {36, 170, 131},
    {37, 171, 130}, {37, 172, 130}, {38, 173, 129}, {39, 173, 129}, {40, 174, 128}, {41, 175, 127},
    {42, 176, 127}, {44, 177, 126}, {45, 178, 125}, {46, 179, 124}, {47, 180, 124}, {49, 181, 123},
    {50, 182, 122}, {52, 182, 121}, {53, 183, 121}, {55, 184, 120}, {56, 185, 119}, {58, 186, 118},
    {59, 187, 117}, {61, 188, 116}, {63, 188, 115}, {64, 189, 114}, {66, 190, 113}, {68, 191, 112},
    {70, 192, 111}, {72, 193, 110}, {74, 193, 109}, {76, 194, 108}, {78, 195, 107}, {80, 196, 106},
    {82, 197, 105}, {84, 197, 104}, {86, 198, 103}, {88, 199, 101}, {90, 200, 100}, {92, 200, 99},
    {94, 201, 98},  {96, 202, 96},  {99, 203, 95},  {101, 203, 94}, {103, 204, 92}, {105, 205, 91},
    {108, 205, 90}, {110, 206, 88}, {112, 207, 87}, {115, 208, 86}, {117, 208, 84}, {119, 209, 83},
    {122, 209, 81}, {124, 210, 80}, {127, 211, 78}, {129, 211, 77}, {132, 212, 75}, {134, 213, 73},
    {137, 213, 72}, {139, 214, 70}, {142, 214, 69}, {144, 215, 67}, {147, 215, 65}, {149, 216, 64},
    {152, 216, 62}, {155, 217, 60}, {157, 217, 59}, {160, 218, 57}, {162, 218, 55}, {165, 219, 54},
    {168, 219, 52}, {170, 220, 50}, {173, 220, 48}, {176, 221, 47}, {178, 221, 45}, {181, 222, 43},
    {184, 222, 41}, {186, 222, 40}, {189, 223, 38}, {192, 223, 37}, {194, 223, 35}, {197, 224, 33},
    {200, 224, 32}, {202, 225, 31}, {205, 225, 29}, {208, 225, 28}, {210, 226, 27}, {213, 226, 26},
    {216, 226, 25}, {218, 227, 25}, {221, 227, 24}, {223, 227, 24}, {226, 228, 24}, {229, 228, 25},
    {231, 228, 25}, {234, 229, 26}, {236, 229, 27}, {239, 229, 28}, {241, 229, 29}, {244, 230, 30},
    {246, 230, 32}, {248, 230, 33}, {251, 231, 35}, {253, 231, 37},
}};

// ColorBrewer's eleven-class red–blue scheme (Brewer, colorbrewer2.org), turned so that blue
// stands for the negative end: #053061 … #F7F7F7 at the centre … #67001F.
constexpr std::array<Rgb, 11> kBlueWhiteRed{{
    {5, 48, 97},
    {33, 102, 172},
    {67, 147, 195},
    {146, 197, 222},
    {209, 229, 240},
    {247, 247, 247},
    {253, 219, 199},
    {244, 165, 130},
    {214, 96, 77},
    {178, 24, 43},
    {103, 0, 31},
}};

// The seed's class colours, from class 0 (and below) to class 9 (and above).
constexpr std::array<Rgb, kClassCount> kSeedClasses{{
    {0, 0, 0},
    {0, 0, 127},
    {0, 0, 255},
    {0, 127, 255},
    {0, 255, 0},
    {127, 255, 0},
    {255, 255, 0},
    {255, 170, 0},
    {255, 85, 0},
    {255, 0, 0},
}};

// One row per map: `name` is what ColourMapNamed accepts and NameOf returns, and `caption` is the
// text the window shows.
struct Named {
    ColourMap map;
    std::string_view name;
    std::string_view caption;
};
// Each of the four maps has exactly one row here, so NameOf and CaptionOf find one answer. This
// order is the order AllColourMaps returns.
constexpr Named kNames[] = {
    {ColourMap::Seed, "seed", "Ten classes (red to black)"},
    {ColourMap::Viridis, "viridis", "Viridis, ten classes"},
    {ColourMap::ViridisContinuous, "viridis-continuous", "Viridis, continuous"},
    {ColourMap::Diverging, "diverging", "Blue-white-red about 0"},
};

// `b - a` is worked out in int, so a ramp that falls still mixes correctly. For example, a = 200,
// b = 100 and t = 0.25 give 200 − 25 = 175. With t between 0 and 1 the result lies between a and
// b, so it fits the byte.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// The colour at `fraction` (0 to 1) along a ramp of evenly spaced colours, in straight lines
// between them.
template <std::size_t N>
Rgb Along(const std::array<Rgb, N>& ramp, double fraction) {
    // `place` is a position along the ramp from 0 to N − 1. For the 11-step ramp, a fraction of
    // 0.37 gives 3.7, which is 70% of the way from entry 3 to entry 4.
    const double place = std::clamp(fraction, 0.0, 1.0) * (N - 1);
    // At a fraction of 1, `place` is N − 1. Holding `low` at N − 2 keeps `low + 1` inside the
    // array, and t = 1 then yields the last entry exactly.
    const std::size_t low = std::min(static_cast<std::size_t>(place), N - 2);
    const double t = place - static_cast<double>(low);
    const Rgb a = ramp[low], b = ramp[low + 1];
    return {Mix(a.red, b.red, t), Mix(a.green, b.green, t), Mix(a.blue, b.blue, t)};
}

}  // namespace

// The comparison is exact and case-sensitive. Any name not in kNames gives nullopt.
std::optional<ColourMap> ColourMapNamed(std::string_view name) {
    for (const Named& named : kNames) {
        if (named.name == name) return named.map;
    }
    return std::nullopt;
}

// A map with no row in kNames gives a default-constructed view.
std::string_view NameOf(ColourMap map) {
    for (const Named& named : kNames) {
        if (named.map == map) return named.name;
    }
    return {};
}

std::string_view CaptionOf(ColourMap map) {
    for (const Named& named : kNames) {
        if (named.map == map) return named.caption;
    }
    return {};
}

std::vector<ColourMap> AllColourMaps() {
    std::vector<ColourMap> maps;
    for (const Named& named : kNames) maps.push_back(named.map);
    return maps;
}

// Only these two colour each value by its place on the scale; Seed and Viridis colour by class.
bool IsContinuous(ColourMap map) {
    return map == ColourMap::ViridisContinuous || map == ColourMap::Diverging;
}

// Seed, Diverging and the two viridis maps each take a different path. Viridis and
// ViridisContinuous both reach the last line and share the same ten colours.
Rgb ClassColour(ColourMap map, int colourClass) {
    // A class below 0 takes class 0's colour and one above 9 takes class 9's. For example, −3
    // gives 0 and 12 gives 9.
    const int k = std::clamp(colourClass, 0, kClassCount - 1);
    if (map == ColourMap::Seed) return kSeedClasses[static_cast<std::size_t>(k)];
    // Class k takes the ramp at (k + 0.5) / 10. Class 0 reads 0.05, which is place 0.5: halfway
    // between the ramp's first two entries.
    if (map == ColourMap::Diverging) return ContinuousColour(map, (k + 0.5) / kClassCount);
    // The table's entry nearest the middle of the class's tenth: entries 13, 38, … 242.
    return kViridis[static_cast<std::size_t>(std::lround((k + 0.5) * 25.5))];
}

// Diverging reads its own ramp; every other map, Seed included, reads the viridis ramp.
Rgb ContinuousColour(ColourMap map, double fraction) {
    if (!(fraction >= 0.0)) fraction = 0.0;  // also NaN
    // A fraction of 0.5 gives place 5 on the 11-step ramp, exactly its near-white centre entry.
    if (map == ColourMap::Diverging) return Along(kBlueWhiteRed, fraction);
    return Along(kViridis, fraction);
}

}  // namespace femview
