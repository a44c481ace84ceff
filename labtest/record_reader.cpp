#include "labtest/record_reader.h"

namespace labtest {

namespace {
numtext::Failure EndsInside(const numtext::ItemReader& reader, std::size_t record,
                            std::size_t item, std::size_t items) {
    return {reader.name() + " ends inside record " + std::to_string(record) + ": item " +
            std::to_string(item) + " of " + std::to_string(items) + " is missing."};
}
}  // namespace

numtext::Status ReadRecord(numtext::ItemReader& reader, std::size_t record,
                           std::span<float> used, std::size_t skipped) {
    const std::size_t items = used.size() + skipped;
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (reader.AtEnd()) return EndsInside(reader, record, k + 1, items);
        const numtext::Status read = numtext::ReadItems(reader, used.subspan(k, 1));
        if (!read) {
            return numtext::Failure{read.error() + " (" + reader.name() + ", record " +
                                    std::to_string(record) + ", item " + std::to_string(k + 1) +
                                    ")"};
        }
    }
    for (std::size_t k = used.size(); k < items; ++k) {
        if (reader.AtEnd()) return EndsInside(reader, record, k + 1, items);
        const auto text = reader.ReadText();
        if (!text) return EndsInside(reader, record, k + 1, items);
    }
    return {};
}

std::string CannotOpenMessage(const std::string& path) {
    return "Can't open " + path + ": no results were computed.";
}

}  // namespace labtest
