#pragma once

#include "djmax/data/ResourceData.h"
#include "djmax/data/ResourceEnvelope.h"

#include "core/AtomicDataFile.h"

#include <cstdint>
#include <optional>

namespace core {
struct ApplicationIdentity;
}

namespace djmax {

class ResourceRoot;

/// The resource data in effect after start-up, and its version (0 for the shipped data).
struct ResourceSelection {
    ResourceData data;
    std::int64_t resourceVersion = 0;

    [[nodiscard]] bool operator==(const ResourceSelection& other) const = default;
};

/// The three sources of resource-pack data: the current and the previous saved documents
/// (validated all or nothing) and the shipped "resources.json". Immutable once built; any
/// thread may read through it.
class ResourceStore {
public:
    /// Reads the app's version code, names the two saved files and decodes the shipped
    /// document. A shipped document that cannot be read or decoded fails the construction;
    /// one that decodes but breaks a rule is replaced by empty data, so a bad colour never
    /// reaches drawing code.
    ResourceStore(const ResourceRoot& root, const core::ApplicationIdentity& identity, core::AtomicDataFile currentFile,
        core::AtomicDataFile previousFile);

    /// The store of the running app: its identity, and "resources-current.json" and
    /// "resources-previous.json" in the application-support directory.
    [[nodiscard]] static ResourceStore forApp(const ResourceRoot& root);

    /// The saved document of `file` when it exists, decodes and passes every rule; otherwise
    /// nothing. Never throws and never touches the file; blocks on file input.
    [[nodiscard]] std::optional<ResourceEnvelope> readSaved(const core::AtomicDataFile& file) const;

    /// The start-up choice: the current document, else the previous one, else the shipped data.
    [[nodiscard]] ResourceSelection load() const;

    [[nodiscard]] const ResourceData& shippedData() const { return shippedData_; }
    [[nodiscard]] std::int32_t appVersionCode() const { return appVersionCode_; }
    [[nodiscard]] const core::AtomicDataFile& currentFile() const { return currentFile_; }
    [[nodiscard]] const core::AtomicDataFile& previousFile() const { return previousFile_; }

private:
    std::int32_t appVersionCode_;
    core::AtomicDataFile currentFile_;
    core::AtomicDataFile previousFile_;
    ResourceData shippedData_;
};

} // namespace djmax
