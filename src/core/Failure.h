#pragma once

#include <stdexcept>
#include <string>

namespace core {

/// A failure whose text is meant for the user (UTF-8); screens show it unchanged.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message)
    {
    }
    [[nodiscard]] std::string message() const { return what(); }
};

/// An argument check did not hold.
class InvalidArgument : public Failure {
public:
    InvalidArgument()
        : Failure("Failed requirement.")
    {
    }
    explicit InvalidArgument(const std::string& message)
        : Failure(message)
    {
    }
};

/// A state check did not hold.
class InvalidState : public Failure {
public:
    InvalidState()
        : Failure("Check failed.")
    {
    }
    explicit InvalidState(const std::string& message)
        : Failure(message)
    {
    }
};

/// A value that must be present was absent.
class MissingValue : public Failure {
public:
    MissingValue()
        : Failure("Required value was null.")
    {
    }
};

/// Text that should hold a number does not.
class NumberFormatError : public Failure {
public:
    explicit NumberFormatError(const std::string& message)
        : Failure(message)
    {
    }
};

/// An index outside its list.
class IndexOutOfRange : public Failure {
public:
    explicit IndexOutOfRange(const std::string& message)
        : Failure(message)
    {
    }
};

/// A lookup found no element that matches.
class NoSuchElement : public Failure {
public:
    explicit NoSuchElement(const std::string& message)
        : Failure(message)
    {
    }
};

/// A file-system operation failed; `notFound` tells a missing file from other errors.
class IoError : public Failure {
public:
    IoError(const std::string& message, bool notFound)
        : Failure(message)
        , notFound_(notFound)
    {
    }
    [[nodiscard]] bool notFound() const { return notFound_; }

private:
    bool notFound_;
};

/// Argument check: throws InvalidArgument("Failed requirement.") when `condition` is false.
inline void require(bool condition)
{
    if (!condition) {
        throw InvalidArgument();
    }
}

/// State check: throws InvalidState("Check failed.") when `condition` is false.
inline void check(bool condition)
{
    if (!condition) {
        throw InvalidState();
    }
}

} // namespace core
