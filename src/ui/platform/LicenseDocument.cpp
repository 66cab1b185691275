#include "ui/platform/LicenseDocument.h"

#include "ui/platform/PlatformTexts.h"

#include <array>
#include <utility>

namespace ui {

namespace {

struct ShippedLicense {
    std::string_view title;
    std::string_view file;
};

// The artwork is the app's own, drawn by its generator: its author and project name the last entry.
constexpr std::array<ShippedLicense, 5> kShippedLicenses { {
    { "tarn Wick · MIT", "tarn-Wick-MIT.txt" },
    { PlatformTexts::kNoticesTitle, "THIRD-PARTY-NOTICES.txt" },
    { "Apache License 2.0", "Apache-2.0.txt" },
    { "Protobuf · BSD-3-Clause", "Protobuf-BSD-3-Clause.txt" },
    { PlatformTexts::kArtworkLicenseTitle, "Scorvane-artgen-MIT.txt" },
} };

} // namespace

std::vector<LicenseDocument> appLicenses(const ShippedTextReader& reader)
{
    std::vector<LicenseDocument> documents;
    documents.reserve(kShippedLicenses.size());
    for (const ShippedLicense& license : kShippedLicenses) {
        std::string name = "licenses/" + std::string(license.file);
        documents.push_back({ std::string(license.title), [reader, name = std::move(name)] { return reader(name); } });
    }
    return documents;
}

} // namespace ui
