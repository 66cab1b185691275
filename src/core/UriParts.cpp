#include "core/UriParts.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"

namespace core {

namespace {

std::uint32_t optionalHash(const std::optional<std::string>& text)
{
    return text ? static_cast<std::uint32_t>(textHash(*text)) : 0u;
}

} // namespace

std::int32_t UriParts::hashCode() const
{
    std::uint32_t hash = optionalHash(scheme);
    hash = 31 * hash + optionalHash(host);
    hash = 31 * hash + optionalHash(userInfo);
    hash = 31 * hash + static_cast<std::uint32_t>(port);
    return static_cast<std::int32_t>(hash);
}

std::string UriParts::toString() const
{
    return "UriParts(scheme=" + scheme.value_or("null") + ", host=" + host.value_or("null")
        + ", userInfo=" + userInfo.value_or("null") + ", port=" + decimalText(port) + ")";
}

} // namespace core
