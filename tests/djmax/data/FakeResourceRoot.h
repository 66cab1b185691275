#pragma once

#include "djmax/data/ResourceRoot.h"

#include "core/Failure.h"

#include <map>
#include <string>

namespace djmax {

/// Shipped files held in memory, for tests that need a resource directory of their own.
class FakeResourceRoot final : public ResourceRoot {
public:
    void put(std::string name, std::string_view content)
    {
        files_[std::move(name)] = core::Bytes(content.begin(), content.end());
    }

    [[nodiscard]] core::Bytes read(std::string_view relativePath) const override
    {
        const auto found = files_.find(std::string(relativePath));
        if (found == files_.end()) {
            throw core::IoError("Missing resource with path: " + std::string(relativePath), true);
        }
        return found->second;
    }

private:
    std::map<std::string, core::Bytes> files_;
};

} // namespace djmax
