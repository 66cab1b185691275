#include "core/InstallMarker.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/Failure.h"

#include <filesystem>

namespace core {

void ensureInstallMarker(const std::string& markerPath, const std::function<void()>& deleteItems)
{
    std::error_code error;
    const bool present = std::filesystem::exists(markerPath, error);
    // A look that failed (access denied, say) proves no new install: the items are kept.
    if (error) {
        throw IoError("Cannot check " + markerPath + ": " + error.message(), false);
    }
    if (present) {
        return;
    }
    deleteItems();
    AtomicDataFile(markerPath).write(bytesOf("1"));
}

} // namespace core
