#pragma once
// Delimited exports (CSV, semicolon or tab-separated, or blank-separated columns, with title
// and header rows) read into the record tables through an import profile: the text's encoding,
// delimiter, decimal sign and header rows, found or as the profile gives them; the header row's
// names, by which a profile may name columns; and the conversion of each data row into a
// record, in double precision and then held as the table holds it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "labtest/import_profile.h"
#include "numtext/result.h"

namespace labtest {

// A text as UTF-8, its byte-order mark gone. `Auto` reads UTF-8 or UTF-16 (either byte order)
// by the byte-order mark, then UTF-8 when the bytes are valid UTF-8, else Latin-1. UTF-16
// without a mark is taken as little-endian. Holds a view of `bytes` when no conversion was
// needed, so `bytes` must outlive it.
class DecodedText {
public:
    DecodedText(std::string_view bytes, TextEncoding wanted);
    std::string_view text() const { return converted_ ? std::string_view(owned_) : view_; }
    TextEncoding encoding() const { return encoding_; }

private:
    std::string owned_;
    std::string_view view_;
    bool converted_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
};

// How a text is read: never Auto once found.
struct TextShape {
    Delimiter delimiter = Delimiter::Comma;
    DecimalSign decimal = DecimalSign::Point;
    std::size_t headerRows = 0;  // lines before the first record
    TextEncoding encoding = TextEncoding::Utf8;
};

// Finds what is not given: the delimiter found in every one of the last lines of the first 200
// that start as numbers do (tab, then semicolon, then comma, else blanks); the decimal comma when
// cells hold commas and none a point; as header rows the leading lines whose first cell is
// not a number.
TextShape DetectShape(std::string_view text, TextEncoding encoding, Delimiter delimiter,
                      std::optional<DecimalSign> decimal, std::optional<std::size_t> headerRows);

// The cells of one line (without its line end), blanks around each taken off, a quoted cell's
// quotes and doubled quotes undone.
std::vector<std::string> SplitCells(std::string_view line, Delimiter delimiter);

// The first rows of a text, as the import dialog shows them, with the names of the columns:
// the last header row's cells, and the units of a row of units under the names when there is
// one (then `unitLine` is its line). `headerLine` is the 1-based line of the names, 0 for none.
struct DelimitedSample {
    TextShape shape;
    std::vector<std::vector<std::string>> rows;  // the text's first lines, split
    std::size_t firstRowLine = 1;                // line of rows[0]
    std::vector<std::string> headers;
    std::vector<std::string> units;
    std::size_t headerLine = 0;
    std::size_t unitLine = 0;
};
DelimitedSample SampleText(std::string_view text, const TextShape& shape,
                           std::size_t rowCount = 30);

// Records read through a profile: for each record, one value for each quantity of the test
// (QuantitiesOf order) in the table's units, as singles; time, when the profile leaves it
// out, is the record number.
struct ProfiledRecords {
    std::size_t stride = 0;
    std::vector<float> values;
    TextShape shape;
    std::size_t count() const { return stride == 0 ? 0 : values.size() / stride; }
};

// Reads the records of an export's bytes; `name` is what messages call the file. Failures
// name the file, the line, the column by number and header name, and the text, for example
//   run.csv, line 12, column 5 "Load (kN)": "12,3" is not a number; decimal comma? choose
//   decimal: comma
//   run.csv, line 9, column 7 "Lateral 2 (µε)": missing; the line has 6 columns
//   run.csv, line 3: no column is headed "Load (kN)" (load)
numtext::Result<ProfiledRecords> ReadProfiledText(std::string_view bytes, const std::string& name,
                                                  const ImportProfile& profile);
// The same from a file, read through the shared file reading.
numtext::Result<ProfiledRecords> ReadProfiledFile(const std::string& path,
                                                  const ImportProfile& profile);

// The first records converted, as the import dialog shows them before "Go!": for each mapped
// quantity of each record a line such as
//   load 12.3 kN → -12300 N
// (a mean of two columns shows both cells, "0.1 + 0.2"). A reading that fails gives its one
// message instead.
std::vector<std::string> ConvertedFirstValues(std::string_view bytes, const std::string& name,
                                              const ImportProfile& profile,
                                              std::size_t records = 3);

// What the automatic mapping proposes for a text: a profile whose settings are the text's
// shape and whose columns are the header names it recognised (name and unit: "Load (kN)",
// "Load [kN]", "Load / kN", "Load, kN", or a row of units under the names), two lateral
// gauges taken as the mean of both; and the columns it could not place, each as
// column 4 "Temp (°C)". A text it cannot map at all says why in `unplaced`.
struct ProfileGuess {
    ImportProfile profile;
    std::vector<std::string> unplaced;
};
ProfileGuess GuessProfile(std::string_view bytes, TestKind test);
// The same for a file, read through the shared file reading; the profile is named after the
// file (run.csv gives "run").
numtext::Result<ProfileGuess> GuessProfileOfFile(const std::string& path, TestKind test);

// The failure for a guess that left columns unplaced or quantities unmapped, naming them;
// success for a complete one.
numtext::Status CheckGuess(const ProfileGuess& guess, const std::string& name);

}  // namespace labtest
