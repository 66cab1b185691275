#include "account/ui/community/SongAliasPanelController.h"

#include "account/AccountService.h"
#include "account/community/AliasRequests.h"
#include "account/community/CommunityAccount.h"
#include "account/community/PublicAliasState.h"
#include "account/community/PublicAliases.h"

#include "core/SecureRandom.h"
#include "ui/design/TextLimit.h"
#include "ui/room/ScreenWork.h"

#include <QVariantMap>

namespace account::ui::community {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString gateName(AliasGate gate)
{
    switch (gate) {
    case AliasGate::Login:
        return QStringLiteral("login");
    case AliasGate::Denied:
        return QStringLiteral("denied");
    case AliasGate::Paused:
        return QStringLiteral("paused");
    case AliasGate::Form:
        break;
    }
    return QStringLiteral("form");
}

} // namespace

SongAliasPanelController::SongAliasPanelController(QObject* parent)
    : QObject(parent)
    , requests_(new design::KeyedListModel(this))
{
}

SongAliasPanelController::~SongAliasPanelController()
{
    dictionaryFeed_.cancel();
    values_.reset();
    if (scope_) {
        scope_->cancel();
    }
}

void SongAliasPanelController::setPanels(CommunityPanels* panels)
{
    if (panels == panels_) {
        return;
    }
    if (panels_ != nullptr) {
        disconnect(panels_, nullptr, this, nullptr);
    }
    panels_ = panels;
    if (panels_ != nullptr) {
        connect(panels_, &CommunityPanels::allowedChanged, this, &SongAliasPanelController::rebuild);
    }
    restart();
    Q_EMIT panelsChanged();
}

void SongAliasPanelController::setSongId(int songId)
{
    if (songId == songId_) {
        return;
    }
    songId_ = songId;
    restart();
    Q_EMIT panelsChanged();
}

void SongAliasPanelController::setSongName(const QString& songName)
{
    if (songName == songName_) {
        return;
    }
    songName_ = songName;
    restart();
    Q_EMIT panelsChanged();
}

void SongAliasPanelController::restart()
{
    dictionaryFeed_.cancel();
    values_.reset();
    dictionaryWork_.reset();
    if (scope_) {
        scope_->cancel();
        scope_.reset();
    }
    if (panels_ == nullptr) {
        rebuild();
        return;
    }
    const CommunityPanels::Services& services = panels_->services();
    scope_.emplace(services.scope.child());
    dictionaryWork_
        = std::make_unique<::ui::room::ScreenWork>(services.scope, ::ui::room::FailureTexts {}, services.report);
    account::community::AliasRequests::Call call;
    if (const std::shared_ptr<account::community::CommunityAccount> account = services.account) {
        call = [account](std::string_view path, const core::json::Value& body) {
            return account->service().request(path, "POST", body, account->owner());
        };
    }
    values_ = std::make_unique<account::community::AliasRequests>(
        account::community::AliasRequests::Collaborators {
            *scope_, services.main, std::move(call), &core::randomUuid, [this] { rebuild(); } },
        account::community::AliasRequests::Song { songId_, songName_.toStdString() });
    dictionaryFeed_ = services.aliases.state().subscribe(
        services.main, [this](const account::community::PublicAliasState&) { rebuild(); });
    rebuild();
}

void SongAliasPanelController::rebuild()
{
    const account::community::PublicAliasState dictionary
        = panels_ != nullptr ? panels_->services().aliases.state().value() : account::community::PublicAliasState {};
    static const account::community::AliasRequestsState none;
    view_ = songAliasPanelView(dictionary, values_ ? values_->state() : none, songId_, songName_.toStdString(),
        values_ && values_->hasAccount(), panels_ == nullptr || panels_->allowed());
    QList<design::KeyedItem> rows;
    for (const AliasRequestRow& row : view_.requests) {
        rows.append({ QStringLiteral("request:") + text(row.id), QStringLiteral("request"),
            QVariantMap {
                { QStringLiteral("id"), text(row.id) },
                { QStringLiteral("line"), text(row.line) },
                { QStringLiteral("accepted"), text(row.accepted) },
                { QStringLiteral("review"), text(row.reviewNote) },
                { QStringLiteral("withdrawable"), row.withdrawable },
            } });
    }
    requests_->apply(rows);
    Q_EMIT changed();
}

QString SongAliasPanelController::aliases() const
{
    return text(view_.aliases);
}

bool SongAliasPanelController::expanded() const
{
    return values_ && values_->state().expanded;
}

QString SongAliasPanelController::toggleLabel() const
{
    return text(view_.toggleLabel);
}

QString SongAliasPanelController::refreshLabel() const
{
    return text(view_.refreshLabel);
}

QString SongAliasPanelController::dictionaryError() const
{
    return text(view_.dictionaryError);
}

QString SongAliasPanelController::instructions() const
{
    return text(view_.instructions);
}

QString SongAliasPanelController::gate() const
{
    return gateName(view_.gate);
}

QString SongAliasPanelController::aliasText() const
{
    return values_ ? text(values_->state().aliasText) : QString();
}

QString SongAliasPanelController::reasonText() const
{
    return values_ ? text(values_->state().reasonText) : QString();
}

QString SongAliasPanelController::submitLabel() const
{
    return text(view_.submitLabel);
}

QString SongAliasPanelController::notice() const
{
    return text(view_.notice);
}

QString SongAliasPanelController::listButtonLabel() const
{
    return text(view_.listButtonLabel);
}

bool SongAliasPanelController::confirming() const
{
    return values_ && values_->state().confirming;
}

QString SongAliasPanelController::confirmText() const
{
    return text(view_.confirmText);
}

void SongAliasPanelController::toggle()
{
    if (values_) {
        values_->toggle();
    }
}

void SongAliasPanelController::refreshDictionary()
{
    if (panels_ == nullptr || !dictionaryWork_ || dictionaryWork_->busy() || !view_.refreshEnabled) {
        return;
    }
    // The dictionary publishes its own outcome; a panel that goes ends the sync with it.
    account::community::PublicAliases& dictionary = panels_->services().aliases;
    dictionaryWork_->start([&dictionary] { dictionary.refresh(true); }, [] {});
}

void SongAliasPanelController::editAlias(const QString& typed)
{
    if (values_ && view_.fieldsEnabled) {
        values_->setAliasText(design::limitUtf16(typed, ALIAS_UNITS).toStdString());
    }
}

void SongAliasPanelController::editReason(const QString& typed)
{
    if (values_ && view_.fieldsEnabled) {
        values_->setReasonText(design::limitUtf16(typed, REASON_UNITS).toStdString());
    }
}

void SongAliasPanelController::pressSubmit()
{
    if (values_ && view_.submitEnabled) {
        values_->pressSubmit();
    }
}

void SongAliasPanelController::confirm()
{
    if (values_) {
        values_->confirm();
    }
}

void SongAliasPanelController::dismiss()
{
    if (values_) {
        values_->dismiss();
    }
}

void SongAliasPanelController::withdraw(const QString& id)
{
    if (values_) {
        values_->withdraw(id.toStdString());
    }
}

void SongAliasPanelController::loadMore()
{
    if (values_) {
        values_->loadMore();
    }
}

} // namespace account::ui::community
