#pragma once

#include <QString>

// What the reminder prompt and the reminder switch say when notifications cannot be turned on.

namespace djmax::ui::pass_reminder_texts {

/// Asked for the first time, and refused.
[[nodiscard]] QString refused();
/// Refused before, and the system settings cannot be opened from here.
[[nodiscard]] QString allowInSettings();
/// The switch could not be stored.
[[nodiscard]] QString saveFailed();

} // namespace djmax::ui::pass_reminder_texts
