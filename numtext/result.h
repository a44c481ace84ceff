#pragma once
// A value or a message that a person can read, in the manner of std::expected.
// Readers and computations return these; the window or the CLI decides where the message goes.

#include <string>
#include <utility>
#include <variant>

namespace numtext {

struct Failure {
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The message of a failure; empty for a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).message;
    }

private:
    std::variant<T, Failure> state_;
};

// Success or a message, for operations that return nothing.
class Status {
public:
    Status() = default;
    Status(Failure failure) : message_(std::move(failure.message)), failed_(true) {}
    template <class T>
    Status(const Result<T>& result) : message_(result.error()), failed_(!result.ok()) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return message_; }

private:
    std::string message_;
    bool failed_ = false;
};

}  // namespace numtext
