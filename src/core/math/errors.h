#pragma once
// Errors that end a handler and reach the top-level error box.
#include <stdexcept>
#include <string>

namespace kretos {

// Base of every error a handler may raise. what() is the message the error box shows
// (the box adds the full stop).
class KretosError : public std::runtime_error {
public:
    explicit KretosError(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    explicit KretosError(const char* message) : KretosError(std::string(message)) {}
    // The whole message, also where the text it quotes holds a NUL (what() ends there).
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// The conversion error of parse number: "<text>" is an invalid float
class ConvertError : public KretosError {
public:
    explicit ConvertError(const std::string& text)
        : KretosError("\"" + text + "\" is an invalid float") {}
};

class DivisionByZeroError : public KretosError {
public:
    DivisionByZeroError() : KretosError("Floating point division by zero") {}
};

// A computed value too large for a 64-bit floating-point number (an infinity).
class OverflowError : public KretosError {
public:
    OverflowError() : KretosError("Floating point overflow") {}
};

class InvalidOperationError : public KretosError {
public:
    InvalidOperationError() : KretosError("Invalid floating point operation") {}
};

// A computation that cannot go on for a reason of its own (no convergence, a non-positive
// pulling tension); the message is Polish and complete.
class ComputationError : public KretosError {
public:
    using KretosError::KretosError;
};

} // namespace kretos
