#pragma once

#include <memory>
#include <string>

namespace djmax {

class PreferenceFileStore;

/// The one store of the preference file at `path` in this process: made on the first call for a path
/// and handed to every later caller with the same path text, so that two holders of one file share one
/// store. The store creates the file's folder, with its parents, when it first touches the file. Any
/// thread may call it; nothing is read or created here.
[[nodiscard]] std::shared_ptr<PreferenceFileStore> sharedSettingsStore(const std::string& path);

} // namespace djmax
