/*
 * Reads numbers and text items in turn from a whole file held in a string, keeping a byte position
 * and a 1-based line number that every read moves forward together. Open loads the file through
 * InputFile, and the constructor steps past a leading byte-order mark. Number reads go through
 * ReadValues, which runs the shared scan on local copies and calls ReadNumber at the stopping item
 * only when the scan stops short, to word the failure. ReadText and SkipItems share StepOverItem.
 * Messages name the file by name_ and give the line of the item, or the text's last line.
 */
#include "numtext/item_reader.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "numtext/item_scan.h"
#include "numtext/mapped_file.h"
#include "numtext/quoted.h"

namespace numtext {
namespace {

using detail::EndsItem;
using detail::IsBlank;
using detail::IsLineEnd;
using detail::SkipBlanksAndLineEnds;

// The number of the last line of a text whose reading stands at `line`: the empty line after a
// final line end is not counted.
std::size_t LastLine(const std::string& text, std::size_t line) {
    // Example: "1\n2\n" read to its end leaves line_ at 3, and since the text ends in a line end,
    // 2 is reported. "1\n2" leaves line_ at 2, which is reported as it is.
    return (line > 1 && !text.empty() && IsLineEnd(text.back())) ? line - 1 : line;
}

}  // namespace

Result<ItemReader> ItemReader::Open(const std::string& path) {
    auto input = InputFile::Open(path);
    if (!input) return Failure{input.error()};
    std::string text;
    // A failed read is passed on as the failure; on success the whole file is in `text`, and
    // messages use only the file name, not the full path.
    if (const Status read = input->ReadAll(path, text); !read) return Failure{read.error()};
    return ItemReader(std::move(text), FileNameOf(path));
}

ItemReader::ItemReader(std::string text, std::string name)
    : text_(std::move(text)), name_(std::move(name)) {
    // 3 is the mark's length in bytes; line_ stays 1, so the mark counts as part of the first
    // line.
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

void ItemReader::SkipToItem() {
    const char* const data = text_.data();
    const char* at = data + pos_;
    // The helper counts "\r\n" as one line end, so line_ stays right for all three line-end forms.
    SkipBlanksAndLineEnds(at, data + text_.size(), line_);
    pos_ = static_cast<std::size_t>(at - data);
}

std::string_view ItemReader::TakeItem() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !EndsItem(text_[pos_])) ++pos_;
    return std::string_view(text_).substr(start, pos_ - start);
}

bool ItemReader::AtEnd() {
    // Scans from pos_ on a local index, so a later ReadLine still starts at the same place.
    for (std::size_t at = pos_; at < text_.size(); ++at) {
        const char c = text_[at];
        if (!IsBlank(c) && !IsLineEnd(c)) return false;
    }
    return true;
}

Failure ItemReader::EndedEarly() const {
    // The search starts past a byte-order mark, so a text holding only the mark and blanks is
    // reported as empty rather than as ending early.
    if (text_.find_first_not_of(" \t\r\n", text_.starts_with("\xEF\xBB\xBF") ? 3 : 0) ==
        std::string::npos) {
        return Failure{name_ + " is empty"};
    }
    return Failure{name_ + " ends at line " + std::to_string(LastLine(text_, line_)) +
                   " before all values were read"};
}

Failure ItemReader::NotANumber(std::string_view item, std::size_t line) const {
    const std::string where = name_ + ", line " + std::to_string(line) + ": ";
    // Example: in "1,,2" reading 1 consumes the first comma, the next read stops at the second, no
    // number scans there, and the taken item is empty.
    if (item.empty()) return Failure{where + "empty item (nothing between two commas)"};
    return Failure{where + Quoted(item) + " is not a number"};
}

template <class T>
bool ItemReader::ReadNumber(T& value, Failure& failure) {
    SkipToItem();
    const std::size_t size = text_.size();
    if (pos_ >= size) {
        failure = EndedEarly();
        return false;
    }
    const char* data = text_.data();
    const char* last = data + size;
    T read{};
    const char* end = detail::ScanNumber(data + pos_, last, read);
    // A number counts only when it ends at the text's end or at a comma, blank or line end;
    // "12abc" scans "12" and stops at 'a', so the whole item "12abc" is reported.
    if (end == nullptr || (end != last && !EndsItem(*end))) {
        const std::size_t line = line_;
        const std::string_view item = TakeItem();
        // Stepping past the comma lets a further read start after it instead of stopping at the
        // same comma again.
        if (item.empty() && pos_ < size && text_[pos_] == ',') ++pos_;  // step over the comma
        failure = NotANumber(item, line);
        return false;
    }
    // `value` is stored only here, on success; a failed read leaves it as it was.
    value = read;
    pos_ = static_cast<std::size_t>(end - data);
    // Following blanks and at most one comma belong to this value.
    while (pos_ < size && IsBlank(data[pos_])) ++pos_;
    if (pos_ < size && data[pos_] == ',') ++pos_;
    return true;
}

Result<double> ItemReader::ReadDouble() {
    double value = 0;
    Failure failure;
    if (!ReadNumber(value, failure)) return failure;
    return value;
}

Result<float> ItemReader::ReadSingle() {
    float value = 0;
    Failure failure;
    if (!ReadNumber(value, failure)) return failure;
    return value;
}

namespace {

// Steps over one item taken as text, from `at`: the blanks and line ends before it (counted
// in `line`), the item up to a comma, a blank or a line end, and the blanks and at most one
// comma after it. Returns the item, or a null view when only blanks and line ends remained
// (then `at` is `last`).
std::string_view StepOverItem(const char*& at, const char* last, std::size_t& line) {
    // Built once, as a table indexed by unsigned char, so bytes above 127 index inside it; it
    // holds the same characters as EndsItem.
    static constexpr auto kEndsItem = [] {
        std::array<bool, 256> ends{};
        for (const unsigned char c : {',', ' ', '\t', '\n', '\r'}) ends[c] = true;
        return ends;
    }();
    SkipBlanksAndLineEnds(at, last, line);
    // A default view has a null data(), which ReadText and SkipItems test to tell the text's end
    // from an empty item; an empty item at a comma gives a non-null empty view.
    if (at == last) return {};
    const char* const start = at;
    while (at != last && !kEndsItem[static_cast<unsigned char>(*at)]) ++at;
    const std::string_view item(start, static_cast<std::size_t>(at - start));
    while (at != last && IsBlank(*at)) ++at;
    if (at != last && *at == ',') ++at;
    return item;
}

}  // namespace

Result<std::string_view> ItemReader::ReadText() {
    const char* const data = text_.data();
    const char* at = data + pos_;
    const std::string_view item = StepOverItem(at, data + text_.size(), line_);
    pos_ = static_cast<std::size_t>(at - data);
    if (item.data() == nullptr) return EndedEarly();
    return item;
}

Status ItemReader::SkipItems(std::size_t count) {
    const char* const data = text_.data();
    const char* const last = data + text_.size();
    const char* at = data + pos_;
    std::size_t line = line_;
    bool ended = false;
    for (std::size_t k = 0; k < count && !ended; ++k) {
        // The loop stops at the first end of text, and the progress made up to there is still
        // stored in pos_ and line_ below.
        ended = StepOverItem(at, last, line).data() == nullptr;
    }
    pos_ = static_cast<std::size_t>(at - data);
    line_ = line;
    if (ended) return EndedEarly();
    return {};
}

Result<std::string_view> ItemReader::ReadLine() {
    const std::size_t size = text_.size();
    // Only a position with no character left fails; a last line without a line end is still read,
    // so "a\n" gives one line and then this failure.
    if (pos_ >= size) {
        return Failure{name_ + " ends at line " + std::to_string(LastLine(text_, line_)) +
                       " before all lines were read"};
    }
    const std::size_t start = pos_;
    while (pos_ < size && !IsLineEnd(text_[pos_])) ++pos_;
    const std::string_view line = std::string_view(text_).substr(start, pos_ - start);
    if (pos_ < size) {
        // line_ moves only when a line end was consumed, and "\r\n" is consumed as one.
        ++line_;
        if (text_[pos_++] == '\r' && pos_ < size && text_[pos_] == '\n') ++pos_;
    }
    return line;
}

std::string_view ItemReader::PeekLine() const {
    std::size_t end = pos_;
    while (end < text_.size() && !IsLineEnd(text_[end])) ++end;
    return std::string_view(text_).substr(pos_, end - pos_);
}

template <class T>
Status ItemReader::ReadValues(std::span<T> values) {
    const char* const data = text_.data();
    const char* const last = data + text_.size();
    const char* at = data + pos_;
    std::size_t line = line_;  // a local, which the characters read cannot alias
    const std::size_t read = detail::ScanValues(at, last, values, line);
    pos_ = static_cast<std::size_t>(at - data);
    line_ = line;
    if (read == values.size()) return {};
    Failure failure;
    // ReadNumber repeats the scan at the item where ScanValues stopped, so the fast loop builds no
    // messages; the values stored before it stay stored.
    ReadNumber(values[read], failure);  // the slow path finds the item and words the message
    return failure;
}

// Both overloads forward to the private template, which is why they are friends.
Status ReadItems(ItemReader& file, std::span<double> values) { return file.ReadValues(values); }

Status ReadItems(ItemReader& file, std::span<float> values) { return file.ReadValues(values); }

}  // namespace numtext
