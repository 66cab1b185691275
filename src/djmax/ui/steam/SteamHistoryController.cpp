#include "djmax/ui/steam/SteamHistoryController.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamStore.h"
#include "djmax/ui/steam/SteamFailures.h"
#include "djmax/ui/steam/SteamItemPayloads.h"
#include "djmax/ui/steam/SteamScreenTexts.h"
#include "djmax/ui/steam/SteamScreens.h"

#include "ui/room/ScreenWork.h"

#include <utility>

namespace djmax::ui {
namespace {

const SteamProduct* productOf(const SteamState& state, int appId)
{
    if (!state.index) {
        return nullptr;
    }
    for (const SteamProduct& product : state.index->products) {
        if (product.appId == appId) {
            return &product;
        }
    }
    return nullptr;
}

} // namespace

SteamHistoryController::SteamHistoryController(QObject* parent)
    : QObject(parent)
{
}

// The work goes with the page and cancels its load; the graph that its scope is a child of waits for it.
SteamHistoryController::~SteamHistoryController() = default;

void SteamHistoryController::classBegin()
{
    completing_ = true;
}

void SteamHistoryController::componentComplete()
{
    completing_ = false;
    restart();
}

void SteamHistoryController::setScreens(SteamScreens* screens)
{
    if (screens_ == screens) {
        return;
    }
    if (screens_ != nullptr) {
        disconnect(screens_, nullptr, this, nullptr);
    }
    screens_ = screens;
    delete work_;
    work_ = nullptr;
    if (screens_ != nullptr) {
        // Loads run under the screens' scope, which the player graph joins before its store goes.
        work_ = new ::ui::room::ScreenWork(screens_->tasks(), steamHistoryFailureTexts(), screens_->report(), this);
        connect(work_, &::ui::room::ScreenWork::busyChanged, this, &SteamHistoryController::loadChanged);
        connect(work_, &::ui::room::ScreenWork::ended, this, &SteamHistoryController::finish);
        connect(screens_, &SteamScreens::choicesChanged, this, &SteamHistoryController::follow);
        connect(screens_, &SteamScreens::stateChanged, this, &SteamHistoryController::stateArrived);
    }
    Q_EMIT screensChanged();
    follow();
}

void SteamHistoryController::setLifecycleState(int state)
{
    if (lifecycleState_ == state) {
        return;
    }
    lifecycleState_ = state;
    Q_EMIT lifecycleStateChanged();
    restart();
}

void SteamHistoryController::follow()
{
    if (screens_ == nullptr) {
        return;
    }
    const int appId = screens_->appId();
    const std::string region = screens_->region().toStdString();
    if (appId == appId_ && region == region_ && followed_) {
        return;
    }
    followed_ = true;
    // Another pack or region starts over; the retry count stays with the page.
    appId_ = appId;
    region_ = region;
    history_.reset();
    failed_ = false;
    knownProduct_ = hasProduct();
    Q_EMIT productChanged();
    Q_EMIT loadChanged();
    restart();
}

void SteamHistoryController::stateArrived()
{
    // The pack may only become known with a later index; its loading starts then.
    const bool known = hasProduct();
    if (known != knownProduct_) {
        knownProduct_ = known;
        restart();
    }
    Q_EMIT productChanged();
}

bool SteamHistoryController::hasProduct() const
{
    return screens_ != nullptr && productOf(screens_->state(), appId_) != nullptr;
}

QVariantMap SteamHistoryController::header() const
{
    if (screens_ == nullptr) {
        return {};
    }
    const SteamProduct* product = productOf(screens_->state(), appId_);
    if (product == nullptr) {
        return {};
    }
    const SteamScreenContext context = screens_->context();
    std::optional<SteamQuote> quote = quoteOf(regionQuotes(screens_->state(), region_), appId_);
    if (!quote && history_) {
        quote = recentQuote(*history_, context.now);
    }
    QVariantMap header = productPayload(*product, quote, false, context);
    header.insert(QStringLiteral("regionLabel"), QString::fromStdString(steamRegionText(region_)));
    return header;
}

QString SteamHistoryController::failureText() const
{
    if (!failed_) {
        return {};
    }
    return history_ ? SteamTexts::updateFailedShowingCache() : work_->errorText();
}

bool SteamHistoryController::loading() const
{
    return pending_ || (work_ != nullptr && work_->busy());
}

void SteamHistoryController::retry()
{
    if (loading()) {
        return;
    }
    ++retries_;
    restart();
}

void SteamHistoryController::restart()
{
    if (completing_) {
        return;
    }
    const bool wasPending = std::exchange(pending_, false);
    const bool loadable = screens_ != nullptr && work_ != nullptr && screens_->store() && hasProduct();
    if (!loadable || lifecycleState_ < Qt::ApplicationInactive) {
        if (work_ != nullptr) {
            work_->cancel();
        }
        if (wasPending) {
            Q_EMIT loadChanged();
        }
        return;
    }
    failed_ = false;
    // The stored history shows at once, the refreshed one when it comes. The page is used only in
    // the steps on Main, which run while its work, its child, waits on this load.
    work_->startWithProgress(
        [page = this, store = screens_->store(), appId = appId_, region = region_, force = retries_ > 0](
            const ::ui::room::ScreenWork::Progress& progress) {
            std::optional<SteamPriceHistory> cached = store->history().cached(appId, region);
            progress([page, cached = std::move(cached)] { page->show(cached); });
            return store->history().load(appId, region, force);
        },
        [this](const SteamPriceHistory& loaded) { show(loaded); });
    Q_EMIT loadChanged();
}

void SteamHistoryController::show(const std::optional<SteamPriceHistory>& history)
{
    history_ = history;
    if (history_ && screens_ != nullptr) {
        chart_.setHistory(*history_, screens_->context().now);
    }
    Q_EMIT loadChanged();
    Q_EMIT productChanged();
}

void SteamHistoryController::finish()
{
    if (work_ == nullptr || work_->busy()) {
        return;
    }
    // What failed shows only as the page's failure row; the stored history stays.
    failed_ = !work_->errorText().isEmpty();
    Q_EMIT loadChanged();
}

} // namespace djmax::ui
