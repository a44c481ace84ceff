#pragma once
// A small reader of JSON texts for the settings files that tamsu's cores read without Qt
// (import profiles). Objects keep their members in the file's order, duplicates included,
// so that a reader can refuse a name given twice; each value knows the line it starts on, so
// that a message can point at it. Numbers are read as doubles; strings are UTF-8, with
// \uXXXX escapes (surrogate pairs too) turned into UTF-8.
//
// Failures name the text and the line, for example
//   frame-b.json, line 4: expected ',' or '}' after a member
//   frame-b.json, line 1: the text ends inside a string

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace numtext {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::vector<JsonValue> items;     // an array's
    std::vector<JsonMember> members;  // an object's, in order
    std::size_t line = 1;             // where the value starts

    bool is(Kind k) const { return kind == k; }
    // The first member of that name, or nullptr.
    const JsonValue* member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Reads one JSON value that fills the whole text (blanks around it allowed). Nesting deeper
// than 64 levels is refused rather than followed.
Result<JsonValue> ParseJson(std::string_view text, const std::string& name);

// The text as a JSON string literal, with its quotes: ", \ and control characters escaped.
std::string JsonQuoted(std::string_view text);

}  // namespace numtext
