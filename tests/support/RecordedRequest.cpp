#include "support/RecordedRequest.h"

#include <algorithm>

namespace testing_support {

namespace {

// Header names are ASCII; <cctype> would consult the C locale.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    const auto found = std::ranges::find_if(headers, [name](const auto& field) {
        return equalIgnoringAsciiCase(field.first, name);
    });
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace testing_support
