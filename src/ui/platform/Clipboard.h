#pragma once

#include <string>

namespace ui {

/// Where the app puts text for the user to paste elsewhere (a message, a room's code). Main thread.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces the clipboard's content with `text` (UTF-8) as plain text.
    virtual void setText(const std::string& text) = 0;
};

} // namespace ui
