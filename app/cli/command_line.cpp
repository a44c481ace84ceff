/*
 * Turns the built-in commands.json into command specs, parses a subcommand's words against its
 * spec, reads option values as numbers, and writes results as tab-separated lines or as JSON
 * objects. ParseArguments must run before any output, because it sets the file-wide jsonOutput
 * flag that PrintField, PrintNullField, NextResultSet, Fail and Refuse consult. Under --json,
 * fields are held in the file-wide output and written as one object per result set by
 * NextResultSet or FinishOutput, and failures join the held message field. The results pointer
 * chooses the stream for result lines, while messages always go to standard error.
 */
#include "app/cli/command_line.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include "numtext/field_reading.h"

namespace cli {

namespace {
bool jsonOutput = false;             // --json was given
std::ostream* results = &std::cout;  // where the result lines go
}  // namespace

bool Arguments::Has(std::string_view name) const {
    return std::any_of(given_.begin(), given_.end(),
                       [&](const auto& option) { return option.first == name; });
}

std::string Arguments::Value(std::string_view name) const {
    // The scan runs from the end, so the last occurrence wins: "--fit linear --fit nonlinear"
    // gives "nonlinear". An absent option gives its default from the spec that ParseArguments
    // stored, and a name the spec lacks gives "".
    for (auto it = given_.rbegin(); it != given_.rend(); ++it) {
        if (it->first == name) return it->second;
    }
    for (const Option& option : spec_->options) {
        if (option.name == name) return option.defaultValue;
    }
    return {};
}

// Defaults are not included: an option that was never given yields an empty list.
std::vector<std::string> Arguments::Values(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [given, value] : given_) {
        if (given == name) values.push_back(value);
    }
    return values;
}

namespace {

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

// The help of a command: its lines, one a JSON string.
std::string Lines(const QJsonArray& lines) {
    // Lines are joined with newlines and no trailing one; an empty array gives "".
    std::string text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += Text(lines[i]);
    }
    return text;
}

std::vector<std::string> Choices(const QJsonObject& option) {
    std::vector<std::string> choices;
    for (const QJsonValue& choice : option["choices"].toArray()) choices.push_back(Text(choice));
    const std::string valueName = Text(option["value"]);
    // "all|names|none" lists the choices; "FILE.json|NAME|auto" has placeholders among them.
    const bool allLiteral = std::none_of(valueName.begin(), valueName.end(),
                                         [](char c) { return std::isupper(c & 0xff); });
    // Explicit choices take precedence. The value name is split only when it has a bar and no
    // capital, so a lone "auto" makes no list of choices.
    if (choices.empty() && allLiteral && valueName.find('|') != std::string::npos) {
        std::size_t from = 0;
        for (std::size_t bar; (bar = valueName.find('|', from)) != std::string::npos;
             from = bar + 1) {
            choices.push_back(valueName.substr(from, bar - from));
        }
        choices.push_back(valueName.substr(from));
    }
    return choices;
}

void AddOptions(const QJsonArray& options, const std::string& inputName,
                std::vector<Option>& into) {
    constexpr std::string_view kInputMark = "{input}";
    for (const QJsonValue& value : options) {
        const QJsonObject option = value.toObject();
        std::string help = Text(option["help"]);
        // Only the first {input} is replaced. Example: positionals "RAW..." turn "reads {input}"
        // into "reads RAW".
        if (const auto at = help.find(kInputMark); at != std::string::npos) {
            help.replace(at, kInputMark.size(), inputName);
        }
        into.push_back({Text(option["name"]), Text(option["value"]), help, Text(option["default"]),
                        Choices(option)});
    }
}

}  // namespace

numtext::Result<std::vector<CommandSpec>> LoadCommandSpecs() {
    QFile file(QStringLiteral(":/cli/commands.json"));
    // The file comes from the Qt resource system, and failing to open it is reported as a failure
    // rather than parsed as empty text.
    if (!file.open(QIODevice::ReadOnly)) return numtext::Failure{"commands.json is not built in"};
    const QByteArray json = file.readAll();
    return ParseCommandSpecs(std::string_view(json.constData(), json.size()));
}

numtext::Result<std::vector<CommandSpec>> ParseCommandSpecs(std::string_view json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    // A parse error yields a null document, and Qt's error text becomes the failure; a key that is
    // missing from valid JSON reads as an empty string or an empty array.
    if (document.isNull()) {
        return numtext::Failure{"commands.json: " + error.errorString().toStdString()};
    }
    const QJsonObject shared = document["sharedOptions"].toObject();
    std::vector<CommandSpec> specs;
    for (const QJsonValue& value : document["commands"].toArray()) {
        const QJsonObject command = value.toObject();
        CommandSpec spec{Text(command["name"]),
                         Text(command["summary"]),
                         Lines(command["help"].toArray()),
                         Text(command["positionals"]),
                         {}};
        // The command's own options come before the shared group. That fixes their order in the
        // usage, and the first match wins the lookup in ParseArguments. A command without
        // "sharedOptions" looks up an empty key and gets no shared options.
        AddOptions(command["options"].toArray(), InputName(spec), spec.options);
        AddOptions(shared[command["sharedOptions"].toString()].toArray(), InputName(spec),
                   spec.options);
        specs.push_back(std::move(spec));
    }
    return specs;
}

std::string InputName(const CommandSpec& spec) {
    // Everything before the first dot: "RAW..." gives "RAW", a name without dots is kept whole,
    // and empty positionals give "".
    return spec.positionals.substr(0, spec.positionals.find('.'));
}

std::string Usage(const CommandSpec& spec) {
    std::string text = "usage: tamsu-cli " + spec.name;
    if (!spec.positionals.empty()) text += " " + spec.positionals;
    if (!spec.options.empty()) text += " [options]";
    text += "\n" + spec.help + "\n";
    if (!spec.options.empty()) text += "options:\n";
    for (const Option& option : spec.options) {
        std::string left = "  --" + option.name;
        if (!option.valueName.empty()) left += " " + option.valueName;
        // The option column is padded to 28 characters, or to two spaces past a longer entry: "
        // --a X" (7 characters) gets 21 spaces, and a 30-character entry gets 2.
        left.resize(std::max<std::size_t>(left.size() + 2, 28), ' ');
        text += left + option.help;
        if (!option.defaultValue.empty()) text += " (default " + option.defaultValue + ")";
        text += "\n";
    }
    // --json and --help are written here for every command, aligned to the same 28 columns,
    // because they are handled by the parser rather than listed in the spec's options.
    text += "  --json                    print each result set as one JSON object a line\n";
    text += "  --help                    show this help\n";
    return text;
}

std::optional<Arguments> ParseArguments(const CommandSpec& spec, std::span<const std::string> words,
                                        int& exitCode) {
    Arguments arguments;
    arguments.spec_ = &spec;
    auto refuse = [&](const std::string& why) {
        exitCode = Refuse(spec, why);
        return std::nullopt;
    };
    // --json anywhere before "--" governs every message, also the refusal of a word before it.
    const auto optionsEnd = std::find(words.begin(), words.end(), "--");
    // The pre-scan stops at "--", so a "--json" after it is a positional and does not switch the
    // output.
    if (std::find(words.begin(), optionsEnd, "--json") != optionsEnd) jsonOutput = true;
    bool optionsEnded = false;  // after "--" every word is a positional
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        // Any word not starting with "--" is a positional, single-dash words included; a command
        // that takes no positionals refuses the first one.
        if (optionsEnded || word.rfind("--", 0) != 0) {
            if (spec.positionals.empty()) return refuse("unexpected argument '" + word + "'");
            arguments.positionals_.push_back(word);
            continue;
        }
        if (word == "--help" || word == "-h") {
            std::cout << Usage(spec);
            exitCode = 0;
            return std::nullopt;
        }
        if (word == "--json") {
            jsonOutput = true;
            continue;
        }
        // The word splits at its first '=': "--fit=linear" gives the name "fit" and the value
        // "linear", and "--fit=" gives an empty value.
        std::string name = word.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto option = std::find_if(spec.options.begin(), spec.options.end(),
                                         [&](const Option& o) { return o.name == name; });
        if (option == spec.options.end()) return refuse("unknown option '" + word + "'");
        if (option->valueName.empty()) {
            if (inlineValue) return refuse("option '--" + name + "' takes no value");
            arguments.given_.emplace_back(name, "");
        } else if (inlineValue) {
            arguments.given_.emplace_back(name, *inlineValue);
        } else {
            if (i + 1 >= words.size()) return refuse("option '--" + name + "' needs a value");
            // The next word is taken as the value as it stands, even when it starts with "--"; a
            // value option that is the last word is refused instead.
            arguments.given_.emplace_back(name, words[++i]);
        }
    }
    return arguments;
}

void OptionValues::Keep(const std::string& error) {
    if (error_.empty()) error_ = error;
}

double OptionValues::Double(std::string_view name) {
    const auto value = numtext::TextToDouble(arguments_.Value(name), "--" + std::string(name));
    Keep(value.error());
    // A failed read gives 0, so a command can read all its options and check failed() only once.
    return value ? *value : 0.0;
}

float OptionValues::Single(std::string_view name) {
    const auto value = numtext::TextToSingle(arguments_.Value(name), "--" + std::string(name));
    Keep(value.error());
    return value ? *value : 0.0f;
}

std::int16_t OptionValues::Integer(std::string_view name) {
    const auto value = numtext::TextToInteger(arguments_.Value(name), "--" + std::string(name));
    Keep(value.error());
    return value ? *value : std::int16_t{0};
}

// Reports the kept error with exit status 1, Fail's default.
int OptionValues::Report() const { return Fail(error_); }

namespace {

// What PrintField holds back under --json: the fields of the current result set, each with the
// number it shows when it shows one.
struct HeldField {
    std::string name;
    std::string text;
    std::optional<double> number;
    bool null = false;  // a field without a value: JSON null
};
struct Output {
    bool started = false;  // a field has been printed
    std::vector<HeldField> held;
};
// A file-wide store, like jsonOutput: fields accumulate here across PrintField calls until
// NextResultSet or FinishOutput writes them.
Output output;

// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
    // The lead byte fixes a length of 4, 3 or 2, and each following byte must have the form
    // 10xxxxxx; the caller always passes a non-empty view.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// A JSON string: quotes, backslashes and control characters escaped, bytes that are not
// UTF-8 replaced by U+FFFD.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (c == '"' || c == '\\') {
            (json += '\\') += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // Control characters and DEL become six-character hex escapes, so a tab is written as
            // the escape for 0009.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else if (c < 0x80) {
            json += static_cast<char>(c);
        } else if ((length = Utf8Length(text.substr(i))) != 0) {
            json += text.substr(i, length);
        } else {
            json += "\\ufffd";
            length = 1;
        }
        i += length;
    }
    return json + '"';
}

// The number a text shows: the whole text read as a finite number in the C locale ("1.",
// ".923" and "0.000E+00" are numbers; "-", "" and "12 MPa" are not).
std::optional<double> ShownNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
    // A leading '+' is refused, so "+1" stays a text and not a number.
    if (*first == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be consumed and the value must be finite: "12 MPa" stops at the space,
    // and "inf", which from_chars reads, is refused.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same double: a JSON number.
std::string JsonNumber(double value) {
    char text[32];
    // to_chars without a format gives the shortest form that reads back exactly, e.g. 0.1 as
    // "0.1"; 32 characters hold the shortest form of any double.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void WriteHeldSet() {
    if (output.held.empty()) return;
    std::string texts;
    std::string values;
    // Example: x1 with text "1.5" and number 1.5, plus an empty message, give
    // {"x1":"1.5","message":"","values":{"x1":1.5}}; a field without a number appears only among
    // the texts.
    for (const HeldField& field : output.held) {
        if (!texts.empty()) texts += ',';
        texts += JsonString(field.name) + ':' + (field.null ? "null" : JsonString(field.text));
        if (!field.number) continue;
        if (!values.empty()) values += ',';
        values += JsonString(field.name) + ':' + JsonNumber(*field.number);
    }
    *results << '{' << texts << ",\"values\":{" << values << "}}\n";
    // Clearing the held fields starts the next set empty and keeps FinishOutput from writing the
    // same set twice.
    output.held.clear();
}

// Under --json a name keeps its first text: rma prints r in the window's fields and again in
// its report, and both are the same number.
void Hold(std::string_view name, std::string_view text, std::optional<double> number) {
    const bool held = std::any_of(output.held.begin(), output.held.end(),
                                  [&](const HeldField& field) { return field.name == name; });
    if (held) return;
    // A held number is always finite or absent: a non-finite one is replaced by the text's own
    // reading, so JsonNumber never meets inf or NaN.
    if (!number || !std::isfinite(*number)) number = ShownNumber(text);
    output.held.push_back({std::string(name), std::string(text), number});
}

// A failure under --json joins the message of the set being held, or makes a set of its own.
void HoldFailure(std::string_view message) {
    // Marking output as started makes a later NextResultSet write the set that holds this failure
    // instead of skipping it.
    output.started = true;
    for (HeldField& field : output.held) {
        if (field.name != "message") continue;
        if (field.text.empty()) {
            field.text = message;
        } else if (field.text.find(message) == std::string::npos) {
            field.text += "; " + std::string(message);
        }
        return;
    }
    // Without a message field, the failure becomes a field of its own, giving
    // {"message":"...","values":{}} when nothing else is held.
    output.held.push_back({"message", std::string(message), std::nullopt});
}

}  // namespace

void PrintField(std::string_view name, std::string_view text, std::optional<double> number) {
    output.started = true;
    if (jsonOutput) {
        Hold(name, text, number);
    } else {
        *results << name << '\t' << text << '\n';
    }
}

void PrintNullField(std::string_view name) {
    output.started = true;
    if (jsonOutput) {
        Hold(name, "", std::nullopt);
        // Hold ignores a name that is already held, so only a field added by this call is marked
        // null, and an earlier text for the name stands.
        if (output.held.back().name == name) output.held.back().null = true;
    } else {
        *results << name << "\t-\n";
    }
}

bool JsonOutput() { return jsonOutput; }

void NextResultSet() {
    // started never goes back to false: before the first field this does nothing, and in text mode
    // every later call writes one blank line.
    if (!output.started) return;
    if (jsonOutput) {
        WriteHeldSet();
    } else {
        *results << '\n';
    }
}

// In text mode nothing is ever held, so this writes nothing.
void FinishOutput() { WriteHeldSet(); }

void PrintResultsToStandardError() { results = &std::cerr; }

int Fail(std::string_view message, int exitStatus) {
    // The message goes to standard error in both modes; under --json it is also held, so it
    // reaches the results stream in the next object written.
    std::cerr << message << '\n';
    if (jsonOutput) HoldFailure(message);
    return exitStatus;
}

int Refuse(const CommandSpec& spec, std::string_view why) {
    const std::string message = "tamsu-cli " + spec.name + ": " + std::string(why);
    // The usage follows the message on standard error, and the status is 2 in either output mode.
    std::cerr << message << "\n" << Usage(spec);
    if (jsonOutput) HoldFailure(message);
    return 2;
}

int RefuseWithout(const CommandSpec& spec, const Arguments& arguments,
                  std::initializer_list<const char*> options, bool present,
                  std::string_view needs) {
    // Example: with present false and --depth given, options {"depth"} and needs "--application
    // tunnel" refuse with "option '--depth' needs --application tunnel". Options are checked in
    // list order, and only the first one given is reported.
    if (present) return 0;
    for (const char* option : options) {
        if (arguments.Has(option)) {
            return Refuse(spec,
                          "option '--" + std::string(option) + "' needs " + std::string(needs));
        }
    }
    return 0;
}

}  // namespace cli
