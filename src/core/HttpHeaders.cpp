#include "core/HttpHeaders.h"

#include <algorithm>

namespace core {

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::optional<std::string> HttpHeaders::get(std::string_view name) const
{
    const auto found = std::ranges::find_if(fields_, [&](const Field& field) { return sameName(field.first, name); });
    return found == fields_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace core
