#pragma once

#include <string>
#include <string_view>

namespace ui {

/// What the message bar says once a copy button has put its text on the clipboard.
inline constexpr std::string_view kCopiedMessage = "已复制";

/// Where the app puts text for the user to paste elsewhere (a message, a room's code). Main thread.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces the clipboard's content with `text` (UTF-8) as plain text.
    virtual void setText(const std::string& text) = 0;
};

} // namespace ui
