#pragma once

#include <string_view>

// The user-facing texts of the image exports that every platform shares. Qt-free constants.
namespace ui::export_texts {

/// What the saved message calls an image when its user names it nothing else.
inline constexpr std::string_view kImageName = "成绩图";

} // namespace ui::export_texts
