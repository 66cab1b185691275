#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// What the fake services read from a request's JSON and write into their replies.

/// `text` as a JSON string, quoted and escaped.
[[nodiscard]] std::string jsonQuoted(std::string_view text);

/// The text of the primitive member `name` of the JSON object in `body`; empty when `body` is not
/// an object or has no such member.
[[nodiscard]] std::string jsonMemberText(const std::string& body, std::string_view name);

} // namespace testing_support
