#include "djmax/ui/scores/GoalWriter.h"

#include "core/async/Scope.h"
#include "djmax/data/PreferenceStore.h"

namespace djmax::ui {

GoalWriter::GoalWriter(core::Scope& scope, core::Dispatcher& dispatcher, PreferenceStore& preferences)
    : scope_(scope)
    , dispatcher_(dispatcher)
    , preferences_(preferences)
{
}

void GoalWriter::write(std::int64_t user, std::int32_t button, std::optional<double> goal)
{
    // The scope's failure handler takes a refused or failed write; the stored goal stays as it was.
    scope_.launch(
        dispatcher_, [&preferences = preferences_, user, button, goal] { preferences.powerGoal(user, button, goal); });
}

} // namespace djmax::ui
