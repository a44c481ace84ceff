#include "labtest/record_reader.h"

namespace labtest {

namespace {
numtext::Failure EndsInside(const numtext::ItemReader& reader, std::size_t record,
                            std::size_t item, std::size_t items) {
    return {reader.name() + " ends inside record " + std::to_string(record) + ": item " +
            std::to_string(item) + " of " + std::to_string(items) + " is missing."};
}

// The reader's message ("run.raw, line 12: "abc" is not a number") with the record and the
// item put after the file's name.
numtext::Failure NotANumber(const numtext::ItemReader& reader, const std::string& message,
                            std::size_t record, std::size_t item) {
    const std::string where =
        "record " + std::to_string(record) + ", item " + std::to_string(item);
    const std::string prefix = reader.name() + ", ";
    if (message.starts_with(prefix)) {
        return {prefix + where + ", " + message.substr(prefix.size())};
    }
    return {reader.name() + ", " + where + ": " + message};
}

}  // namespace

numtext::Status ReadRecord(numtext::ItemReader& reader, std::size_t record,
                           std::span<float> used, std::size_t skipped) {
    const std::size_t items = used.size() + skipped;
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (reader.AtEnd()) return EndsInside(reader, record, k + 1, items);
        const numtext::Status read = numtext::ReadItems(reader, used.subspan(k, 1));
        if (!read) return NotANumber(reader, read.error(), record, k + 1);
    }
    for (std::size_t k = used.size(); k < items; ++k) {
        if (reader.AtEnd()) return EndsInside(reader, record, k + 1, items);
        const auto text = reader.ReadText();
        if (!text) return EndsInside(reader, record, k + 1, items);
    }
    return {};
}

}  // namespace labtest
