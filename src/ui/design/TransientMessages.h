#pragma once

#include "core/async/EventFlow.h"

#include <cstddef>
#include <string>

namespace design {

/// The app-wide channel of short one-line messages that need no answer. Nothing is replayed: a
/// text sent while no message host collects is dropped, and one sent while 8 texts already wait
/// for the host is refused. Any thread may send.
class TransientMessages {
public:
    /// How many texts may wait for the host.
    static constexpr std::size_t kBuffer = 8;

    TransientMessages() = default;
    TransientMessages(const TransientMessages&) = delete;
    TransientMessages& operator=(const TransientMessages&) = delete;

    /// The process's channel, made on first use.
    [[nodiscard]] static TransientMessages& shared();

    /// Offers `text` without waiting; false when it was refused. Senders ignore the answer.
    bool send(std::string text) { return flow_.tryEmit(std::move(text)); }

    /// The read-only side the host collects.
    [[nodiscard]] const core::EventFlow<std::string>& messages() const { return flow_; }

private:
    core::EventFlow<std::string> flow_ { kBuffer };
};

} // namespace design
