#pragma once
// The faults of the rows of one table, gathered so that one message names every bad row
// instead of only the first; a long list is cut after ten.

#include <cstddef>
#include <string>

#include "numtext/result.h"

namespace envelope {

class FaultList {
public:
    void Add(const std::string& fault) {
        if (count_++ < kShown) text_ += (text_.empty() ? "" : "\n") + fault;
    }
    bool empty() const { return count_ == 0; }
    // Every fault, one a line.
    numtext::Failure Failure() const {
        std::string text = text_;
        if (count_ > kShown) text += "\n… and " + std::to_string(count_ - kShown) + " more";
        return {text};
    }

private:
    static constexpr std::size_t kShown = 10;
    std::string text_;
    std::size_t count_ = 0;
};

}  // namespace envelope
