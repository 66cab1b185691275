#pragma once

#include "account/ui/personal/AboutItems.h"
#include "account/ui/personal/PersonalPreferences.h"

namespace account::ui::personal {

/// What the personal pages read of a data space's published state.
struct PersonalState {
    PersonalPreferences preferences;
    bool initialized = false;
    /// A record refresh runs.
    bool busy = false;
    /// The latest record refresh failed.
    bool failed = false;
    bool hasSnapshots = false;
    /// What the About page's credits count of the loaded data.
    AboutFacts facts;

    friend bool operator==(const PersonalState&, const PersonalState&) = default;
};

} // namespace account::ui::personal
