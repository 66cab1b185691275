#pragma once

#include <string>
#include <string_view>

namespace demo {

// The services' replies are written as text, in the shape each real service gives them.

/// `text` as a JSON string, quoted and escaped.
[[nodiscard]] std::string jsonText(std::string_view text);

/// Appends `item` to the comma-separated JSON items of `list`.
void appendItem(std::string& list, std::string_view item);

} // namespace demo
