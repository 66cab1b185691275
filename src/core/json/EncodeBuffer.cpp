#include "core/json/EncodeBuffer.h"

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace core::json {

namespace {

// Enough for a refresh's snapshots and history points with encodings running beside it.
constexpr std::size_t kMostKept = 16;
// Larger texts are given back: a player's snapshot runs to about a megabyte.
constexpr std::size_t kKeptCapacity = std::size_t { 8 } << 20;

struct Kept {
    std::mutex mutex;
    std::vector<std::string> texts;
};

Kept& kept()
{
    static Kept* const shared = new Kept();
    return *shared;
}

} // namespace

std::string takeKeptText()
{
    Kept& store = kept();
    const std::lock_guard lock(store.mutex);
    if (store.texts.empty()) {
        return {};
    }
    std::string text = std::move(store.texts.back());
    store.texts.pop_back();
    return text;
}

void keepText(std::string text)
{
    if (text.capacity() > kKeptCapacity) {
        return;
    }
    text.clear();
    Kept& store = kept();
    const std::lock_guard lock(store.mutex);
    if (store.texts.size() < kMostKept) {
        store.texts.push_back(std::move(text));
    }
}

} // namespace core::json
