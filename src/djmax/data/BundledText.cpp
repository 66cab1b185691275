/*
 * Reads a shipped resource as raw bytes through the given root and repairs them into valid UTF-8
 * text.
 */
#include "djmax/data/BundledText.h"

#include "djmax/data/ResourceRoot.h"

#include "core/text/Utf8.h"

namespace djmax {

std::string bundledText(const ResourceRoot& root, std::string_view name)
{
    const core::Bytes bytes = root.read(name);
    return core::text::toValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace djmax
