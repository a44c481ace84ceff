#include "numtext/print_line.h"

#include <cstdint>
#include <cstring>

namespace numtext {

// Columns count characters, so a UTF-8 text takes one column per character.
// Plot files print hundreds of thousands of plain ASCII numbers, so runs of eight ASCII bytes
// are counted at once.
int CharacterCount(std::string_view text) {
    std::size_t ascii = 0;
    for (; ascii + 8 <= text.size(); ascii += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + ascii, sizeof bytes);
        if (bytes & 0x8080808080808080ULL) break;
    }
    int count = static_cast<int>(ascii);
    for (std::size_t i = ascii; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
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
