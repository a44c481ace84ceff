#pragma once
// Free-format reading of the numbers of a plain-text data file. Values are separated by a
// comma, by blanks or by a line end, in any mix; a value ends at a comma, a blank or a line
// end, and after it following blanks and at most one comma are consumed. Each value is read
// by the rules of field reading.
//
// Failures name the file, the line and the offending item, for example
//   data.txt, line 12: "abc" is not a number
//   data.txt, line 3: empty item (nothing between two commas)
//   data.txt ends at line 40 before all values were read
//   data.txt is empty
//
// Line ends may be "\n", "\r\n" or a lone "\r"; each counts as one line end. A UTF-8 byte-order
// mark at the start of the text is skipped. An empty item (a comma after a comma, with only
// blanks or line ends between them) is an error when a number is read, and an empty text when
// the item is only skipped (ReadText).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace numtext {

class ItemReader {
public:
    // Reads the whole file into memory. The name shown in messages is the path's file name.
    static Result<ItemReader> Open(const std::string& path);

    // Reads from text already in memory; `name` is what messages call it.
    ItemReader(std::string text, std::string name);

    // True when nothing but blanks and line ends remains. Only looks ahead: the position, and
    // so what ReadLine reads next, does not move.
    bool AtEnd();
    // True when no character at all remains (the end test of whole-line reading).
    bool AtTextEnd() const { return pos_ >= text_.size(); }

    Result<double> ReadDouble();
    Result<float> ReadSingle();
    // An item read only to skip it: taken as text, whatever it holds, ending where a value
    // would end. The view points into text() and stays valid as long as the reader.
    Result<std::string_view> ReadText();
    // Skips `count` items as ReadText would, without handing them out; fails as ReadText
    // when the text ends first. The fast way past the unused items of long record files.
    Status SkipItems(std::size_t count);

    // Reads the rest of the current line (without its line end) and moves to the next line;
    // fails when no character remains (AtTextEnd). The view points into text().
    Result<std::string_view> ReadLine();
    // The rest of the current line, without its line end, as ReadLine would read it; only
    // looks ahead. Empty at the end of the text.
    std::string_view PeekLine() const;

    // The 1-based line on which the next item starts.
    std::size_t line() const { return line_; }
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    friend Status ReadItems(ItemReader& file, std::span<double> values);
    friend Status ReadItems(ItemReader& file, std::span<float> values);

    void SkipToItem();
    std::string_view TakeItem();
    Failure EndedEarly() const;
    Failure NotANumber(std::string_view item, std::size_t line) const;
    // Reads the next value; on failure fills `failure` and returns false.
    template <class T>
    bool ReadNumber(T& value, Failure& failure);
    // The loop of ReadItems, kept on local pointers for speed.
    template <class T>
    Status ReadValues(std::span<T> values);

    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Reads values.size() values from `file` into `values`, each held as the element's kind. On
// failure the values before the failing one have been stored and the rest are untouched.
Status ReadItems(ItemReader& file, std::span<double> values);
Status ReadItems(ItemReader& file, std::span<float> values);

}  // namespace numtext
