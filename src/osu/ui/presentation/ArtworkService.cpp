#include "osu/ui/presentation/ArtworkService.h"

#include "osu/ui/presentation/ArtworkCache.h"
#include "osu/ui/presentation/ArtworkMath.h"
#include "osu/ui/presentation/ArtworkPictures.h"
#include "osu/ui/presentation/ArtworkSave.h"

#include "osu/online/OfficialImages.h"

#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include "ui/room/ScreenWork.h"

#include "core/Failure.h"

namespace osu::ui {

namespace {

/// No folder to save into: every save ends with the general text.
class NoPictures final : public ArtworkPictures {
public:
    void save(const core::Bytes&) override { throw core::InvalidState("Check failed."); }
};

} // namespace

ArtworkService::ArtworkService(Services services, QObject* parent)
    : QObject(parent)
    , scope_(services.scope.child())
    , report_(std::move(services.report))
    , images_(services.images)
    , hosts_(services.hosts)
    , pictures_(services.pictures != nullptr ? std::move(services.pictures) : std::make_shared<NoPictures>())
    , cache_(services.cache != nullptr ? services.cache : &ArtworkCache::shared())
{
}

ArtworkService::~ArtworkService()
{
    scope_.cancel();
}

QString ArtworkService::artworkUrl(const QString& address) const
{
    if (address.isEmpty()) {
        return {};
    }
    const std::optional<std::string> allowed = hosts_.artworkUrl(address.toStdString());
    return allowed ? QString::fromStdString(*allowed) : QString();
}

QStringList ArtworkService::coverCandidates(const QString& address) const
{
    QStringList list;
    if (address.isEmpty()) {
        return list;
    }
    for (const std::string& candidate : osu::ui::coverCandidates(hosts_, address.toStdString())) {
        list.append(QString::fromStdString(candidate));
    }
    return list;
}

::ui::room::ScreenWork* ArtworkService::makeWork(::ui::room::FailureTexts texts, QObject* owner)
{
    return new ::ui::room::ScreenWork(scope_, std::move(texts), report_, owner);
}

std::function<std::optional<ArtworkPair>()> ArtworkService::artworkLoad(ArtworkRequest request) const
{
    // The hosts, loaders and cache outlive the page, so a load may end after the service has gone.
    return [request = std::move(request), cache = cache_, hosts = &hosts_, loaders = &images_] {
        const std::shared_ptr<images::ImageLoader> loader = loaders->get();
        return osu::ui::loadArtwork(
            request, *hosts, *cache, [&loader](const std::string& url, QSize size) { return loader->load(url, size); });
    };
}

std::function<std::string()> ArtworkService::artworkSave(std::optional<std::string> url) const
{
    return [url = std::move(url), hosts = &hosts_, loaders = &images_, pictures = pictures_] {
        const std::shared_ptr<images::ImageLoader> loader = loaders->get();
        return osu::ui::saveArtwork(
            url, *hosts,
            [&loader](const std::string& address) {
                const QByteArray bytes = loader->bytes(address);
                return core::Bytes(bytes.begin(), bytes.end());
            },
            *pictures);
    };
}

} // namespace osu::ui
