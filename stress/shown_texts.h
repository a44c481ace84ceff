#pragma once
// Results as the stress windows show them, each with the name tamsu-cli prints it under: the
// one place where their number patterns are written.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numtext/result.h"

namespace stress {

struct NamedText {
    std::string name;              // as tamsu-cli prints it
    std::string text;              // as the window's field shows it
    std::optional<double> number;  // the value the text shows, in full precision
    // What a reader must be told with the text: why it is "-", or what its value means.
    std::string note;
};
using NamedTexts = std::vector<NamedText>;

// A result field's text: "####0.00".
std::string ShownValue(double value);

// An invariant's or a factor's text: printf's %.6g.
std::string ShownSixDigits(double value);

// The named field with its text, "####0.00" or %.6g, and its value.
NamedText Shown(std::string name, double value);
NamedText ShownToSixDigits(std::string name, double value);

// A field without a value: "-", and why.
NamedText Undefined(std::string name, std::string why);

// The values as result fields show them, in order; fails with the too-large message when one
// is not a finite number.
numtext::Result<NamedTexts> ShownValues(
    std::initializer_list<std::pair<const char*, double>> values);

}  // namespace stress
