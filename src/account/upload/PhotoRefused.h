#pragma once

#include "core/Failure.h"

#include <string>

namespace account::upload {

/// A picked photo the upload will not take as it stands ("请重新选择照片", "照片缓存已清理，请重新选择"):
/// no retry of the same content mends it, so the form shows this text alone and the user picks
/// again. An expected failure, not an unexpected one.
class PhotoRefused : public core::Failure {
public:
    explicit PhotoRefused(const std::string& message)
        : core::Failure(message)
    {
    }
};

} // namespace account::upload
