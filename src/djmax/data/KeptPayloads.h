#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace djmax {

/// Empty texts for one refresh's payloads, holding the memory of an earlier refresh's: a refresh
/// writes megabytes, and touching fresh memory costs more than the writing. The texts go back to
/// be kept when this ends; memory taken by a refresh running meanwhile is not shared.
class KeptPayloads {
public:
    explicit KeptPayloads(std::size_t count);
    ~KeptPayloads();
    KeptPayloads(const KeptPayloads&) = delete;
    KeptPayloads& operator=(const KeptPayloads&) = delete;

    [[nodiscard]] std::string& operator[](std::size_t index) { return texts_[index]; }

private:
    std::vector<std::string> texts_;
};

} // namespace djmax
