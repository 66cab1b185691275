#include "core/UriParser.h"

#include "core/text/CharClass.h"
#include "core/text/Utf8.h"

#include <charconv>

namespace core {

namespace {

constexpr std::string_view kSubDelims = "!$&'()*+,;=";

bool isAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

using text::isAsciiDigit;

bool isHexDigit(char c)
{
    return isAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexValue(char c)
{
    return isAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool isUnreserved(char c)
{
    return isAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isSchemeCharacter(char c)
{
    return isAlpha(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

// Unreserved characters, sub-delims, the `extra` characters and well-formed percent escapes only.
bool isValidComponent(std::string_view text, std::string_view extra)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!isUnreserved(c) && kSubDelims.find(c) == std::string_view::npos
            && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool isH16(std::string_view piece)
{
    if (piece.empty() || piece.size() > 4) {
        return false;
    }
    for (const char c : piece) {
        if (!isHexDigit(c)) {
            return false;
        }
    }
    return true;
}

bool isIpv4(std::string_view text)
{
    for (int octet = 0; octet < 4; ++octet) {
        std::size_t length = 0;
        while (length < text.size() && length < 3 && isAsciiDigit(text[length])) {
            ++length;
        }
        if (length == 0 || (length > 1 && text[0] == '0')) {
            return false;
        }
        int value = 0;
        std::from_chars(text.data(), text.data() + length, value);
        if (value > 255) {
            return false;
        }
        text.remove_prefix(length);
        if (octet < 3) {
            if (text.empty() || text[0] != '.') {
                return false;
            }
            text.remove_prefix(1);
        }
    }
    return text.empty();
}

// Counts the 16-bit groups of one side of "::"; an IPv4 tail counts two.
bool countGroups(std::string_view side, bool allowIpv4Tail, int& count)
{
    count = 0;
    if (side.empty()) {
        return true;
    }
    for (;;) {
        const std::size_t colon = side.find(':');
        const std::string_view piece = side.substr(0, colon);
        if (colon == std::string_view::npos) {
            if (allowIpv4Tail && piece.find('.') != std::string_view::npos) {
                count += 2;
                return isIpv4(piece);
            }
            ++count;
            return isH16(piece);
        }
        if (!isH16(piece)) {
            return false;
        }
        ++count;
        side.remove_prefix(colon + 1);
    }
}

bool isIpv6(std::string_view text)
{
    const std::size_t gap = text.find("::");
    int groups = 0;
    if (gap == std::string_view::npos) {
        return countGroups(text, true, groups) && groups == 8;
    }
    if (text.find("::", gap + 1) != std::string_view::npos) {
        return false;
    }
    int after = 0;
    return countGroups(text.substr(0, gap), false, groups) && countGroups(text.substr(gap + 2), true, after)
        && groups + after <= 7;
}

bool isIpvFuture(std::string_view text)
{
    if (text.size() < 4 || (text[0] | 0x20) != 'v') {
        return false;
    }
    std::size_t i = 1;
    while (i < text.size() && isHexDigit(text[i])) {
        ++i;
    }
    if (i == 1 || i + 1 >= text.size() || text[i] != '.') {
        return false;
    }
    const std::string_view rest = text.substr(i + 1);
    return rest.find('%') == std::string_view::npos && isValidComponent(rest, ":");
}

// Decodes a component already checked by isValidComponent; nothing when the bytes are not UTF-8.
std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    if (!text::isValidUtf8(decoded)) {
        return std::nullopt;
    }
    return decoded;
}

std::optional<std::int32_t> parsePort(std::string_view digits)
{
    if (digits.empty()) {
        return -1;
    }
    for (const char c : digits) {
        if (!isAsciiDigit(c)) {
            return std::nullopt;
        }
    }
    std::int32_t port = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return port;
}

// authority = [ userinfo "@" ] host [ ":" port ]
bool parseAuthority(std::string_view authority, UriParts& parts)
{
    if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
        const std::string_view userInfo = authority.substr(0, at);
        if (!isValidComponent(userInfo, ":")) {
            return false;
        }
        const std::size_t colon = userInfo.find(':');
        const auto user = percentDecoded(userInfo.substr(0, colon));
        if (!user) {
            return false;
        }
        if (colon == std::string_view::npos) {
            parts.userInfo = *user;
        } else {
            const auto password = percentDecoded(userInfo.substr(colon + 1));
            if (!password) {
                return false;
            }
            parts.userInfo = *user + ":" + *password;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        const std::string_view literal = authority.substr(1, close - 1);
        if (!isIpv6(literal) && !isIpvFuture(literal)) {
            return false;
        }
        parts.host = std::string(authority.substr(0, close + 1));
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return false;
            }
            portText = rest.substr(1);
        }
    } else {
        const std::size_t colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        if (!isValidComponent(host, "")) {
            return false;
        }
        const auto decoded = percentDecoded(host);
        if (!decoded) {
            return false;
        }
        if (!decoded->empty()) {
            parts.host = *decoded;
        }
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
        }
    }
    const auto port = parsePort(portText);
    if (!port) {
        return false;
    }
    parts.port = *port;
    return true;
}

} // namespace

std::optional<UriParts> parseUri(std::string_view text)
{
    UriParts parts;
    std::string_view rest = text;
    if (!text.empty() && isAlpha(text.front())) {
        std::size_t end = 1;
        while (end < text.size() && isSchemeCharacter(text[end])) {
            ++end;
        }
        if (end < text.size() && text[end] == ':') {
            parts.scheme = std::string(text.substr(0, end));
            rest = text.substr(end + 1);
        }
    }
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        if (!isValidComponent(rest.substr(hash + 1), ":@/?")) {
            return std::nullopt;
        }
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        if (!isValidComponent(rest.substr(question + 1), ":@/?")) {
            return std::nullopt;
        }
        rest = rest.substr(0, question);
    }
    std::string_view path = rest;
    if (rest.starts_with("//")) {
        const std::size_t slash = rest.find('/', 2);
        if (!parseAuthority(
                rest.substr(2, slash == std::string_view::npos ? std::string_view::npos : slash - 2), parts)) {
            return std::nullopt;
        }
        path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    } else if (!parts.scheme && path.substr(0, path.find('/')).find(':') != std::string_view::npos) {
        // A relative reference's first segment cannot hold ":", or it would read as a scheme.
        return std::nullopt;
    }
    if (!isValidComponent(path, ":@/")) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::string> percentDecode(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return std::nullopt;
            }
            i += 2;
        }
    }
    return percentDecoded(text);
}

} // namespace core
