#pragma once
// Print lines in 14-column zones, for plot files. Items are written as their text; each is
// followed by no separator, by the zone separator (the next item starts at the first zone
// beginning beyond the column just after the item) or by the line end ("\r\n"). "Beyond" is
// strict: an item that ends exactly at a zone boundary has the next item start one zone later,
// so two items are always apart. Columns count characters (UTF-8 code points).

#include <string>
#include <string_view>

namespace numtext {

enum class Separator { None, Zone, LineEnd };

inline constexpr int kZoneWidth = 14;

// The characters (UTF-8 code points) of `text`: every byte but a continuation byte starts one.
int CharacterCount(std::string_view text);

// The column at which the item after one that ends just before `column` starts: the first
// multiple of 14 greater than `column` (9 gives 14, 14 gives 28, 23 gives 28).
constexpr int NextZoneColumn(int column) {
    // Strictly beyond: an item that ends exactly at a zone boundary has the next item start
    // one zone later, so two items never touch.
    return column < 0 ? 0 : (column / kZoneWidth + 1) * kZoneWidth;
}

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
