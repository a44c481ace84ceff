#include "numtext/quoted.h"

namespace numtext {
namespace {

// Appends `text` with its control characters written as \xNN, so the message stays readable.
void AppendReadable(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 60;
    std::string quoted = "\"";
    if (text.size() > kLongest) {
        AppendReadable(quoted, text.substr(0, kLongest));
        quoted += "...";
    } else {
        AppendReadable(quoted, text);
    }
    quoted += '"';
    return quoted;
}

}  // namespace numtext
