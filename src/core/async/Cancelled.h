#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace core {

/// Thrown into a task whose job was cancelled. Cancellation is not an error, so this type stands outside
/// std::exception: `catch (const std::exception&)` never swallows it, and every catch-all rethrows it.
class Cancelled {
public:
    Cancelled() = default;
    explicit Cancelled(std::string message)
        : message_(std::move(message))
    {
    }
    Cancelled(const Cancelled&) = default;
    Cancelled& operator=(const Cancelled&) = default;
    virtual ~Cancelled() = default;

    /// Why the job was cancelled (for instance "账号已切换"); empty when no reason was given.
    [[nodiscard]] const std::string& message() const { return message_; }

private:
    std::string message_;
};

/// The time limit of `withTimeout` ran out. A kind of cancellation, so code that does not care ends quietly,
/// while code that does tells it from an outer cancellation by its type.
class TimeoutCancelled : public Cancelled {
public:
    explicit TimeoutCancelled(std::int64_t limitMillis)
        : Cancelled(describe(limitMillis))
        , limitMillis_(limitMillis)
    {
    }

    /// The limit that ran out, in milliseconds.
    [[nodiscard]] std::int64_t limitMillis() const { return limitMillis_; }

private:
    static std::string describe(std::int64_t limitMillis);

    std::int64_t limitMillis_;
};

} // namespace core
