/*
 * Builds the goal panel's payload from the app data, an optional plan and an optional song lookup.
 * The stored goal and current total are read first and give the base entries, which are present
 * with or without a plan. A plan adds its target line, message, route note and one map per step,
 * with the wording and progress coming from the GoalInput functions. Absent values travel as
 * invalid QVariants, so QML can tell "none" from zero.
 */
#include "djmax/ui/scores/GoalPanel.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "core/TextFormat.h"
#include "djmax/data/AppData.h"
#include "djmax/domain/GoalPlan.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/scores/GoalInput.h"
#include "djmax/ui/scores/SongLookup.h"

#include <QVariantList>

namespace djmax::ui {

namespace {

QString goalText(const std::string& value)
{
    return QString::fromStdString(value);
}

std::optional<double> currentTotal(const AppData& data, std::int32_t button)
{
    const auto found = data.snapshots.find(button);
    // A snapshot without a DJ class is treated like no snapshot, and the heading line then falls
    // back to its text for an unknown total.
    if (found == data.snapshots.end() || !found->second->djClass) {
        return std::nullopt;
    }
    return found->second->djClass->djPowerConversion;
}

// `index` must be below plan.steps.size(), as it is used unchecked. `songs` may be null and
// `title` may be empty; either case leaves the step with a numbered name instead of a song title.
QVariantMap stepPayload(const GoalPlan& plan, std::size_t index, const SongLookup* songs, const SongTitle& title)
{
    const GoalStep& step = plan.steps[index];
    const Record& record = step.recommendation.record;
    const Song* song = songs == nullptr ? nullptr : songs->find(record.title);
    // The title function runs only for a song that was found, so it is not handed a null pointer
    // from here.
    std::optional<std::string> name = song != nullptr && title ? title(song) : std::nullopt;
    const std::optional<float> progress = goalStepProgress(plan, step);
    // The "index" entry stays 0-based while the visible title counts from 1: index 0 with the name
    // "X" reads "1. X". Rates come out like "98.50% → 99.20%".
    return { { QStringLiteral("index"), static_cast<int>(index) },
        { QStringLiteral("title"),
            goalText(core::format("%d. %s",
                { static_cast<std::int64_t>(index + 1),
                    name.value_or(core::format(ScoresTexts::songNumberPattern().toStdString(), { record.title })) })) },
        { QStringLiteral("pattern"), goalText(record.pattern) }, { QStringLiteral("level"), record.level },
        { QStringLiteral("rates"),
            goalText(core::format("%.2f%% → %.2f%%", { record.score, step.recommendation.target })) },
        { QStringLiteral("gain"), goalText(core::format("+%.2f", { step.convertedGain })) },
        { QStringLiteral("progress"), progress ? QVariant(static_cast<double>(*progress)) : QVariant() },
        { QStringLiteral("after"),
            goalText(core::format(ScoresTexts::stepAfterPattern().toStdString(), { step.after, step.remaining })) },
        { QStringLiteral("record"), QVariant::fromValue(record) },
        { QStringLiteral("song"), song == nullptr ? QVariant() : QVariant::fromValue(*song) } };
}

} // namespace

std::optional<double> storedGoal(const AppData& data, std::int32_t button)
{
    // Demo mode hides the goal even if the preferences hold one, which also turns "clearEnabled"
    // off in the panel.
    if (data.preferences.demoMode) {
        return std::nullopt;
    }
    return data.preferences.powerGoal(data.preferences.userNo, button);
}

QVariantMap goalPanel(
    const AppData& data, std::int32_t button, const GoalPlan* plan, const SongLookup* songs, const SongTitle& title)
{
    const Preferences& preferences = data.preferences;
    const std::optional<double> stored = storedGoal(data, button);
    // The user number is passed as decimal text, the form GoalControlsController takes it in.
    // Applying needs a user number of at least 1 outside demo mode; clearing needs only a stored
    // goal.
    QVariantMap panel { { QStringLiteral("button"), button },
        { QStringLiteral("user"), QString::number(preferences.userNo) },
        { QStringLiteral("heading"), goalText(goalHeading(button)) },
        { QStringLiteral("current"), goalText(goalCurrentLine(currentTotal(data, button))) },
        { QStringLiteral("stored"), stored ? QVariant(*stored) : QVariant() },
        { QStringLiteral("input"), goalText(goalInputText(stored)) },
        { QStringLiteral("applyEnabled"), preferences.userNo >= 1 && !preferences.demoMode },
        { QStringLiteral("clearEnabled"), stored.has_value() }, { QStringLiteral("demo"), preferences.demoMode },
        { QStringLiteral("hasPlan"), plan != nullptr } };
    // Without a plan the keys below are missing altogether, so readers should look at "hasPlan"
    // first.
    if (plan != nullptr) {
        QVariantList steps;
        for (std::size_t i = 0; i < plan->steps.size(); ++i) {
            steps.append(stepPayload(*plan, i, songs, title));
        }
        panel.insert(QStringLiteral("target"), goalText(goalTargetLine(*plan)));
        panel.insert(QStringLiteral("message"), goalText(plan->message));
        panel.insert(QStringLiteral("steps"), steps);
        panel.insert(QStringLiteral("routeNote"), goalText(goalRouteNote(*plan)));
    }
    return panel;
}

} // namespace djmax::ui
