#include "core/ReleaseDocument.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace core {

namespace {

constexpr std::int64_t kHighestVersionCode = 2'100'000'000;

// The content of the member, or none for a missing member, null, an object or an array.
std::optional<std::string_view> textField(const json::Value& document, std::string_view key)
{
    const json::Value* member = document.find(key);
    return member == nullptr ? std::nullopt : json::primitiveContent(*member);
}

// As `textField`, but an object or array is a failure of the reader, not an absent value.
std::optional<std::string_view> primitive(const json::Value& document, std::string_view key)
{
    const json::Value* member = document.find(key);
    if (member != nullptr && (member->isObject() || member->isArray())) {
        throw json::JsonError("Expected a primitive but found " + member->summary()).inMember(key);
    }
    return member == nullptr ? std::nullopt : json::primitiveContent(*member);
}

// A decimal integer with an optional sign, the whole text, within the range of T.
template <class T> std::optional<T> integer(std::string_view digits)
{
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

using text::isAsciiDigit;

bool isVersionName(std::string_view name)
{
    for (int group = 0; group < 3; ++group) {
        const auto digits
            = static_cast<std::size_t>(std::find_if_not(name.begin(), name.end(), isAsciiDigit) - name.begin());
        if (digits < 1 || digits > 6) {
            return false;
        }
        name.remove_prefix(digits);
        if (group < 2) {
            if (name.empty() || name.front() != '.') {
                return false;
            }
            name.remove_prefix(1);
        }
    }
    return name.empty();
}

} // namespace

BrowserReleaseInfo readReleaseDocument(const json::Value& document, std::string_view bundleId, std::string pageUrl)
{
    require(document.isObject());
    const std::optional<std::string_view> schema = primitive(document, "schemaVersion");
    require(schema && integer<std::int32_t>(*schema) == 1);
    require(textField(document, "platform") == "ios");
    require(textField(document, "bundleId") == bundleId);
    const std::optional<std::string_view> versionName = textField(document, "versionName");
    require(versionName && isVersionName(*versionName));
    const std::optional<std::string_view> codeText = primitive(document, "versionCode");
    const std::optional<std::int64_t> versionCode = codeText ? integer<std::int64_t>(*codeText) : std::nullopt;
    if (!versionCode) {
        throw MissingValue();
    }
    require(*versionCode >= 1 && *versionCode <= kHighestVersionCode);
    const std::string_view notes = textField(document, "releaseNotes").value_or("");
    require(text::utf16Length(notes) <= kMaxReleaseNotes);
    return BrowserReleaseInfo { std::string(*versionName), std::move(pageUrl), std::string(notes), *versionCode };
}

} // namespace core
