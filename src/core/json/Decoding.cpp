/*
 * Converts parsed JSON values, number literals and member names to C++ types, refusing whatever
 * does not fit exactly the kind asked for. For numbers, read passes the literal to numberAs, which
 * tries a quick route before the general parsers and answers with nullopt, leaving read to throw
 * the JsonError. Integer map keys take a separate and stricter path through readKey. The functions
 * share no state, and the templates are instantiated here for the types the header declares.
 */
#include "core/json/Decoding.h"

#include "core/json/PrimitiveContent.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core::json {

namespace {

// Being noreturn, it lets the number branch of `read` end without a return statement.
[[noreturn]] void expected(const char* what, const Value& found)
{
    throw JsonError(std::string("Expected ") + what + " but found " + found.summary());
}

// Reads the key, writes the number back and compares the texts. "04" reads as 4 and comes back as
// "4", and "-0" comes back as "0", so both are refused.
template <class Integer> Integer readIntegerKey(std::string_view key)
{
    Integer value {};
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters.
    char canonical[24];
    const char* canonicalEnd = std::to_chars(canonical, canonical + sizeof canonical, value).ptr;
    // An overflow shows up in `error`, as with "2147483648" for a 32-bit key; trailing text shows
    // up in `end`, which stops before the x of "12x".
    if (error != std::errc() || end != key.data() + key.size()
        || key != std::string_view(canonical, static_cast<std::size_t>(canonicalEnd - canonical))) {
        throw JsonError("Expected an integer map key but found \"" + std::string(key) + "\"");
    }
    return value;
}

// A literal of a sign and at most 18 digits, the common case, read without the general parsers.
std::optional<std::int64_t> shortInteger(std::string_view literal)
{
    const bool negative = !literal.empty() && literal.front() == '-';
    const std::string_view digits = literal.substr(negative ? 1 : 0);
    // Eighteen nines are still below the 64-bit maximum of 9223372036854775807, so the loop needs
    // no overflow check. A longer literal may fit too, but is left to the general parser.
    if (digits.empty() || digits.size() > 18) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            // None means only that the literal has another form, such as "1e2" or "1.5", not that
            // it is no integer.
            return std::nullopt;
        }
        // For "-120" the value goes 1, 12, 120, and the sign is applied at the end.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

template <class T> std::optional<T> numberAs(std::string_view literal)
{
    if constexpr (std::is_integral_v<T>) {
        if (const auto whole = shortInteger(literal)) {
            if (*whole >= std::numeric_limits<T>::min() && *whole <= std::numeric_limits<T>::max()) {
                return static_cast<T>(*whole);
            }
            // The short form gave the exact value, so being out of range is final: "2147483648" is
            // refused here for a 32-bit field.
            return std::nullopt;
        }
        // Literals with an exponent or a fraction and those of 19 or more digits get here; "1e2"
        // becomes 100 and then passes the same range check.
        if (const auto whole = parseWholeNumber(literal)) {
            if (*whole >= std::numeric_limits<T>::min() && *whole <= std::numeric_limits<T>::max()) {
                return static_cast<T>(*whole);
            }
        }
    } else if constexpr (std::is_same_v<T, double>) {
        // A literal in range reads directly; an underflow reads as zero, and the parser has
        // already refused what overflows a double.
        double direct = 0;
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), direct);
        if (error == std::errc() && end == literal.data() + literal.size() && !literal.starts_with('+')) {
            // from_chars also accepts words such as "inf" and "nan", which the finite check turns
            // away.
            return std::isfinite(direct) ? std::optional(direct) : std::nullopt;
        }
        // An underflow such as "1e-400" makes from_chars report an error and leave `direct` unset,
        // so the literal is parsed again here.
        if (const auto number = parseDecimal(literal); number && std::isfinite(*number)) {
            return *number;
        }
    } else {
        // A float field has no infinity to give for what overflows it.
        if (const auto number = parseDecimalFloat(literal); number && std::isfinite(*number)) {
            // "1e39" is finite as a double but above the float maximum of about 3.4e38, so it is
            // not returned for a float.
            return *number;
        }
    }
    return std::nullopt;
}

template std::optional<std::int32_t> numberAs<std::int32_t>(std::string_view);
template std::optional<std::int64_t> numberAs<std::int64_t>(std::string_view);
template std::optional<double> numberAs<double>(std::string_view);
template std::optional<float> numberAs<float>(std::string_view);

template <Scalar T> T read(const Value& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool()) {
            expected("a boolean", value);
        }
        return value.asBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.isString()) {
            expected("a string", value);
        }
        // The copy lets the result outlive the tree whose memory the view points into.
        return std::string(value.asString());
    } else {
        // Another kind and a number that does not fit end in the same message: null and 1.5 both
        // fail as "a 32-bit integer" for an int32 field.
        if (value.isNumber()) {
            if (const std::optional<T> number = numberAs<T>(value.literal())) {
                return *number;
            }
        }
        // Chosen at compile time; bool and string were handled above, so the last text is the one
        // for float.
        constexpr const char* wanted = std::is_same_v<T, std::int32_t> ? "a 32-bit integer"
            : std::is_same_v<T, std::int64_t>                          ? "a 64-bit integer"
            : std::is_same_v<T, double>                                ? "a finite number"
                                                                       : "a number within the float range";
        expected(wanted, value);
    }
}

template bool read<bool>(const Value&);
template std::int32_t read<std::int32_t>(const Value&);
template std::int64_t read<std::int64_t>(const Value&);
template double read<double>(const Value&);
template float read<float>(const Value&);
template std::string read<std::string>(const Value&);

template <MapKey K> K readKey(std::string_view key)
{
    if constexpr (std::is_same_v<K, std::string>) {
        return std::string(key);
    } else {
        // MapKey leaves only the two integer types for this branch.
        return readIntegerKey<K>(key);
    }
}

template std::string readKey<std::string>(std::string_view);
template std::int32_t readKey<std::int32_t>(std::string_view);
template std::int64_t readKey<std::int64_t>(std::string_view);

} // namespace core::json
