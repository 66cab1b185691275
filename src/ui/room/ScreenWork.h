#pragma once

#include "ui/room/FailureTexts.h"
#include "ui/room/RoomNames.h"

#include "core/async/Dispatchers.h"
#include "core/async/Job.h"
#include "core/async/Scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace core {
class MainDispatcher;
}

namespace design {
class TransientMessages;
}

namespace ui::room {

/// What a screen waits on: one task at a time, whether it runs (`busy`), the text of its last
/// failure (`errorText`) and a way to stop it. The task runs on a worker in a child of the scope it
/// is given, so whoever joins that scope (the player graph, the application) joins it too; its
/// outcome is applied on Main only while this object, and so its owner, lives. A failure becomes
/// the area's text (FailureTexts); a cancellation shows nothing, also one that drops the task
/// before it begins. Main thread only.
class ScreenWork : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its own work.")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)

public:
    /// Runs its tasks in a child of `scope`; unexpected failures go to `report` as well.
    ScreenWork(core::Scope& scope, FailureTexts texts, core::Scope::FailureHandler report, QObject* parent = nullptr);
    /// The same, applying outcomes through `main` (which outlives this) rather than the app's Main.
    ScreenWork(core::Scope& scope, core::MainDispatcher& main, FailureTexts texts, core::Scope::FailureHandler report,
        QObject* parent = nullptr);
    ~ScreenWork() override;

    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString errorText() const { return errorText_; }
    /// The failure behind errorText, for what its text does not say (a service's retry delay);
    /// null while errorText is empty.
    [[nodiscard]] std::exception_ptr lastFailure() const { return lastFailure_; }

    /// What a task may hand Main while it runs (a progress text): `step` runs there only while the
    /// task is still the one this work waits on. Any thread.
    using Progress = std::function<void(std::function<void()> step)>;

    /// Cancels what runs and starts `body` on `dispatcher`; its result goes to `done` on Main
    /// (`done()` for a body without one). A failure of either sets errorText.
    template <class Body, class Done>
    void start(Body body, Done done, core::Dispatcher& dispatcher = core::Dispatchers::io())
    {
        startWithProgress(
            [body = std::move(body)](const Progress&) mutable { return body(); }, std::move(done), dispatcher);
    }

    /// The same for a body that takes the task's Progress.
    template <class Body, class Done>
    void startWithProgress(Body body, Done done, core::Dispatcher& dispatcher = core::Dispatchers::io())
    {
        using Result = std::invoke_result_t<Body&, const Progress&>;
        launch(dispatcher, [body = std::move(body), done = std::move(done)](const Progress& progress) mutable -> Apply {
            if constexpr (std::is_void_v<Result>) {
                body(progress);
                return [done]() mutable { done(); };
            } else {
                auto shared = std::make_shared<Result>(body(progress));
                return [done, shared]() mutable { done(std::move(*shared)); };
            }
        });
    }

    /// Stops what runs: its outcome is dropped and the work is no longer busy.
    Q_INVOKABLE void cancel();
    /// Forgets the last failure and its text.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void busyChanged();
    void errorTextChanged();
    /// The last task failed with `text`, which errorText now holds.
    void failed(const QString& text);
    /// The task ended: its outcome was applied, its failure shown, or it was stopped. Emitted last,
    /// once busy has turned false (or the outcome started the next task).
    void ended();

private:
    using Apply = std::function<void()>;

    void launch(core::Dispatcher& dispatcher, std::function<Apply(const Progress&)> body);
    void succeed(std::uint64_t pass, const Apply& apply);
    void fail(std::uint64_t pass, const std::string& text, std::exception_ptr failure);
    void settle(std::uint64_t pass);
    void setBusy(bool busy);
    void setErrorText(const QString& text);

    core::Scope scope_;
    core::MainDispatcher& main_;
    std::shared_ptr<const FailureTexts> texts_;
    core::Scope::FailureHandler report_;
    std::optional<core::Job> job_;
    std::uint64_t pass_ = 0;
    bool busy_ = false;
    QString errorText_;
    std::exception_ptr lastFailure_;
};

/// Runs `body` on a worker in `scope` for a write that nobody waits on: a failure posts
/// `failureText` to `messages` (an unexpected one also goes to `report`), a cancellation passes
/// silently, and nothing escapes the task.
void launchAndForget(core::Scope& scope, design::TransientMessages& messages, std::string failureText,
    core::Scope::FailureHandler report, std::function<void()> body);

/// The same, posting the area's text of each failure (`texts`): a known one unreported, any other
/// as the general text and to `report` as well.
void launchAndForget(core::Scope& scope, design::TransientMessages& messages, FailureTexts texts,
    core::Scope::FailureHandler report, std::function<void()> body);

} // namespace ui::room
