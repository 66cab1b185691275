#include "core/json/EncodeBuffer.h"

#include <cstddef>

namespace core::json {

namespace {

// A thread keeps a buffer up to this size; a larger one is given back after its document.
constexpr std::size_t kKeptCapacity = std::size_t { 8 } << 20;

struct KeptBuffer {
    std::string text;
    bool busy = false;
};

KeptBuffer& keptBuffer()
{
    thread_local KeptBuffer kept;
    return kept;
}

} // namespace

EncodeBuffer::EncodeBuffer()
    : text_(&own_)
{
    KeptBuffer& kept = keptBuffer();
    if (!kept.busy) {
        kept.busy = true;
        kept.text.clear();
        text_ = &kept.text;
        kept_ = true;
    }
}

EncodeBuffer::~EncodeBuffer()
{
    if (!kept_) {
        return;
    }
    KeptBuffer& kept = keptBuffer();
    if (kept.text.capacity() > kKeptCapacity) {
        std::string().swap(kept.text);
    }
    kept.busy = false;
}

std::string EncodeBuffer::take()
{
    if (!kept_) {
        return std::move(own_);
    }
    return std::string(*text_);
}

} // namespace core::json
