#pragma once

#include "core/Failure.h"

namespace core {

/// Compressed input that is not a valid stream of the expected format, or that ends early.
class CorruptData : public Failure {
public:
    explicit CorruptData(const std::string& message)
        : Failure(message)
    {
    }
};

/// Decompressing would give more bytes than the caller allows; nothing beyond the cap is produced.
class OutputLimitExceeded : public Failure {
public:
    OutputLimitExceeded()
        : Failure("Decompressed data exceeds its size limit.")
    {
    }
};

} // namespace core
