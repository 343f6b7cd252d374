#pragma once
// Error types of the system. Every error carries the message the user reads;
// the application-wide handler shows it and the event loop goes on.
#include <stdexcept>
#include <string>

namespace core {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number, a date, a time or an integer.
class ConvertError : public Error {
public:
    using Error::Error;
};

// An index outside a list (header text with too few titles and the like).
class ListError : public Error {
public:
    using Error::Error;
};

// A file that cannot be opened, created, read or written.
class FileError : public Error {
public:
    using Error::Error;
};

// A file that was read but refused: too large, binary, badly encoded.
class FileFormatError : public Error {
public:
    using Error::Error;
};

// A computation stopped before writing anything because an input is missing
// or unusable (an empty divisor, a missing table month ...).
class ComputeError : public Error {
public:
    using Error::Error;
};

// Ends the running command without any message: a handler that has already
// told the user why it stops.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// Messages of the platform's conversion errors, with the offending text.
std::string invalidFloatMessage(const std::string& text);
std::string invalidIntegerMessage(const std::string& text);
std::string invalidDateMessage(const std::string& text);
std::string invalidTimeMessage(const std::string& text);

}  // namespace core
