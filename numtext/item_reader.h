#pragma once
// Free-format reading of the numbers of a plain-text data file. Values are separated by a
// comma, by blanks or by a line end, in any mix; a value ends at a comma, a blank or a line
// end, and after it following blanks and at most one comma are consumed. Each value is read
// by the rules of field reading.
//
// Failures name the file, the line and the offending item, for example
//   data.txt, line 12: "abc" is not a number
//   data.txt ends at line 40 before all values were read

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

    // True when nothing but blanks and line ends remains.
    bool AtEnd();

    Result<double> ReadDouble();
    Result<float> ReadSingle();
    // An item read only to skip it: taken as text, whatever it holds.
    Result<std::string_view> ReadText();

    // Reads one whole line (without its line end); at the end of the data, fails.
    Result<std::string_view> ReadLine();

    // The 1-based line on which the next item starts.
    std::size_t line() const { return line_; }
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    void SkipToItem();
    std::string_view TakeItem();
    Failure EndedEarly() const;

    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Reads values.size() values from `file` into `values`, each held as the element's kind.
Status ReadItems(ItemReader& file, std::span<double> values);
Status ReadItems(ItemReader& file, std::span<float> values);

}  // namespace numtext
