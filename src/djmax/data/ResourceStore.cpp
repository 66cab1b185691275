/*
 * Picks the resource data the app starts with from two saved documents and a shipped one. The
 * constructor reads and checks the shipped data up front, so load() has a fallback that needs no
 * further file access. The saved files are read anew on each readSaved call, where the manifest
 * and data rules are applied, and nothing here writes to them.
 */
#include "djmax/data/ResourceStore.h"

#include "djmax/data/BundledText.h"
#include "djmax/data/ResourceRules.h"

#include "core/AppDirectories.h"
#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/text/Utf8.h"

#include <exception>

namespace djmax {
namespace {

constexpr const char* kShippedName = "resources.json";
constexpr const char* kCurrentName = "resources-current.json";
constexpr const char* kPreviousName = "resources-previous.json";

ResourceData readShipped(const ResourceRoot& root)
{
    // Kept outside the try so that a failure to read or decode reaches the caller. Inside it, a
    // decoder throwing InvalidArgument would be mistaken for a broken rule and give empty data.
    ResourceData data = core::json::decode(bundledText(root, kShippedName), decodeResourceData);
    try {
        checkResourceData(data);
    } catch (const core::InvalidArgument&) {
        return ResourceData {};
    }
    return data;
}

} // namespace

// A versionCode of 4294967298, for example, becomes 2, and that is the number isCompatible
// compares with. The root is used during construction and not kept, so it need not outlive the
// store.
ResourceStore::ResourceStore(const ResourceRoot& root, const core::ApplicationIdentity& identity,
    core::AtomicDataFile currentFile, core::AtomicDataFile previousFile)
    // Narrowed the way the platform narrows a 64-bit build number: its low 32 bits.
    : appVersionCode_(static_cast<std::int32_t>(identity.versionCode))
    , currentFile_(std::move(currentFile))
    , previousFile_(std::move(previousFile))
    , shippedData_(readShipped(root))
{
}

ResourceStore ResourceStore::forApp(const ResourceRoot& root)
{
    const core::ApplicationIdentity identity = core::ApplicationIdentity::fromContext();
    core::AtomicDataFile current(core::appDataPath(kCurrentName));
    core::AtomicDataFile previous(core::appDataPath(kPreviousName));
    return ResourceStore(root, identity, std::move(current), std::move(previous));
}

std::optional<ResourceEnvelope> ResourceStore::readSaved(const core::AtomicDataFile& file) const
{
    try {
        const core::Bytes bytes = file.read();
        const std::string text = core::text::toValidUtf8(core::textOf(bytes));
        ResourceEnvelope envelope = core::json::decode(text, decodeResourceEnvelope);
        // The manifest goes first, so a document meant for a newer app is refused before its
        // entries are checked.
        core::require(isCompatible(envelope.manifest, appVersionCode_));
        checkResourceData(envelope.data);
        return envelope;
    } catch (const std::exception&) {
        // Refusal is silent and all or nothing: the caller moves on to the next source.
        return std::nullopt;
    }
}

ResourceSelection ResourceStore::load() const
{
    std::optional<ResourceEnvelope> saved = readSaved(currentFile_);
    // The previous document is read only after the current one has been refused, whatever the
    // reason for the refusal.
    if (!saved) {
        saved = readSaved(previousFile_);
    }
    if (saved) {
        return ResourceSelection { std::move(saved->data), saved->manifest.resourceVersion };
    }
    // Copied, not moved, so that shippedData() keeps its content and load() can be called again.
    return ResourceSelection { shippedData_, 0 };
}

} // namespace djmax
