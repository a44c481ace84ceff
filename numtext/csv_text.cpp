#include "numtext/csv_text.h"

#include "numtext/field_reading.h"

namespace numtext {

namespace {

// A line feed too: readers may give a quoted cell's carriage return back as one.
bool StartsAFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r' || c == '\n';
}

// A text that gets the apostrophe: one that starts a formula, and, so that reading back gives
// every text as it was, one whose apostrophes at its start stand before such a character.
bool NeedsApostrophe(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && StartsAFormula(text[first]);
}

// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // of the second byte: no overlong forms, no surrogates
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string CsvCell(std::string_view text, bool& replacedBytes) {
    std::string cell;
    cell.reserve(text.size() + 1);
    double number = 0;
    if (NeedsApostrophe(text) && !ParseDouble(text, number)) cell += '\'';
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text.substr(i));
        if (length == 0) {
            cell += "\xEF\xBF\xBD";
            replacedBytes = true;
            ++i;
        } else {
            cell += text.substr(i, length);
            i += length;
        }
    }
    return cell;
}

void CsvText::Row(std::span<const std::string> cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) text_ += ',';
        const std::string cell = CsvCell(cells[c], replacedBytes_);
        // A byte-order mark at the start of a file is taken away by readers; quoted, it stays.
        if (cell.find_first_of(",\"\r\n") == std::string::npos &&
            !cell.starts_with("\xEF\xBB\xBF")) {
            text_ += cell;
            continue;
        }
        text_ += '"';
        for (char ch : cell) {
            if (ch == '"') text_ += '"';
            text_ += ch;
        }
        text_ += '"';
    }
    text_ += "\r\n";
}

std::string_view CsvCellText(std::string_view cell) {
    if (cell.starts_with('\'') && NeedsApostrophe(cell.substr(1))) cell.remove_prefix(1);
    return cell;
}

}  // namespace numtext
