/*
 * Turns exported delimited text into records through an import profile, and guesses such a profile
 * from a file's header row. DecodedText brings UTF-16, Latin-1 or UTF-8 bytes to UTF-8.
 * DetectShape settles the delimiter, the decimal sign and the count of header rows from a sample
 * of lines, and SampleText reads the header names and an optional row of units beneath them.
 * ReadProfiledText maps each quantity of the test's table onto cells, applies the unit factors and
 * appends `stride` floats per record. GuessProfile builds a profile from header names and units,
 * CheckGuess turns its leftovers into one message, and ConvertedFirstValues shows how the first
 * records convert.
 */
#include "labtest/delimited_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "numtext/field_reading.h"
#include "numtext/item_reader.h"
#include "numtext/number_scan.h"
#include "numtext/quoted.h"

namespace labtest {

namespace {

using numtext::Failure;

// Encodes one code point as 1 to 4 bytes. For example, 0xE9 gives 0xC3 0xA9: 0xC0 | (0xE9 >> 6)
// followed by 0x80 | (0xE9 & 0x3F).
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads two-byte units in the given byte order. A trailing odd byte is dropped, and a surrogate
// without its partner becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t at) {
        const auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<std::uint32_t>(hi << 8 | lo);
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        std::uint32_t code = unit(at);
        // A high surrogate needs one more full unit after it. D83D followed by DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
            const std::uint32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            } else {
                // The unit after an unpaired high surrogate is not consumed, so the next pass
                // reads it again.
                code = 0xFFFD;
            }
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// Each byte is its own code point, so bytes from 0x80 up grow to two UTF-8 bytes.
std::string FromLatin1(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// Checks each lead byte's pattern and that enough continuation bytes follow. Leads 0xC0, 0xC1 and
// any above 0xF4 are refused.
bool ValidUtf8(std::string_view bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        // Most exports are ASCII: pass eight such bytes at a time.
        if (end - at >= 8) {
            std::uint64_t eight;
            // memcpy reads the eight bytes without an aligned load. A block with any high bit set
            // falls through to the check byte by byte.
            std::memcpy(&eight, at, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                at += 8;
                continue;
            }
        }
        const unsigned char c = *at;
        int more = 0;
        if (c < 0x80) {
            more = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            more = 1;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            more = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails.
        if (end - at <= more) return false;
        for (int k = 1; k <= more; ++k) {
            if ((at[k] & 0xC0) != 0x80) return false;
        }
        at += more + 1;
    }
    return true;
}

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// Only spaces, tabs and CR are trimmed, from both ends.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlankChar(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlankChar(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

char DelimiterChar(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Semicolon:
            return ';';
        case Delimiter::Tab:
            return '\t';
        case Delimiter::Comma:
            return ',';
        default:
            // Blank, and Auto when it is left unresolved, split on blanks.
            return ' ';
    }
}

// Walks a text line by line; a line's view excludes its line end ("\n", "\r\n" or a lone "\r").
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        ++number_;
        const char* start = text_.data() + pos_;
        const std::size_t left = text_.size() - pos_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', left));
        const char* end = newline != nullptr ? newline : start + left;
        const auto length = static_cast<std::size_t>(end - start);
        // Only CRs before the LF are searched. In "x\ry\n" the CR is not followed by the LF, so
        // the cursor moves past "x\r" alone and the next line is "y".
        if (const auto* cr = static_cast<const char*>(std::memchr(start, '\r', length))) {
            // "\r\n" ends a line, and so does a lone "\r".
            const auto at = static_cast<std::size_t>(cr - start);
            line = std::string_view(start, at);
            pos_ += at + (cr + 1 == newline ? 2 : 1);
            return true;
        }
        line = std::string_view(start, length);
        pos_ += length + (newline != nullptr ? 1 : 0);
        return true;
    }
    std::size_t number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
};

// The cells of a line as views, for the fast reading of data rows: quotes are taken off a
// quoted cell but doubled quotes inside it stay (a number never holds one).
// Stops after `most` cells: a data row is split only as far as the profile reads it.
void SplitViews(std::string_view line, Delimiter delimiter, std::vector<std::string_view>& cells,
                std::size_t most = std::size_t(-1)) {
    cells.clear();
    if (delimiter == Delimiter::Blank) {
        std::size_t at = 0;
        while (true) {
            while (at < line.size() && IsBlankChar(line[at])) ++at;
            if (at >= line.size()) return;
            const std::size_t start = at;
            while (at < line.size() && !IsBlankChar(line[at])) ++at;
            cells.push_back(line.substr(start, at - start));
            if (cells.size() >= most) return;
        }
    }
    const char separator = DelimiterChar(delimiter);
    std::size_t start = 0;
    while (true) {
        std::size_t at = start;
        while (at < line.size() && IsBlankChar(line[at]) && line[at] != separator) ++at;
        if (at < line.size() && line[at] == '"') {
            const std::size_t open = at + 1;
            std::size_t close = open;
            while (close < line.size()) {
                // A closing quote is one not followed by another; a doubled quote is stepped over
                // by two. An unclosed quote runs to the end of the line.
                if (line[close] == '"' && (close + 1 >= line.size() || line[close + 1] != '"'))
                    break;
                close += line[close] == '"' ? 2 : 1;
            }
            cells.push_back(line.substr(open, std::min(close, line.size()) - open));
            if (cells.size() >= most) return;
            // Anything between the closing quote and the next separator is dropped.
            const std::size_t next = line.find(separator, std::min(close, line.size()));
            if (next == std::string_view::npos) return;
            start = next + 1;
            continue;
        }
        const std::size_t next = line.find(separator, start);
        cells.push_back(
            Trim(line.substr(start, next == std::string_view::npos ? line.npos : next - start)));
        if (next == std::string_view::npos) return;
        start = next + 1;
    }
}

// Reads a cell as a number under the decimal sign. A comma under the point, or a point under
// the comma, makes it not a number.
bool CellNumber(std::string_view cell, DecimalSign decimal, double& value) {
    if (decimal == DecimalSign::Point) return numtext::ParseDouble(cell, value);
    char buffer[64];
    if (cell.empty() || cell.size() >= sizeof buffer) return false;
    for (std::size_t k = 0; k < cell.size(); ++k) {
        const char c = cell[k];
        if (c == '.') return false;
        buffer[k] = c == ',' ? '.' : c;
    }
    // The cell is trimmed already: the number must fill it.
    const char* last = buffer + cell.size();
    double read = 0;
    if (numtext::detail::ScanNumber(buffer, last, read) != last) return false;
    value = read;
    return true;
}

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

std::vector<std::string> Lowered(std::vector<std::string> cells) {
    for (auto& cell : cells) {
        for (char& c : cell) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return cells;
}

// A header's name and unit: "Load (kN)", "Load [kN]", "Load / kN", "Load, kN".
std::pair<std::string, std::string> NameAndUnit(std::string_view header) {
    header = Trim(header);
    const auto split = [&](std::size_t at, std::size_t unitStart, std::size_t unitEnd) {
        return std::pair{std::string(Trim(header.substr(0, at))),
                         std::string(Trim(header.substr(unitStart, unitEnd - unitStart)))};
    };
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
        if (header.ends_with(close)) {
            const std::size_t at = header.rfind(open);
            if (at != std::string_view::npos) return split(at, at + 1, header.size() - 1);
        }
    }
    for (const char separator : {'/', ','}) {
        const std::size_t at = header.rfind(separator);
        // at > 0 keeps a header that begins with "/" or "," whole.
        if (at != std::string_view::npos && at > 0) return split(at, at + 1, header.size());
    }
    return {std::string(header), std::string()};
}

// A bare unit as a row of units gives it: "kN", "(kN)", "[kN]".
std::string BareUnit(std::string_view cell) {
    cell = Trim(cell);
    if (cell.size() >= 2 && ((cell.front() == '(' && cell.back() == ')') ||
                             (cell.front() == '[' && cell.back() == ']'))) {
        cell = Trim(cell.substr(1, cell.size() - 2));
    }
    return std::string(cell);
}

// A unit counts as known if any quantity of either test accepts it, since a row of units is
// recognised before the quantities are known.
bool IsKnownUnit(std::string_view unit) {
    for (const TestKind test : {TestKind::Uniaxial, TestKind::Triaxial}) {
        for (const char* quantity : QuantitiesOf(test)) {
            if (UnitFactorOf(test, quantity, unit)) return true;
        }
    }
    return false;
}

bool Has(std::string_view name, std::string_view word) { return name.find(word) != name.npos; }

// The quantity a header's name (lower case) stands for; "" for none. A triaxial test takes its
// time from the sampling frequency: "-" marks a column it knows and leaves.
std::string QuantityOfName(std::string_view name, std::string_view unit, TestKind test) {
    const bool lateral = Has(name, "lateral") || Has(name, "circumferential") ||
                         Has(name, "radial") || Has(name, "transverse") || Has(name, "hoop");
    const bool displacement = Has(name, "stroke") || Has(name, "displacement") ||
                              Has(name, "extension") || Has(name, "crosshead") ||
                              Has(name, "position") || Has(name, "disp");
    if (Has(name, "time")) return test == TestKind::Uniaxial ? "time" : "-";
    if (Has(name, "load") || Has(name, "force")) return "load";
    if (test == TestKind::Uniaxial) {
        // A gauge named only by its place ("Lateral A") is a strain when its unit is one.
        if (Has(name, "strain") || UnitFactorOf(test, "axial-strain", unit)) {
            if (lateral) return "circumferential-strain";
            if (Has(name, "axial")) return "axial-strain";
            return "";
        }
        // A lateral displacement has no place in a uniaxial test.
        if (displacement && !lateral) return "stroke";
        return "";
    }
    if (displacement) return lateral ? "radial-displacement" : "stroke";
    // A gauge named only by its place ("Radial") is a displacement when its unit is a length.
    if (lateral && UnitFactorOf(test, "radial-displacement", unit)) return "radial-displacement";
    // "pc" must be the whole name, while the other words may appear anywhere within it.
    if (Has(name, "confining") || Has(name, "cell pressure") || name == "pc" ||
        Has(name, "pressure")) {
        return "confining-pressure";
    }
    return "";
}

// Numbers are 1-based. Number 0 wraps below and adds no header.
std::string ColumnName(std::size_t number, const std::vector<std::string>& headers) {
    std::string text = "column " + std::to_string(number);
    if (number - 1 < headers.size() && !headers[number - 1].empty()) {
        text += " " + numtext::Quoted(headers[number - 1]);
    }
    return text;
}

}  // namespace

// Under Auto, a UTF-16 byte order mark decides first, then a UTF-8 mark or valid UTF-8, and
// Latin-1 otherwise. The UTF-8 case holds only a view into `bytes`, so those bytes must outlive
// this object.
DecodedText::DecodedText(std::string_view bytes, TextEncoding wanted) {
    const bool utf16le = bytes.starts_with("\xFF\xFE");
    const bool utf16be = bytes.starts_with("\xFE\xFF");
    const bool utf8Mark = bytes.starts_with("\xEF\xBB\xBF");
    TextEncoding found = wanted;
    if (wanted == TextEncoding::Auto) {
        if (utf16le || utf16be) {
            found = TextEncoding::Utf16;
        } else if (utf8Mark || ValidUtf8(bytes)) {
            found = TextEncoding::Utf8;
        } else {
            found = TextEncoding::Latin1;
        }
    }
    encoding_ = found;
    switch (found) {
        case TextEncoding::Utf16:
            // UTF-16 without a mark is read as little-endian.
            owned_ = FromUtf16(bytes.substr(utf16le || utf16be ? 2 : 0), utf16be);
            converted_ = true;
            break;
        case TextEncoding::Latin1:
            owned_ = FromLatin1(bytes);
            converted_ = true;
            break;
        default:
            view_ = utf8Mark ? bytes.substr(3) : bytes;
            break;
    }
}

// Doubled quotes collapse to one. The search resumes one past the erase, so `""""` becomes `""`.
std::vector<std::string> SplitCells(std::string_view line, Delimiter delimiter) {
    std::vector<std::string_view> views;
    SplitViews(line, delimiter, views);
    std::vector<std::string> cells;
    cells.reserve(views.size());
    for (const std::string_view view : views) {
        std::string cell(view);
        for (std::size_t at = cell.find("\"\""); at != std::string::npos;
             at = cell.find("\"\"", at + 1)) {
            cell.erase(at, 1);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// The delimiter and the decimal sign are judged from up to the last 10 lines that start like a
// number, within the first 200 lines. If none do, the last non-blank line of the sample is used.
TextShape DetectShape(std::string_view text, TextEncoding encoding, Delimiter delimiter,
                      std::optional<DecimalSign> decimal, std::optional<std::size_t> headerRows) {
    TextShape shape;
    shape.encoding = encoding;
    std::vector<std::string_view> sample;
    LineCursor cursor(text);
    std::string_view line;
    while (sample.size() < 200 && cursor.Next(line)) sample.push_back(line);
    // The last lines that start as a number does; title and header lines split otherwise.
    std::vector<std::string_view> last;
    const auto looksNumeric = [](std::string_view l) {
        l = Trim(l);
        return !l.empty() && (std::isdigit(static_cast<unsigned char>(l.front())) ||
                              l.front() == '-' || l.front() == '+' || l.front() == '.');
    };
    for (auto it = sample.rbegin(); it != sample.rend() && last.size() < 10; ++it) {
        if (looksNumeric(*it)) last.push_back(*it);
    }
    for (auto it = sample.rbegin(); last.empty() && it != sample.rend(); ++it) {
        if (!IsBlankLine(*it)) last.push_back(*it);
    }

    shape.delimiter = delimiter;
    if (delimiter == Delimiter::Auto) {
        shape.delimiter = Delimiter::Blank;
        // The first candidate in Tab, Semicolon, Comma order found in every judged line wins.
        // "1,5;2,0" holds both a comma and a semicolon and takes the semicolon; Blank remains when
        // none fits.
        for (const Delimiter candidate : {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma}) {
            const char c = DelimiterChar(candidate);
            const auto count = [c](std::string_view l) {
                return std::count(l.begin(), l.end(), c);
            };
            // In every line; a short last row still counts.
            const bool even =
                !last.empty() && std::all_of(last.begin(), last.end(),
                                             [&](std::string_view l) { return count(l) > 0; });
            if (even) {
                shape.delimiter = candidate;
                break;
            }
        }
    }

    if (decimal) {
        shape.decimal = *decimal;
    } else if (shape.delimiter != Delimiter::Comma) {
        std::size_t commas = 0;
        std::size_t points = 0;
        std::vector<std::string_view> cells;
        for (const std::string_view l : last) {
            SplitViews(l, shape.delimiter, cells);
            for (const std::string_view cell : cells) {
                commas += cell.find(',') != cell.npos;
                points += cell.find('.') != cell.npos;
            }
        }
        shape.decimal = commas > 0 && points == 0 ? DecimalSign::Comma : DecimalSign::Point;
    }

    if (headerRows) {
        shape.headerRows = *headerRows;
    } else {
        // Leading lines whose first cell is not a number, as the raw reader passes them over.
        std::size_t rows = 0;
        std::vector<std::string_view> cells;
        LineCursor lines(text);
        double value = 0;
        while (lines.Next(line)) {
            if (!IsBlankLine(line)) {
                SplitViews(line, shape.delimiter, cells);
                if (!cells.empty() && CellNumber(cells.front(), shape.decimal, value)) break;
            }
            ++rows;
        }
        shape.headerRows = rows;
    }
    return shape;
}

// Header rows are the non-blank lines among the first shape.headerRows lines. The first rowCount
// lines are also split into `rows`, and the walk stops once both are done, so rowCount 0 reads
// only the header rows.
DelimitedSample SampleText(std::string_view text, const TextShape& shape, std::size_t rowCount) {
    DelimitedSample sample;
    sample.shape = shape;
    LineCursor cursor(text);
    std::string_view line;
    std::vector<std::pair<std::size_t, std::vector<std::string>>> headerRows;
    while (cursor.Next(line)) {
        if (cursor.number() <= shape.headerRows && !IsBlankLine(line)) {
            headerRows.emplace_back(cursor.number(), SplitCells(line, shape.delimiter));
        }
        if (sample.rows.size() < rowCount) sample.rows.push_back(SplitCells(line, shape.delimiter));
        if (cursor.number() >= shape.headerRows && sample.rows.size() >= rowCount) break;
    }
    if (headerRows.empty()) return sample;
    // A last header row of units only, under a row of names: the names come from the row above.
    const auto& lastRow = headerRows.back().second;
    // A units row needs a row above it, at least one non-empty cell, and only blank or known units
    // in its cells.
    const bool unitsOnly =
        headerRows.size() >= 2 &&
        std::any_of(lastRow.begin(), lastRow.end(), [](const auto& c) { return !c.empty(); }) &&
        std::all_of(lastRow.begin(), lastRow.end(), [](const std::string& cell) {
            return Trim(cell).empty() || IsKnownUnit(BareUnit(cell));
        });
    if (unitsOnly) {
        sample.units.reserve(lastRow.size());
        for (const auto& cell : lastRow) sample.units.push_back(BareUnit(cell));
        sample.unitLine = headerRows.back().first;
        headerRows.pop_back();
    }
    // With no header rows, the headers stay empty and headerLine keeps its default.
    sample.headers = headerRows.back().second;
    sample.headerLine = headerRows.back().first;
    return sample;
}

numtext::Result<ProfiledRecords> ReadProfiledText(std::string_view bytes, const std::string& name,
                                                  const ImportProfile& profile) {
    if (const numtext::Status valid = CheckProfile(profile); !valid) return Failure{valid.error()};
    const DecodedText decoded(bytes, profile.encoding);
    const std::string_view text = decoded.text();
    ProfiledRecords records;
    records.shape = DetectShape(text, decoded.encoding(), profile.delimiter, profile.decimal,
                                profile.headerRows);
    const TextShape& shape = records.shape;
    const DelimitedSample names = SampleText(text, shape, 0);

    // Each quantity's columns as 0-based cell numbers, and its factor.
    const auto quantities = QuantitiesOf(profile.test);
    // One value per quantity of the test's table, in the table's order, including quantities the
    // profile doesn't map.
    records.stride = quantities.size();
    struct Slot {
        std::size_t cells[2] = {0, 0};
        // A quantity with no column gets the 1-based record number.
        std::size_t count = 0;  // 0: the record number
        double multiply = 1, divide = 1;
        bool negated = false;
    };
    std::vector<Slot> slots(quantities.size());
    std::size_t cellsNeeded = 0;
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        const auto source =
            std::find_if(profile.columns.begin(), profile.columns.end(),
                         [&](const auto& s) { return s.quantity == quantities[q]; });
        if (source == profile.columns.end()) continue;
        Slot& slot = slots[q];
        const UnitFactor factor = *UnitFactorOf(profile.test, source->quantity, source->unit);
        slot.multiply = factor.multiply;
        slot.divide = factor.divide;
        slot.negated = source->negated;
        for (const ColumnRef& column : source->columns) {
            std::size_t number = column.number;
            // Number 0 means the column is found by its exact header text.
            if (number == 0) {
                const auto at =
                    std::find(names.headers.begin(), names.headers.end(), column.header);
                if (at == names.headers.end()) {
                    const std::string where =
                        names.headerLine > 0 ? name + ", line " + std::to_string(names.headerLine)
                                             : name + " has no header row";
                    return Failure{where + ": no column is headed " +
                                   numtext::Quoted(column.header) + " (" + source->quantity + ")"};
                }
                number = static_cast<std::size_t>(at - names.headers.begin()) + 1;
            }
            // With two columns, the record value is their mean.
            slot.cells[slot.count++] = number - 1;
            // The rows are split only as far as the rightmost column the profile reads.
            cellsNeeded = std::max(cellsNeeded, number);
        }
    }

    LineCursor cursor(text);
    std::string_view line;
    std::vector<std::string_view> cells;
    std::size_t record = 0;
    bool reserved = false;
    while (cursor.Next(line)) {
        if (cursor.number() <= shape.headerRows) continue;
        const bool plainStart = !line.empty() && !IsBlankChar(line.front());
        // Blank lines are skipped. A line starting with a non-blank character can't be blank, so
        // Trim is not run on it.
        if (!plainStart && IsBlankLine(line)) continue;
        if (!reserved) {
            // As many records as lines of the first one's length: no growing on long files.
            records.values.reserve(records.stride * (text.size() / (line.size() + 1) + 1));
            reserved = true;
        }
        ++record;
        SplitViews(line, shape.delimiter, cells, std::max<std::size_t>(cellsNeeded, 1));
        if (cells.size() < cellsNeeded) {
            return Failure{name + ", line " + std::to_string(cursor.number()) + ", " +
                           ColumnName(cells.size() + 1, names.headers) +
                           ": missing; the line has " + std::to_string(cells.size()) +
                           (cells.size() == 1 ? " column" : " columns")};
        }
        for (const Slot& slot : slots) {
            if (slot.count == 0) {
                records.values.push_back(static_cast<float>(record));
                continue;
            }
            double sum = 0;
            for (std::size_t k = 0; k < slot.count; ++k) {
                const std::string_view cell = cells[slot.cells[k]];
                double value = 0;
                if (!CellNumber(cell, shape.decimal, value)) {
                    std::string message = name + ", line " + std::to_string(cursor.number()) +
                                          ", " + ColumnName(slot.cells[k] + 1, names.headers) +
                                          ": " + numtext::Quoted(cell) + " is not a number";
                    double withComma = 0;
                    if (shape.decimal == DecimalSign::Point && cell.find(',') != cell.npos &&
                        CellNumber(cell, DecimalSign::Comma, withComma)) {
                        // The hint is added only when the cell would read as a number under the
                        // comma.
                        message += "; decimal comma? choose decimal: comma";
                    }
                    return Failure{message};
                }
                sum += value;
            }
            // Two cells are averaged, then multiplied and divided by the unit factor. With cells
            // 0.10 and 0.14 and a factor of 1/100, this gives 0.0012.
            double value = (slot.count == 2 ? sum / 2 : sum) * slot.multiply / slot.divide;
            if (slot.negated) value = -value;
            const auto single = static_cast<float>(value);
            // A double above the float range becomes infinite here and is refused, rather than
            // stored.
            if (!std::isfinite(single)) {
                return Failure{name + ", line " + std::to_string(cursor.number()) + ", " +
                               ColumnName(slot.cells[0] + 1, names.headers) +
                               ": the value is too large for the record table"};
            }
            records.values.push_back(single);
        }
    }
    if (record == 0) {
        return Failure{name + (shape.headerRows > 0 ? " holds " + std::to_string(shape.headerRows) +
                                                          " header rows and no records"
                                                    : " holds no records")};
    }
    return records;
}

numtext::Result<ProfiledRecords> ReadProfiledFile(const std::string& path,
                                                  const ImportProfile& profile) {
    const auto reader = numtext::ItemReader::Open(path);
    if (!reader) return Failure{reader.error()};
    return ReadProfiledText(reader->text(), reader->name(), profile);
}

// Detects everything itself. Each header gives a lower-cased name for QuantityOfName and a unit in
// its own case; a row of units overrides that unit per column.
ProfileGuess GuessProfile(std::string_view bytes, TestKind test) {
    ProfileGuess guess;
    const DecodedText decoded(bytes, TextEncoding::Auto);
    const TextShape shape = DetectShape(decoded.text(), decoded.encoding(), Delimiter::Auto,
                                        std::nullopt, std::nullopt);
    const DelimitedSample sample = SampleText(decoded.text(), shape, 0);
    ImportProfile& profile = guess.profile;
    profile.name = "guessed";
    profile.test = test;
    profile.delimiter = shape.delimiter;
    profile.decimal = shape.decimal;
    if (sample.headers.empty()) {
        guess.unplaced.push_back("no header row names the columns");
        return guess;
    }
    const std::vector<std::string> lowered = Lowered(sample.headers);
    for (std::size_t k = 0; k < sample.headers.size(); ++k) {
        const std::string& header = sample.headers[k];
        if (Trim(header).empty()) continue;
        auto [name, unit] = NameAndUnit(lowered[k]);
        unit = std::get<1>(NameAndUnit(header));  // units keep their case: "MN" is not "mN"
        if (k < sample.units.size() && !sample.units[k].empty()) unit = sample.units[k];
        const std::string quantity = QuantityOfName(name, unit, test);
        const std::string column = ColumnName(k + 1, sample.headers);
        // "-" marks a known column that the test doesn't read, so it is neither placed nor
        // reported.
        if (quantity == "-") continue;
        if (quantity.empty()) {
            guess.unplaced.push_back(column);
            continue;
        }
        if (!UnitFactorOf(test, quantity, unit)) {
            guess.unplaced.push_back(
                column + " (" + quantity + ": unit " +
                (unit.empty() ? std::string("not given") : numtext::Quoted(unit) + " not known") +
                ")");
            continue;
        }
        const auto same = std::find_if(profile.columns.begin(), profile.columns.end(),
                                       [&](const auto& s) { return s.quantity == quantity; });
        if (same == profile.columns.end()) {
            // Number 0 means the column is found by its header when the profile is read.
            profile.columns.push_back({quantity, {{0, header}}, unit, false, 0});
        } else if (same->columns.size() == 1 && same->unit == unit &&
                   (quantity == "circumferential-strain" || quantity == "radial-displacement")) {
            same->columns.push_back({0, header});  // two lateral gauges: their mean
        } else {
            guess.unplaced.push_back(column + " (a second column for " + quantity + ")");
        }
    }
    // The table's order, whatever the file's.
    const auto order = QuantitiesOf(test);
    std::stable_sort(profile.columns.begin(), profile.columns.end(),
                     [&](const auto& a, const auto& b) {
                         // A quantity missing from the table would sort after all the others; the
                         // stable sort keeps the file's order among equals.
                         return std::find(order.begin(), order.end(), a.quantity) <
                                std::find(order.begin(), order.end(), b.quantity);
                     });
    return guess;
}

std::vector<std::string> ConvertedFirstValues(std::string_view bytes, const std::string& name,
                                              const ImportProfile& profile, std::size_t records) {
    // Failures come back as a one-line list, rather than a failed result.
    if (const numtext::Status valid = CheckProfile(profile); !valid) return {valid.error()};
    const DecodedText decoded(bytes, profile.encoding);
    const TextShape shape = DetectShape(decoded.text(), decoded.encoding(), profile.delimiter,
                                        profile.decimal, profile.headerRows);
    // The header rows and the first records, read as a text of their own.
    std::vector<std::string_view> dataLines;
    std::string head;
    LineCursor cursor(decoded.text());
    std::string_view line;
    // Header rows and up to `records` non-blank data lines are copied into a small text of their
    // own.
    while (dataLines.size() < records && cursor.Next(line)) {
        head.append(line).append("\n");
        if (cursor.number() > shape.headerRows && !IsBlankLine(line)) dataLines.push_back(line);
    }
    ImportProfile first = profile;
    // The copy is already UTF-8, and the shape is fixed, so detection on the short text can't
    // choose differently.
    first.encoding = TextEncoding::Utf8;
    first.delimiter = shape.delimiter;
    first.decimal = shape.decimal;
    first.headerRows = shape.headerRows;
    const auto read = ReadProfiledText(head, name, first);
    if (!read) return {read.error()};
    const DelimitedSample names = SampleText(head, shape, 0);
    static constexpr const char* kUniaxialUnits[] = {"s", "mm", "%", "%", "N"};
    static constexpr const char* kTriaxialUnits[] = {"kN", "mm", "mm", "MPa"};
    const auto quantities = QuantitiesOf(profile.test);
    std::vector<std::string> lines;
    // ReadProfiledText also skips blank lines, so record r lines up with dataLines[r].
    for (std::size_t r = 0; r < dataLines.size(); ++r) {
        std::vector<std::string_view> cells;
        SplitViews(dataLines[r], shape.delimiter, cells);
        for (std::size_t q = 0; q < quantities.size(); ++q) {
            const auto source =
                std::find_if(profile.columns.begin(), profile.columns.end(),
                             [&](const auto& s) { return s.quantity == quantities[q]; });
            if (source == profile.columns.end()) continue;
            std::string shown;
            for (const ColumnRef& column : source->columns) {
                std::size_t number = column.number;
                if (number == 0) {
                    number =
                        static_cast<std::size_t>(
                            std::find(names.headers.begin(), names.headers.end(), column.header) -
                            names.headers.begin()) +
                        1;
                }
                if (!shown.empty()) shown += " + ";
                shown += number - 1 < cells.size() ? std::string(cells[number - 1]) : "?";
            }
            const char* unit =
                profile.test == TestKind::Uniaxial ? kUniaxialUnits[q] : kTriaxialUnits[q];
            char value[32];
            // Seven significant digits show the stored float in full.
            std::snprintf(value, sizeof value, "%.7g", read->values[r * read->stride + q]);
            lines.push_back(std::string(quantities[q]) + " " + shown + " " + source->unit +
                            " \xE2\x86\x92 " + value + " " + unit);
        }
    }
    return lines;
}

numtext::Result<ProfileGuess> GuessProfileOfFile(const std::string& path, TestKind test) {
    const auto reader = numtext::ItemReader::Open(path);
    if (!reader) return Failure{reader.error()};
    ProfileGuess guess = GuessProfile(reader->text(), test);
    const std::string& name = reader->name();
    // "run7.csv" gives "run7"; a name without a point is kept whole, because substr takes up to
    // npos.
    guess.profile.name = name.substr(0, name.rfind('.'));
    guess.profile.source = name;
    return guess;
}

numtext::Status CheckGuess(const ProfileGuess& guess, const std::string& name) {
    std::string problems;
    for (const std::string& column : guess.unplaced)
        problems += (problems.empty() ? "" : ", ") + column;
    std::string missing;
    for (const char* quantity : QuantitiesOf(guess.profile.test)) {
        // Time is never required.
        if (std::string_view(quantity) == "time") continue;
        const bool mapped = std::any_of(guess.profile.columns.begin(), guess.profile.columns.end(),
                                        [&](const auto& s) { return s.quantity == quantity; });
        if (!mapped) missing += (missing.empty() ? "" : ", ") + std::string(quantity);
    }
    if (problems.empty() && missing.empty()) return {};
    std::string message = name + ": the columns can't all be mapped from the header";
    if (!problems.empty()) message += "; not placed: " + problems;
    if (!missing.empty()) message += "; no column for " + missing;
    // The unplaced columns and the unmapped quantities are joined into one message.
    return Failure{message + ". Give a profile (--profile) or the columns (--columns)."};
}

}  // namespace labtest
