#pragma once

namespace djmax {

class PreferenceMap;
struct Preferences;

/// The Preferences record of a preference file's contents. Missing keys, values of another kind and
/// values out of range or of a bad form read as the field's default (a room tab is skipped instead);
/// keys the record does not know are ignored.
[[nodiscard]] Preferences readPreferences(const PreferenceMap& contents);

} // namespace djmax
