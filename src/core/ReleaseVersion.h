#pragma once

#include "core/ApplicationIdentity.h"
#include "core/BrowserReleaseInfo.h"

namespace core {

/// Whether `release` is newer than the running app. Both version names are split at every ".";
/// each piece counts as its decimal value (0 when it is not a 32-bit number), a missing piece as
/// 0, pieces after the third not at all. The first of the three that differs decides; when all
/// three agree, only a release build number above the app's makes it newer.
[[nodiscard]] bool isNewerRelease(const ApplicationIdentity& app, const BrowserReleaseInfo& release);

} // namespace core
