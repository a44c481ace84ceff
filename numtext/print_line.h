#pragma once
// Print lines in 14-column zones, for plot files. Items are written as their text; each is
// followed by no separator, by the zone separator (the next item starts at the first zone
// beginning beyond the column just after the item) or by the line end ("\r\n").

#include <string>
#include <string_view>

namespace numtext {

enum class Separator { None, Zone, LineEnd };

inline constexpr int kZoneWidth = 14;

// The column at which the item after one that ends just before `column` starts.
int NextZoneColumn(int column);

class PrintLine {
public:
    // Appends the item and its separator.
    PrintLine& Print(std::string_view item, Separator separator);

    // Everything printed so far.
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int column_ = 0;
};

}  // namespace numtext
