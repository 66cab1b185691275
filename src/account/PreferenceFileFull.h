#pragma once

#include "account/AccountTexts.h"
#include "core/Failure.h"

#include <string>

namespace account {

/// A preference commit refused because the file would grow past what its reader accepts; the file
/// stays as it was.
class PreferenceFileFull : public core::InvalidState {
public:
    PreferenceFileFull()
        : core::InvalidState(std::string(texts::kPreferenceFileFull))
    {
    }
};

} // namespace account
