#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace testing_support {
struct RecordedRequest;
}

namespace demo {

// The services' replies are written as text, in the shape each real service gives them.

/// `text` as a JSON string, quoted and escaped.
[[nodiscard]] std::string jsonText(std::string_view text);

/// Appends `item` to the comma-separated JSON items of `list`.
void appendItem(std::string& list, std::string_view item);

/// The text of member `name` of the request's object body (a string's characters, a number's or
/// a literal's text); none when it has none.
[[nodiscard]] std::optional<std::string> bodyMember(const testing_support::RecordedRequest& request, const char* name);

} // namespace demo
