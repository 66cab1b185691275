#include "djmax/data/KeptPayloads.h"

#include <mutex>
#include <utility>

namespace djmax {

namespace {

// A refresh stores a snapshot and a history point for each of a few key modes.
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

KeptPayloads::KeptPayloads(std::size_t count)
    : texts_(count)
{
    Kept& store = kept();
    const std::lock_guard lock(store.mutex);
    // Texts come back in the order they were given out, so each payload of a refresh has the
    // memory of the same payload of the refresh before.
    for (std::string& text : texts_) {
        if (store.texts.empty()) {
            break;
        }
        text = std::move(store.texts.back());
        store.texts.pop_back();
    }
}

KeptPayloads::~KeptPayloads()
{
    Kept& store = kept();
    const std::lock_guard lock(store.mutex);
    for (auto text = texts_.rbegin(); text != texts_.rend() && store.texts.size() < kMostKept; ++text) {
        if (text->capacity() <= kKeptCapacity) {
            text->clear();
            store.texts.push_back(std::move(*text));
        }
    }
}

} // namespace djmax
