#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace account::ui::personal {

struct PersonalPreferences;

/// The rules of the local profile's form: the name of at most 32 UTF-16 units, the QQ number of
/// ASCII digits only.
namespace profile_form {

inline constexpr std::size_t kNameUnits = 32;
inline constexpr std::size_t kQqDigits = 11;

/// What an edit leaves in the name field: its first 32 units, never half an emoji.
[[nodiscard]] std::string nameField(std::string_view typed);
/// What an edit leaves in the QQ field: the ASCII digits of `typed` in order, at most 11.
[[nodiscard]] std::string qqField(std::string_view typed);
/// The counter under the name field: its length in UTF-16 units, "/32".
[[nodiscard]] std::string nameCounter(std::string_view name);
/// The name a save stores: trimmed, the default name when nothing is left.
[[nodiscard]] std::string nameToSave(std::string_view name);
/// Empty, or a QQ number.
[[nodiscard]] bool qqValid(std::string_view qq);
/// Whether saving would change what is stored.
[[nodiscard]] bool hasChanges(std::string_view name, std::string_view qq, const PersonalPreferences& stored);

} // namespace profile_form
} // namespace account::ui::personal
