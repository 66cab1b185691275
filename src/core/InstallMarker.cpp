#include "core/InstallMarker.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"

#include <filesystem>

namespace core {

void ensureInstallMarker(const std::string& markerPath, const std::function<void()>& deleteItems)
{
    std::error_code error;
    if (std::filesystem::exists(markerPath, error)) {
        return;
    }
    deleteItems();
    AtomicDataFile(markerPath).write(bytesOf("1"));
}

} // namespace core
