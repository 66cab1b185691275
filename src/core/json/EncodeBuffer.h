#pragma once

#include <string>
#include <utility>

namespace core::json {

/// An empty text holding the memory of an earlier document's text: a large document written into
/// fresh memory touches every new page as it grows, which costs more than the writing. Texts are
/// taken last given back first, so a caller that gives its texts back in the reverse order it took
/// them gets each one's memory again the next time.
[[nodiscard]] std::string takeKeptText();

/// Gives `text` back to be kept for a later document, unless enough are kept or it is too large
/// to keep.
void keepText(std::string text);

/// The text an encoding writes into, a kept one; the result is an exactly sized copy and the
/// memory stays kept.
class EncodeBuffer {
public:
    EncodeBuffer()
        : text_(takeKeptText())
    {
    }
    ~EncodeBuffer() { keepText(std::move(text_)); }
    EncodeBuffer(const EncodeBuffer&) = delete;
    EncodeBuffer& operator=(const EncodeBuffer&) = delete;

    [[nodiscard]] std::string& text() { return text_; }

    /// What was written, exactly sized.
    [[nodiscard]] std::string take() const { return text_; }

private:
    std::string text_;
};

} // namespace core::json
