#include "core/json/Arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace core::json {

namespace {

constexpr std::size_t kFirstBlock = 4096;
// Blocks double up to this size; a bigger tree takes more blocks rather than ever larger ones.
constexpr std::size_t kLargestBlock = std::size_t { 4 } << 20;

} // namespace

void* Arena::allocateInNewBlock(std::size_t size)
{
    // A new block is aligned for any type.
    lastBlock_ = std::min(std::max(lastBlock_ * 2, kFirstBlock), kLargestBlock);
    const std::size_t length = std::max(lastBlock_, size);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(length));
    char* at = blocks_.back().get();
    next_ = at + size;
    left_ = length - size;
    return at;
}

std::string_view Arena::copy(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    char* at = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(at, text.data(), text.size());
    return { at, text.size() };
}

char* Arena::reserveDocument(std::size_t size, std::size_t padding)
{
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size + padding));
    char* at = blocks_.back().get();
    std::memset(at + size, 0, padding);
    return at;
}

} // namespace core::json
