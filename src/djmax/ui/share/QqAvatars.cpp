#include "djmax/ui/share/QqAvatars.h"

#include "core/AuthorAvatarStore.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Channel.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "djmax/data/PreferenceRules.h"
#include "ui/cards/CardBitmap.h"

namespace djmax::ui {

QqAvatars::QqAvatars(std::string origin, std::filesystem::path supportDirectory,
    std::function<core::HttpClient()> makeClient, core::Clock& clock)
    : origin_(std::move(origin))
    , supportDirectory_(std::move(supportDirectory))
    , makeClient_(std::move(makeClient))
    , clock_(clock)
    // A revalidation keeps its failures in its store.
    , scope_(core::Scope::failuresHandledByTasks(), clock)
{
}

QqAvatars::~QqAvatars()
{
    scope_.cancel();
    if (!core::Dispatchers::onMainThread()) {
        scope_.cancelAndJoin();
    }
}

std::string QqAvatars::sourceOf(std::string_view origin, std::string_view qq)
{
    return std::string(origin) + "/g?b=qq&nk=" + std::string(qq) + "&s=640";
}

std::shared_ptr<core::AuthorAvatarStore> QqAvatars::store(const std::string& qq)
{
    const std::lock_guard lock(mutex_);
    if (!isQqNumber(qq)) {
        throw core::InvalidArgument();
    }
    if (const auto found = stores_.find(qq); found != stores_.end()) {
        return found->second;
    }
    if (!client_) {
        client_ = makeClient_();
    }
    const std::filesystem::path folder = supportDirectory_ / "profile-avatar" / qq;
    auto made = std::make_shared<core::AuthorAvatarStore>(sourceOf(origin_, qq), *client_, clock_, folder.string());
    stores_.emplace(qq, made);
    return made;
}

bool QqAvatars::forget(const std::string& qq)
{
    if (!isQqNumber(qq)) {
        return true;
    }
    return store(qq)->clearCachedImage();
}

QImage QqAvatars::load(const std::string& qq, bool revalidate)
{
    if (!isQqNumber(qq)) {
        return {};
    }
    const std::shared_ptr<core::AuthorAvatarStore> avatar = store(qq);
    const auto decoded = [](const core::AuthorAvatarImage& image) {
        return image.bitmap ? cards::bitmapImage(*image.bitmap) : QImage();
    };
    if (const auto shown = avatar->image().value()) {
        return decoded(*shown);
    }
    // A bitmap when one is published, null when the revalidation has ended.
    auto news = std::make_shared<core::Channel<std::shared_ptr<const core::Bitmap>>>();
    const core::Subscription published = avatar->image().subscribe(core::Dispatchers::io(), [news](const auto& value) {
        if (value && value->bitmap) {
            news->trySend(value->bitmap);
        }
    });
    if (revalidate) {
        scope_.launch(core::Dispatchers::io(), [avatar, news] {
            try {
                avatar->onPageOpened();
            } catch (...) {
                news->trySend(nullptr);
                throw;
            }
            news->trySend(nullptr);
        });
    }
    try {
        return core::withTimeout(kLoaderLimitMillis, [&] {
            for (;;) {
                const std::shared_ptr<const core::Bitmap> next = news->receive();
                if (next) {
                    return cards::bitmapImage(*next);
                }
                if (const auto shown = avatar->image().value()) {
                    return decoded(*shown);
                }
            }
        });
    } catch (const core::TimeoutCancelled&) {
        core::ensureActive();
        return {};
    }
}

} // namespace djmax::ui
