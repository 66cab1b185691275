#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// One licence text the legal notices list: the label of its button and the heading of its
/// dialog, and how to read the full text. `readText` blocks (it reads a shipped file) and may
/// throw; it runs on a worker.
struct LicenseDocument {
    std::string title;
    std::function<std::string()> readText;
};

/// Reads a shipped text file by its name under the resource folder ("licenses/Apache-2.0.txt"),
/// blocking; throws when it is missing or unreadable.
using ShippedTextReader = std::function<std::string(std::string_view name)>;

/// The licence texts shipped with the app, in this order: the app's own MIT licence, the
/// third-party notices, Apache License 2.0, Protobuf's BSD-3-Clause and the MIT licence of the
/// app's artwork; each read through `reader` from "licenses/" when its dialog opens.
[[nodiscard]] std::vector<LicenseDocument> appLicenses(const ShippedTextReader& reader);

} // namespace ui
