#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace core {

// The installed clang-format breaks concepts and requires-clauses apart.
// clang-format off

/// A value whose `toString()` gives its text form.
template <typename T>
concept HasTextForm = requires(const T& value) {
    { value.toString() } -> std::convertible_to<std::string>;
};

/// The character types, which `FormatArg` refuses rather than read as numbers.
template <typename T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t>
    || std::same_as<T, char16_t> || std::same_as<T, char32_t>;

/// One argument of `format`: an integer or floating value that remembers its own width,
/// a text, a Boolean, null, or any value with a `toString()` text form. Numbers and
/// texts are taken by exact type, so an enum or a character needs an explicit cast.
/// A text argument refers to the caller's string, which must outlive the call; rvalue
/// strings and text forms are kept by the argument itself.
class FormatArg {
public:
    /// What the argument holds; the conversions accept kinds as the formatter's table says.
    enum class Kind { Null, Int8, Int16, Int32, Int64, Float, Double, Boolean, Text };

    FormatArg(std::nullptr_t) noexcept : value_(std::monostate{}) {}

    template <std::signed_integral T>
        requires(!CharacterType<T>)
    FormatArg(T value) noexcept
    {
        if constexpr (sizeof(T) == 1) {
            value_ = static_cast<std::int8_t>(value);
        } else if constexpr (sizeof(T) == 2) {
            value_ = static_cast<std::int16_t>(value);
        } else if constexpr (sizeof(T) == 4) {
            value_ = static_cast<std::int32_t>(value);
        } else {
            value_ = static_cast<std::int64_t>(value);
        }
    }

    /// Unsigned values take the next wider signed kind, so their value is kept; a 64-bit
    /// value above the signed maximum fails (InvalidArgument).
    template <std::unsigned_integral T>
        requires(!CharacterType<T> && !std::same_as<T, bool>)
    FormatArg(T value)
    {
        if constexpr (sizeof(T) == 1) {
            value_ = static_cast<std::int16_t>(value);
        } else if constexpr (sizeof(T) == 2) {
            value_ = static_cast<std::int32_t>(value);
        } else if constexpr (sizeof(T) == 4) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = checkedInt64(static_cast<std::uint64_t>(value));
        }
    }

    template <typename T>
        requires std::same_as<T, bool>
    FormatArg(T value) noexcept : value_(static_cast<bool>(value))
    {
    }

    template <typename T>
        requires std::same_as<T, float> || std::same_as<T, double>
    FormatArg(T value) noexcept : value_(value)
    {
    }

    /// A null pointer is the null argument.
    FormatArg(const char* text) noexcept
    {
        if (text == nullptr) {
            value_ = std::monostate{};
        } else {
            value_ = std::string_view(text);
        }
    }
    FormatArg(std::string_view text) noexcept : value_(text) {}
    FormatArg(const std::string& text) noexcept : value_(std::string_view(text)) {}
    FormatArg(std::string&& text) noexcept : value_(std::move(text)) {}

    template <HasTextForm T>
    FormatArg(const T& value) : value_(std::string(value.toString()))
    {
    }

    /// An absent optional is the null argument.
    template <typename T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg(nullptr))
    {
    }

    FormatArg(char) = delete;
    FormatArg(wchar_t) = delete;
    FormatArg(char8_t) = delete;
    FormatArg(char16_t) = delete;
    FormatArg(char32_t) = delete;

    [[nodiscard]] Kind kind() const noexcept;
    [[nodiscard]] bool isInteger() const noexcept;
    [[nodiscard]] bool isNumber() const noexcept;

    /// A number as a 64-bit integer: floating values truncated toward zero, NaN as 0,
    /// values past the 64-bit range clamped to its limits; 0 for other kinds.
    [[nodiscard]] std::int64_t truncatedInteger() const noexcept;

    /// The value of an integer kind as unsigned at its own width (an 8-bit −1 is 0xff).
    [[nodiscard]] std::uint64_t unsignedBits() const noexcept;

    /// A number's shortest decimal text: a float's own digits, a double's, an integer's
    /// as a double ("5.0", "1.0E10", "NaN", "-Infinity").
    [[nodiscard]] std::string decimalText() const;

    /// The text form: "null", decimal integers, the platform's double and float texts,
    /// "true"/"false", or the text itself.
    [[nodiscard]] std::string textForm() const;

private:
    static std::int64_t checkedInt64(std::uint64_t value);

    std::variant<std::monostate, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double, bool,
        std::string_view, std::string>
        value_;
};

// clang-format on

} // namespace core
