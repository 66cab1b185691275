#pragma once

#include <string>

namespace core::json {

/// The text an encoding writes into: one buffer per thread, kept from one document to the next,
/// so that a large document is written without growing a fresh string step by step and touching
/// new memory at every step. The result is an exactly sized copy. An encoding nested in another on
/// the same thread writes into a string of its own.
class EncodeBuffer {
public:
    EncodeBuffer();
    ~EncodeBuffer();
    EncodeBuffer(const EncodeBuffer&) = delete;
    EncodeBuffer& operator=(const EncodeBuffer&) = delete;

    [[nodiscard]] std::string& text() { return *text_; }

    /// What was written, exactly sized.
    [[nodiscard]] std::string take();

private:
    std::string* text_;
    std::string own_;
    bool kept_ = false;
};

} // namespace core::json
