/*
 * Checks a typed file name before a run: an empty name, or one holding `*` or `?`, fails with a
 * message built from the field's label and the hint.
 */
#include "labtest/file_names.h"

namespace labtest {

bool IsFileNamePattern(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

numtext::Status CheckFileNameField(const std::string& name, const std::string& label,
                                   const std::string& hint) {
    if (name.empty()) return numtext::Failure{label + " is empty: " + hint + "."};
    if (IsFileNamePattern(name)) {
        return numtext::Failure{label + ": \"" + name + "\" is a pattern, not a file: " + hint +
                                "."};
    }
    return {};
}

}  // namespace labtest
