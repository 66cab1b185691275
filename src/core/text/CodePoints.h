/*
 * Walks UTF-8 text by decoding one code point ahead: an iterator holds the current code point, its
 * byte offset and the offset of the next one. Moving on makes the next offset the current one and
 * decodes again, until the offset reaches the text's size. The range and its iterators only view
 * the text, so its bytes must outlive them.
 */
#pragma once

#include "core/text/Utf8.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace core::text {

/// The code points of a UTF-8 text, for range-for; ill-formed bytes read as U+FFFD.
/// `Iterator::offset()` gives the byte offset of the current code point.
class CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t pos) noexcept
            : text_(text)
            , pos_(pos)
            , next_(pos)
        {
            load();
        }

        [[nodiscard]] char32_t operator*() const noexcept { return current_; }
        [[nodiscard]] std::size_t offset() const noexcept { return pos_; }
        [[nodiscard]] std::size_t nextOffset() const noexcept { return next_; }

        Iterator& operator++() noexcept
        {
            // For "é!", where "é" takes two bytes, offset() goes 0, 2, 3, and 3 equals end().
            pos_ = next_;
            load();
            return *this;
        }
        Iterator operator++(int) noexcept
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Only offsets are compared, so both iterators must come from the same text.
        [[nodiscard]] bool operator==(const Iterator& other) const noexcept { return pos_ == other.pos_; }

    private:
        void load() noexcept
        {
            // At the end nothing is decoded and current_ keeps its old value, so an end iterator
            // must not be dereferenced.
            if (next_ < text_.size()) {
                current_ = decodeUtf8(text_, next_);
            }
        }

        std::string_view text_;
        std::size_t pos_ = 0;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };

    explicit CodePoints(std::string_view text) noexcept
        : text_(text)
    {
    }

    [[nodiscard]] Iterator begin() const noexcept { return { text_, 0 }; }
    [[nodiscard]] Iterator end() const noexcept { return { text_, text_.size() }; }

private:
    std::string_view text_;
};

} // namespace core::text
