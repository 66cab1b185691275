#pragma once

#include "core/Failure.h"

namespace core {

/// A closed Channel refused a send, or has nothing left to receive.
class ChannelClosed : public Failure {
public:
    ChannelClosed()
        : Failure("Channel was closed")
    {
    }
};

} // namespace core
