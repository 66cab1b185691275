#include "ui/room/ScreenWork.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/TransientMessages.h"

#include <QPointer>

#include <atomic>

namespace ui::room {

namespace {

/// Settles the work when the task it rides with is dropped without having run (its scope was
/// cancelled before a worker took it), so that `busy` still ends.
class SettleIfDropped {
public:
    explicit SettleIfDropped(std::function<void()> settle)
        : settle_(std::move(settle))
    {
    }
    ~SettleIfDropped()
    {
        if (!ran_.load()) {
            settle_();
        }
    }
    SettleIfDropped(const SettleIfDropped&) = delete;
    SettleIfDropped& operator=(const SettleIfDropped&) = delete;

    void markRan() { ran_.store(true); }

private:
    std::function<void()> settle_;
    std::atomic<bool> ran_ { false };
};

} // namespace

ScreenWork::ScreenWork(core::Scope& scope, FailureTexts texts, core::Scope::FailureHandler report, QObject* parent)
    : ScreenWork(scope, core::Dispatchers::main(), std::move(texts), std::move(report), parent)
{
}

ScreenWork::ScreenWork(core::Scope& scope, core::MainDispatcher& main, FailureTexts texts,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , scope_(scope.child())
    , main_(main)
    , texts_(std::make_shared<const FailureTexts>(std::move(texts)))
    , report_(std::move(report))
{
}

// The scope's destructor cancels what still runs; its outcome finds no work to apply to.
ScreenWork::~ScreenWork() = default;

void ScreenWork::launch(core::Dispatcher& dispatcher, std::function<Apply(const Progress&)> body)
{
    if (job_) {
        job_->cancel();
    }
    const std::uint64_t pass = ++pass_;
    clear();
    setBusy(true);
    const QPointer<ScreenWork> self(this);
    core::MainDispatcher& main = main_;
    auto dropped = std::make_shared<SettleIfDropped>([&main, self, pass] {
        main.post([self, pass] {
            if (self != nullptr) {
                self->settle(pass);
            }
        });
    });
    job_ = scope_.launch(dispatcher,
        [self, &main, pass, dropped = std::move(dropped), body = std::move(body), texts = texts_, report = report_] {
            dropped->markRan();
            const Progress progress = [self, &main, pass](std::function<void()> step) {
                main.post([self, pass, step = std::move(step)] {
                    if (self != nullptr && self->pass_ == pass && self->busy_) {
                        step();
                    }
                });
            };
            Apply onMain;
            try {
                Apply apply = body(progress);
                onMain = [self, pass, apply = std::move(apply)] {
                    if (self != nullptr) {
                        self->succeed(pass, apply);
                    }
                };
            } catch (const core::Cancelled&) {
                main.post([self, pass] {
                    if (self != nullptr) {
                        self->settle(pass);
                    }
                });
                throw;
            } catch (...) {
                onMain = [self, pass, failure = std::current_exception(),
                             text = texts->textFor(std::current_exception(), report)] {
                    if (self != nullptr) {
                        self->fail(pass, text, failure);
                    }
                };
            }
            main.post(std::move(onMain));
        });
}

void ScreenWork::succeed(std::uint64_t pass, const Apply& apply)
{
    if (pass != pass_) {
        return;
    }
    job_.reset();
    setBusy(false);
    try {
        apply();
    } catch (...) {
        // Applying the result is part of the work: its failure reads like the task's, unless the
        // result started the next task.
        fail(pass, texts_->textFor(std::current_exception(), report_), std::current_exception());
        return;
    }
    Q_EMIT ended();
}

void ScreenWork::fail(std::uint64_t pass, const std::string& text, std::exception_ptr failure)
{
    if (pass != pass_) {
        return;
    }
    job_.reset();
    setBusy(false);
    const QString shown = QString::fromStdString(text);
    lastFailure_ = std::move(failure);
    setErrorText(shown);
    Q_EMIT failed(shown);
    Q_EMIT ended();
}

void ScreenWork::settle(std::uint64_t pass)
{
    if (pass == pass_) {
        job_.reset();
        setBusy(false);
        Q_EMIT ended();
    }
}

void ScreenWork::cancel()
{
    ++pass_;
    const bool running = busy_;
    if (job_) {
        job_->cancel();
        job_.reset();
    }
    setBusy(false);
    if (running) {
        Q_EMIT ended();
    }
}

void ScreenWork::clear()
{
    lastFailure_ = nullptr;
    setErrorText({});
}

void ScreenWork::setBusy(bool busy)
{
    if (busy_ != busy) {
        busy_ = busy;
        Q_EMIT busyChanged();
    }
}

void ScreenWork::setErrorText(const QString& text)
{
    if (errorText_ != text) {
        errorText_ = text;
        Q_EMIT errorTextChanged();
    }
}

void launchAndForget(core::Scope& scope, design::TransientMessages& messages, std::string failureText,
    core::Scope::FailureHandler report, std::function<void()> body)
{
    // One text for every failure: those meant for the user go unreported.
    FailureTexts texts;
    texts.general = failureText;
    texts.known = [failureText](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return failureText;
        }
        return std::nullopt;
    };
    launchAndForget(scope, messages, std::move(texts), std::move(report), std::move(body));
}

void launchAndForget(core::Scope& scope, design::TransientMessages& messages, FailureTexts texts,
    core::Scope::FailureHandler report, std::function<void()> body)
{
    scope.launch(core::Dispatchers::io(),
        [&messages, texts = std::move(texts), report = std::move(report), body = std::move(body)] {
            try {
                body();
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                messages.send(texts.textFor(std::current_exception(), report));
            }
        });
}

} // namespace ui::room
