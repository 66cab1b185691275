#pragma once

#include <exception>

namespace core {

/// Transport failure kinds, in this fixed order: callers index tables of their own messages by it.
enum class NetworkFailure {
    HOST, ///< the host cannot be found
    TIMEOUT, ///< a time-out of the client
    SSL, ///< the secure connection or a certificate failed, or a cleartext address was refused
    IO, ///< any other transport or I/O failure
    OTHER, ///< not a transport failure, or no failure at all
};

/// The kind of `failure`: TIMEOUT for HttpTimeout, the libcurl code table for HttpTransportFailure,
/// IO for IoError, OTHER for anything else ("响应过大", JSON errors, argument and state checks,
/// cancellations) and for a null pointer. Never throws.
[[nodiscard]] NetworkFailure networkFailure(const std::exception_ptr& failure) noexcept;

/// The kind of a failure already caught.
[[nodiscard]] NetworkFailure networkFailure(const std::exception& failure) noexcept;

} // namespace core
