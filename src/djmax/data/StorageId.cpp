/*
 * Accepts ids by length and then byte by byte; hyphens may stand anywhere, so the grouping of the
 * 36 characters is not checked.
 */
#include "djmax/data/StorageId.h"

namespace djmax {

bool matchesStorageIdPattern(std::string_view id) noexcept
{
    if (id.size() != 36) {
        return false;
    }
    for (const char c : id) {
        if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

bool isValidStorageId(std::string_view id) noexcept
{
    return id.empty() || matchesStorageIdPattern(id);
}

} // namespace djmax
