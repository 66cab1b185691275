#pragma once

#include "Inputs.h"

#include "account/AccountHttp.h"

#include "core/json/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

/// `body` as the account service's transport hands over the reply to `method` `path`: at most
/// the reply cap of that route (run directives expanded), bytes that are not UTF-8 replaced, and
/// anything but a JSON object read as an empty object.
inline core::json::Value accountReply(std::string_view body, std::string_view path, std::string_view method)
{
    return account::replyObject(expandRuns(body, static_cast<std::size_t>(account::replyBodyCap(path, method))));
}

/// `text` percent-decoded, or none when an escape is cut short or not hexadecimal.
inline std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto digit = [](char c) -> int {
            return c >= '0' && c <= '9' ? c - '0'
                : c >= 'A' && c <= 'F'  ? c - 'A' + 10
                : c >= 'a' && c <= 'f'  ? c - 'a' + 10
                                        : -1;
        };
        const int high = digit(text[i + 1]);
        const int low = digit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

/// Whether `segment` is `id` as one path segment: nothing but unreserved characters and escapes,
/// which decode back to `id`.
inline bool isSegmentOf(std::string_view segment, std::string_view id)
{
    for (const char c : segment) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~' || c == '%';
        if (!unreserved) {
            return false;
        }
    }
    return segment != "." && segment != ".." && percentDecoded(segment) == id;
}

} // namespace fuzz
