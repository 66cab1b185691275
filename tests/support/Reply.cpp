#include "support/Reply.h"

#include <algorithm>

namespace testing_support {

Reply Reply::withHeader(std::string name, std::string value) const
{
    Reply copy = *this;
    copy.headers.emplace_back(std::move(name), std::move(value));
    return copy;
}

Reply Reply::afterDelay(std::chrono::milliseconds silence) const
{
    Reply copy = *this;
    copy.delay = silence;
    return copy;
}

Reply Reply::trickled(std::size_t bytesPerWrite, std::chrono::milliseconds pause) const
{
    Reply copy = *this;
    copy.chunkBytes = bytesPerWrite;
    copy.chunkPause = pause;
    return copy;
}

Reply Reply::chunked() const
{
    Reply copy = *this;
    copy.chunkedEncoding = true;
    return copy;
}

Reply Reply::droppedAfter(std::uint64_t bodyBytes) const
{
    Reply copy = *this;
    copy.dropAfterBytes = bodyBytes;
    return copy;
}

std::uint64_t Reply::bodySize() const
{
    return generatedSize.value_or(body.size());
}

void Reply::copyBody(std::uint64_t offset, std::size_t length, char* out) const
{
    if (!generatedSize) {
        std::copy_n(body.begin() + static_cast<std::ptrdiff_t>(offset), length, out);
        return;
    }
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = generatedByte(offset + i);
    }
}

Reply reply(int status, std::string body, std::vector<std::pair<std::string, std::string>> headers)
{
    Reply result;
    result.status = status;
    result.body = std::move(body);
    result.headers = std::move(headers);
    return result;
}

Reply jsonReply(int status, std::string json)
{
    return reply(status, std::move(json), { { "Content-Type", "application/json" } });
}

Reply redirectReply(int status, std::string location)
{
    return reply(status, {}, { { "Location", std::move(location) } });
}

Reply generatedReply(std::uint64_t size, int status)
{
    Reply result = reply(status, {}, { { "Content-Type", "application/octet-stream" } });
    result.generatedSize = size;
    return result;
}

Reply droppedConnection()
{
    Reply result;
    result.dropBeforeHeaders = true;
    return result;
}

std::string generatedBody(std::uint64_t size)
{
    std::string body(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i) {
        body[i] = generatedByte(i);
    }
    return body;
}

} // namespace testing_support
