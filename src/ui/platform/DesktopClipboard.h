#pragma once

#include "ui/platform/Clipboard.h"

namespace ui {

/// The desktop's clipboard, through the application's QClipboard.
class DesktopClipboard final : public Clipboard {
public:
    void setText(const std::string& text) override;
};

} // namespace ui
