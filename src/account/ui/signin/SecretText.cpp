#include "SecretText.h"

#include <algorithm>

namespace account::ui {

SecretText::SecretText(const QString& text)
    : text_(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()))
{
}

SecretText::~SecretText()
{
    // volatile keeps the stores from being dropped as dead.
    volatile char16_t* units = text_.data();
    for (std::size_t i = 0; i < text_.size(); ++i) {
        units[i] = 0;
    }
}

void SecretText::wipe(QString& text)
{
    // fill() writes into the string's own buffer when nobody shares it; a shared one is only
    // released here.
    if (!text.isDetached()) {
        text.clear();
        return;
    }
    text.fill(QChar(0));
    text.clear();
}

} // namespace account::ui
