#include "VeyraBinding.h"

#include "osu/ui/online/OsuOnlineTexts.h"

#include "OsuConnection.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/ShownFailure.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnline.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/TextLimit.h"
#include "ui/room/ScreenWork.h"

namespace osu::ui::online {

namespace {

::ui::room::FailureTexts failureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = OsuOnlineTexts::veyraFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (std::optional<std::string> text = osu::online::userText(failure)) {
            return text;
        }
        // The view's state check and other failures without words of their own are expected.
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return OsuOnlineTexts::veyraFailed().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

VeyraBinding::VeyraBinding(QObject* parent)
    : QObject(parent)
{
}

VeyraBinding::VeyraBinding(std::shared_ptr<osu::online::VeyraOnline> view, core::Scope& scope,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
{
    attach(std::move(view), scope, std::move(report));
}

VeyraBinding::~VeyraBinding() = default;

void VeyraBinding::setConnection(OsuConnection* connection)
{
    if (connection == connection_ || connection_ != nullptr || connection == nullptr) {
        return;
    }
    connection_ = connection;
    if (const std::shared_ptr<osu::online::VeyraOnline> view = connection->veyra()) {
        attach(view, connection->scope(), connection->report());
    }
    Q_EMIT connectionChanged();
}

void VeyraBinding::attach(
    std::shared_ptr<osu::online::VeyraOnline> view, core::Scope& scope, core::Scope::FailureHandler report)
{
    view_ = std::move(view);
    work_ = new ::ui::room::ScreenWork(scope, failureTexts(), std::move(report), this);
    connect(work_, &::ui::room::ScreenWork::busyChanged, this, &VeyraBinding::refresh);
    connect(work_, &::ui::room::ScreenWork::errorTextChanged, this, &VeyraBinding::refresh);
    const QPointer<VeyraBinding> self(this);
    const auto follow = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->refresh();
            }
        }));
    };
    follow(view_->ready());
    follow(view_->configured());
    follow(view_->player());
    follow(view_->message());
    refresh();
}

void VeyraBinding::refresh()
{
    VeyraBindingInput input;
    if (view_) {
        input.viewReady = view_->ready().value();
        input.configured = view_->configured().value();
        input.viewPlayer = view_->player().value();
        input.viewMessage = view_->message().value();
    }
    if (work_ != nullptr) {
        input.busy = work_->busy();
        if (!work_->errorText().isEmpty()) {
            input.error = work_->errorText().toStdString();
        }
    }
    input.found = found_;
    input.changing = changing_;
    input.byUid = byUid_;
    input.query = query_.toStdString();
    VeyraBindingState next = veyraBindingState(input, osu::online::OfficialImages::fromEnvironment());
    if (next == state_) {
        return;
    }
    state_ = std::move(next);
    Q_EMIT changed();
}

template <class Action, class Done> void VeyraBinding::perform(Action action, Done done)
{
    if (work_ == nullptr || work_->busy()) {
        return;
    }
    work_->start(
        [action = std::move(action)]() mutable {
            try {
                return core::withTimeout(kActionLimitMillis, action);
            } catch (const core::TimeoutCancelled&) {
                // The panel's own limit, or one of the same kind inside the call.
                throw core::InvalidState(OsuOnlineTexts::veyraTimedOut().toStdString());
            }
        },
        std::move(done));
}

void VeyraBinding::chooseName()
{
    if (!state_.idleActionsEnabled) {
        return;
    }
    byUid_ = false;
    found_.reset();
    refresh();
}

void VeyraBinding::chooseUid()
{
    if (!state_.idleActionsEnabled) {
        return;
    }
    byUid_ = true;
    found_.reset();
    refresh();
}

void VeyraBinding::editQuery(const QString& text)
{
    if (!state_.fieldEnabled) {
        refresh();
        return;
    }
    query_ = design::limitUtf16(text, kQueryUnits);
    found_.reset();
    refresh();
}

void VeyraBinding::lookup()
{
    if (!state_.lookupEnabled || !view_) {
        return;
    }
    found_.reset();
    refresh();
    const std::shared_ptr<osu::online::VeyraApi> api = view_->api();
    const std::string query = query_.toStdString();
    const bool byUid = byUid_;
    const osu::online::Ruleset mode = view_->mode().value();
    const QPointer<VeyraBinding> self(this);
    perform([api, query, byUid, mode] { return api->lookup(query, byUid, mode); },
        [self](osu::online::OsuPlayer player) {
            if (self) {
                self->found_ = std::move(player);
                self->refresh();
            }
        });
}

void VeyraBinding::confirm()
{
    if (!state_.idleActionsEnabled || !found_ || !view_) {
        return;
    }
    const std::shared_ptr<osu::online::VeyraOnline> view = view_;
    const osu::online::OsuPlayer player = *found_;
    const QPointer<VeyraBinding> self(this);
    perform([view, player] { view->associate(player); },
        [self] {
            if (self) {
                self->found_.reset();
                self->changing_ = false;
                self->query_.clear();
                self->refresh();
            }
        });
}

void VeyraBinding::beginChange()
{
    if (!state_.linkActionsEnabled) {
        return;
    }
    changing_ = true;
    found_.reset();
    refresh();
}

void VeyraBinding::cancelChange()
{
    if (!state_.idleActionsEnabled) {
        return;
    }
    changing_ = false;
    found_.reset();
    query_.clear();
    refresh();
}

void VeyraBinding::askUnlink()
{
    if (state_.linkActionsEnabled) {
        setConfirmUnlink(true);
    }
}

void VeyraBinding::unlink()
{
    if (!state_.idleActionsEnabled || !view_) {
        return;
    }
    const std::shared_ptr<osu::online::VeyraOnline> view = view_;
    const QPointer<VeyraBinding> self(this);
    perform([view] { view->associate(std::nullopt); },
        [self] {
            if (self) {
                self->changing_ = false;
                self->found_.reset();
                self->setConfirmUnlink(false);
                self->refresh();
            }
        });
}

void VeyraBinding::dismissUnlink()
{
    if (state_.idleActionsEnabled) {
        setConfirmUnlink(false);
    }
}

void VeyraBinding::setConfirmUnlink(bool confirm)
{
    if (confirmUnlink_ != confirm) {
        confirmUnlink_ = confirm;
        Q_EMIT confirmUnlinkChanged();
    }
}

} // namespace osu::ui::online
