/*
 * Keeps the goal field's text, its error note and the guide state in step with the inputs QML
 * sets. Changing the player or key mode clears the note and reseeds the text from the stored goal;
 * a changed stored goal reseeds the text alone. Edits stay local until apply() or clear() hands a
 * value to the session.
 */
#include "djmax/ui/scores/GoalControlsController.h"

#include "djmax/ui/scores/GoalInput.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "djmax/ui/scores/ScoresTexts.h"

namespace djmax::ui {

namespace {

std::optional<double> goalOf(const QVariant& stored)
{
    return stored.isValid() && !stored.isNull() ? std::optional<double>(stored.toDouble()) : std::nullopt;
}

} // namespace

GoalControlsController::GoalControlsController(QObject* parent)
    : QObject(parent)
{
}

void GoalControlsController::setSession(ScoresSession* session)
{
    if (session_ != session) {
        session_ = session;
        Q_EMIT sessionChanged();
    }
}

void GoalControlsController::setUser(const QString& user)
{
    if (user_ != user) {
        user_ = user;
        error_.clear();
        reseed();
    }
}

void GoalControlsController::setButton(int button)
{
    if (button_ != button) {
        button_ = button;
        error_.clear();
        reseed();
    }
}

void GoalControlsController::setStored(const QVariant& stored)
{
    // The validity test tells null from undefined: both give no goal, yet swapping one for the
    // other still counts as a change.
    if (goalOf(stored_) != goalOf(stored) || stored_.isValid() != stored.isValid()) {
        stored_ = stored;
        reseed();
    }
}

void GoalControlsController::setGuideOpen(bool open)
{
    if (guideOpen_ != open) {
        guideOpen_ = open;
        Q_EMIT guideOpenChanged();
    }
}

QString GoalControlsController::guideLabel() const
{
    return guideOpen_ ? ScoresTexts::collapseGuide() : ScoresTexts::openGuide();
}

void GoalControlsController::reseed()
{
    text_ = QString::fromStdString(goalInputText(goalOf(stored_)));
    Q_EMIT inputChanged();
    Q_EMIT textChanged();
}

void GoalControlsController::edit(const QString& text)
{
    // Retyping the same text still goes through while an error shows, so that the note goes away.
    if (text_ != text || !error_.isEmpty()) {
        text_ = text;
        error_.clear();
        Q_EMIT textChanged();
    }
}

void GoalControlsController::apply()
{
    const GoalApply decision = applyGoalInput(text_.toStdString());
    if (!decision.write) {
        error_ = QString::fromStdString(decision.error.value_or(ScoresTexts::goalInputError().toStdString()));
        Q_EMIT textChanged();
        return;
    }
    // An invalid QVariant stands for "no goal", which is what a blank field yields.
    store(decision.value ? QVariant(*decision.value) : QVariant());
}

void GoalControlsController::clear()
{
    // Emptied here rather than through reseed(): when no goal was stored, setStored() sees no
    // change and would leave the typed text standing.
    text_.clear();
    error_.clear();
    Q_EMIT textChanged();
    store(QVariant());
}

void GoalControlsController::store(const QVariant& goal)
{
    // The QPointer turns null once the session is destroyed; the write is then dropped.
    if (session_ != nullptr) {
        session_->storeGoal(user_, button_, goal);
    }
}

} // namespace djmax::ui
