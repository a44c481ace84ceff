#pragma once
// The tests of an envelope read from a file, one pair (σ3, σ1) in MPa each. Two kinds of
// file are read, told apart by their first line:
// - a summary of the lab-test commands (uniaxial or triaxial --summary): comma-separated, its
//   first line names the columns, among them `message` and either `ucs_mpa` (a uniaxial row
//   gives (0, ucs_mpa)) or `confining_pressure_mpa` and `peak_axial_stress_mpa` (a triaxial row
//   gives those two), in any order. A row whose message is not empty is a test that failed:
//   it is skipped, and counted. A uniaxial row's `young_gpa`, where given, is kept as well;
// - a plain table: two numbers a line, σ3 then σ1, separated by commas or blanks, read as the
//   numbers of data files are read. Header lines before the first line of numbers and '#'
//   comment lines anywhere are passed over (numtext::BlankPassedOverLines).

#include <cstddef>
#include <string>
#include <vector>

#include "envelope/envelope_fit.h"
#include "numtext/header_lines.h"
#include "numtext/result.h"

namespace envelope {

struct SkippedRow {
    std::size_t line = 0;  // where the row starts
    std::string file;      // the row's `file` cell
    std::string message;   // why that test failed
};

struct PairFile {
    std::string name;      // the file's name in messages
    bool summary = false;  // a lab-test summary, else a plain table
    std::vector<StressPair> pairs;
    std::vector<SkippedRow> skipped;      // summary rows that carry a message
    std::vector<double> youngModuli;      // E of the uniaxial rows that give one, GPa
    numtext::PassedOverLines passedOver;  // of a plain table
};

// Fails on a file that cannot be read and on any bad row, naming the file and the line (and
// a summary row's `file` cell), for example
//   series.txt, line 4: "1,2" is not a number
//   series.txt, line 3: one value; each line holds σ3 and σ1
//   series.txt, line 5: more than two values; each line holds σ3 and σ1
//   series.txt, line 2: σ1 = 5 is less than σ3 = 10
//   triaxial.csv, line 3 (t2.dat): peak_axial_stress_mpa is empty
// A file without a single test fails as well.
numtext::Result<PairFile> ReadPairFile(const std::string& path);
numtext::Result<PairFile> ReadPairText(std::string text, std::string name);

// What the reader skipped, for the user: "uniaxial.csv: 1 failed row skipped (line 3, u2.raw:
// no peak)", "tests.txt: skipped 2 header lines"; empty when nothing was skipped.
std::string SkippedNote(const PairFile& file);

}  // namespace envelope
