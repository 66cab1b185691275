#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace core::json {

/// The memory of one parsed tree: a copy of the document (strings and number literals of the tree
/// are views into it) and blocks that hold the tree's arrays, members and unescaped strings. It is
/// freed as a whole with the tree, never node by node.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    /// `size` bytes at a multiple of `alignment` (a power of two up to that of any type), valid as
    /// long as the arena.
    [[nodiscard]] void* allocate(std::size_t size, std::size_t alignment)
    {
        const std::size_t skip = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (alignment - 1);
        if (skip + size > left_) {
            return allocateInNewBlock(size);
        }
        void* at = next_ + skip;
        next_ += skip + size;
        left_ -= skip + size;
        return at;
    }
    /// A copy of `text` in the arena.
    [[nodiscard]] std::string_view copy(std::string_view text);
    /// Room for `size` bytes followed by `padding` zero bytes, in a block of its own; the document
    /// copy that the parser reads past its end.
    [[nodiscard]] char* reserveDocument(std::size_t size, std::size_t padding);

private:
    [[nodiscard]] void* allocateInNewBlock(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t lastBlock_ = 0;
};

} // namespace core::json
