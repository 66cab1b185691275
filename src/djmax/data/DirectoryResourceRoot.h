#pragma once

#include "djmax/data/ResourceRoot.h"

#include <string>
#include <string_view>

namespace djmax {

/// The shipped files as a directory on disk: the source tree's resources/ in a build, or the
/// folder an installed layout names in the environment variable SCORVANE_RESOURCES.
class DirectoryResourceRoot final : public ResourceRoot {
public:
    explicit DirectoryResourceRoot(std::string directory);

    /// SCORVANE_RESOURCES when it is set and not empty, else the build's resources/ folder.
    [[nodiscard]] static std::string defaultDirectory();

    [[nodiscard]] const std::string& directory() const { return directory_; }
    /// The file-system path of a shipped file, for readers that open it themselves (images).
    [[nodiscard]] std::string pathOf(std::string_view relativePath) const;

    [[nodiscard]] core::Bytes read(std::string_view relativePath) const override;

private:
    std::string directory_;
};

} // namespace djmax
