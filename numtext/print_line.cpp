#include "numtext/print_line.h"

namespace numtext {
namespace {

// Columns count characters, so a UTF-8 text takes one column per character.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

int NextZoneColumn(int column) {
    if (column < 0) return 0;
    // Strictly beyond: an item that ends exactly at a zone boundary has the next item start
    // one zone later, so two items never touch.
    return (column / kZoneWidth + 1) * kZoneWidth;
}

PrintLine& PrintLine::Print(std::string_view item, Separator separator) {
    text_.append(item);
    column_ += CharacterCount(item);
    switch (separator) {
        case Separator::None:
            break;
        case Separator::Zone: {
            const int next = NextZoneColumn(column_);
            text_.append(static_cast<std::size_t>(next - column_), ' ');
            column_ = next;
            break;
        }
        case Separator::LineEnd:
            text_ += "\r\n";
            column_ = 0;
            break;
    }
    return *this;
}

}  // namespace numtext
