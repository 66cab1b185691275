#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace account::ui {

/// A typed password on its way to a worker: held as UTF-16 units, as the field held it, and
/// overwritten with zeros when dropped.
class SecretText {
public:
    explicit SecretText(const QString& text);
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    [[nodiscard]] std::u16string_view view() const { return text_; }

    /// Overwrites `text`'s units with zeros, then empties it.
    static void wipe(QString& text);

private:
    std::u16string text_;
};

} // namespace account::ui
