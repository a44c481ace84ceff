/*
 * Parses a JSON text into a tree of JsonValue by recursive descent: ParseValue looks at the next
 * character and hands off to ParseObject, ParseArray, ParseString or ParseNumber, and the first
 * two call back into ParseValue for each nested value with a depth one greater. All these calls
 * share one position and one line counter, and each value records the line it starts on. The first
 * failure's message is kept, so it names the point where parsing stopped. ParseJson strips a
 * byte-order mark before parsing, and JsonQuoted goes the other way, writing a text as a string
 * literal.
 */
#include "numtext/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace numtext {

namespace {

// The top value is at depth 0; ParseValue refuses depth 65, which bounds the recursion.
constexpr int kDeepest = 64;

class JsonParser {
public:
    // Holds a view of the text and a reference to the name, so both must outlive the parser;
    // ParseJson uses it only within its own call.
    JsonParser(std::string_view text, const std::string& name) : text_(text), name_(name) {}

    Result<JsonValue> ParseAll() {
        JsonValue value;
        if (!ParseValue(value, 0)) return Failure{message_};
        SkipBlanks();
        // Only blanks may follow the value: "1 2" fails here.
        if (pos_ < text_.size()) {
            Fail("text after the JSON value");
            return Failure{message_};
        }
        return value;
    }

private:
    bool Fail(const std::string& what) {
        // Keeps the first message only, and always returns false, so a caller can write return
        // Fail(...).
        if (message_.empty()) message_ = name_ + ", line " + std::to_string(line_) + ": " + what;
        return false;
    }

    void SkipBlanks() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // Only '\n' advances the line; a '\r' is skipped as a blank, so "\r\n" counts once.
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                break;
            }
            ++pos_;
        }
    }

    // Skips blanks first, so callers test punctuation without skipping themselves.
    bool Take(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        // substr near the end gives a shorter view, so a short tail simply fails to match.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool ParseValue(JsonValue& value, int depth) {
        SkipBlanks();
        // Recorded after the blanks are skipped, so it is the line of the value's first character.
        value.line = line_;
        if (pos_ >= text_.size()) return Fail("the text ends where a value was expected");
        if (depth > kDeepest) return Fail("values nested too deeply");
        const char c = text_[pos_];
        if (c == '{') return ParseObject(value, depth);
        if (c == '[') return ParseArray(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return ParseString(value.string);
        }
        if (TakeWord("true") || TakeWord("false")) {
            value.kind = JsonValue::Kind::Boolean;
            // After TakeWord matched, `c` still holds the first character, and 't' tells true from
            // false.
            value.boolean = c == 't';
            return true;
        }
        // The kind stays at its default, Null.
        if (TakeWord("null")) return true;
        // Any other start is tried as a number, which words the failure "not a JSON value" for a
        // character that starts none.
        return ParseNumber(value);
    }

    bool ParseObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        // Steps over the '{' that ParseValue already saw.
        ++pos_;
        if (Take('}')) return true;
        do {
            SkipBlanks();
            std::string name;
            // Member names must be strings: "{a:1}" fails here.
            if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member's name");
            if (!ParseString(name)) return false;
            if (!Take(':')) return Fail("expected ':' after a member's name");
            JsonValue member;
            if (!ParseValue(member, depth + 1)) return false;
            // Duplicate names are appended too, in the file's order; member() finds the first.
            value.members.push_back({std::move(name), std::move(member)});
        } while (Take(','));
        return Take('}') || Fail("expected ',' or '}' after a member");
    }

    bool ParseArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++pos_;
        if (Take(']')) return true;
        do {
            JsonValue item;
            if (!ParseValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
        } while (Take(','));
        // A trailing comma, as in "[1,]", sends ParseValue to ']', where it fails as "not a JSON
        // value".
        return Take(']') || Fail("expected ',' or ']' after an item");
    }

    // Encodes a code point in 1 to 4 bytes chosen by its range; example: 0xE9 is below 0x800 and
    // gives 0xC3 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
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

    bool ParseHex4(std::uint32_t& code) {
        if (pos_ + 4 > text_.size()) return Fail("a \\u escape needs four hex digits");
        const char* first = text_.data() + pos_;
        // Base 16 takes upper- and lowercase digits; all four characters must be consumed, so
        // "12G4" stops at 'G' and fails.
        const auto [end, error] = std::from_chars(first, first + 4, code, 16);
        if (error != std::errc() || end != first + 4) {
            return Fail("a \\u escape needs four hex digits");
        }
        pos_ += 4;
        return true;
    }

    bool ParseString(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            // Raw characters below 0x20, '\n' among them, are refused, so a string never spans
            // lines and line_ needs no update inside it.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the text's last character leaves the loop to the "ends inside a
            // string" failure.
            if (pos_ >= text_.size()) break;
            const char escape = text_[pos_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    out += escape;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!ParseHex4(code)) return false;
                    if (code >= 0xD800 && code < 0xDC00) {
                        std::uint32_t low = 0;
                        if (!TakeWord("\\u") || !ParseHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                            return Fail("a lone surrogate in a \\u escape");
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return Fail("a lone surrogate in a \\u escape");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return Fail("an unknown escape in a string");
            }
        }
        return Fail("the text ends inside a string");
    }

    bool ParseNumber(JsonValue& value) {
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + text_.size();
        // JSON's grammar: no '+', no leading zeros but one, digits on both sides of a point.
        const char* at = first;
        if (at != last && *at == '-') ++at;
        const auto digits = [&at, last] {
            const char* start = at;
            while (at != last && *at >= '0' && *at <= '9') ++at;
            return at - start;
        };
        const char* wholeStart = at;
        const auto whole = digits();
        // "0" passes; "012", "-" and "." fail. *wholeStart is read only when there are at least
        // two digits.
        if (whole == 0 || (whole > 1 && *wholeStart == '0')) return Fail("not a JSON value");
        if (at != last && *at == '.') {
            ++at;
            if (digits() == 0) return Fail("a number needs digits after its point");
        }
        if (at != last && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != last && (*at == '+' || *at == '-')) ++at;
            if (digits() == 0) return Fail("a number needs digits in its exponent");
        }
        double number = 0;
        // Parses from `first`, sign included; "1e400" is out of range for a double and fails here.
        const auto [end, error] = std::from_chars(first, at, number);
        if (error != std::errc() || end != at || !std::isfinite(number)) {
            return Fail("a number out of range");
        }
        value.kind = JsonValue::Kind::Number;
        value.number = number;
        // The position moves only on success.
        pos_ = static_cast<std::size_t>(at - text_.data());
        return true;
    }

    std::string_view text_;
    const std::string& name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::string message_;
};

}  // namespace

// A linear search in the file's order, so the first of duplicate names wins.
const JsonValue* JsonValue::member(std::string_view name) const {
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    return nullptr;
}

Result<JsonValue> ParseJson(std::string_view text, const std::string& name) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return JsonParser(text, name).ParseAll();
}

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Only quote, backslash and bytes below 0x20 are escaped; bytes of 0x80 and above are
        // copied as they are, so UTF-8 passes through.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace numtext
