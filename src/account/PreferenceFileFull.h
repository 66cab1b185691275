#pragma once

#include "core/Failure.h"

#include <string_view>

namespace account {

/// A preference commit refused because the file would grow past what its reader accepts; the file
/// stays as it was.
class PreferenceFileFull : public core::InvalidState {
public:
    static constexpr std::string_view kText = "设置文件已满，更改未能保存";

    PreferenceFileFull()
        : core::InvalidState(std::string(kText))
    {
    }
};

} // namespace account
