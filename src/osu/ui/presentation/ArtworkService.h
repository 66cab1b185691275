#pragma once

#include "osu/ui/presentation/ArtworkLoad.h"

#include "core/async/Scope.h"
#include "ui/room/FailureTexts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace images {
class ImageLoaders;
}

namespace osu::online {
class OfficialImages;
}

namespace ui::room {
class ScreenWork;
}

namespace osu::ui {

class ArtworkCache;
class ArtworkPictures;

/// What the score artwork widgets of one page work with: the picture hosts, the app's image loader,
/// the artwork cache, where saved artwork goes, and the scope their loads and saves run in (a child
/// of the page's, with the page's failure handler). The page's object hands it to its widgets. Main
/// thread only.
class ArtworkService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page hands its widgets its artwork service.")

public:
    struct Services {
        core::Scope& scope;
        images::ImageLoaders& images;
        const osu::online::OfficialImages& hosts;
        /// None leaves every save failing with the general text.
        std::shared_ptr<ArtworkPictures> pictures;
        ArtworkCache* cache = nullptr;
        /// Where unexpected failures of the widgets' loads and saves go.
        core::Scope::FailureHandler report;
    };

    explicit ArtworkService(Services services, QObject* parent = nullptr);
    ~ArtworkService() override;

    [[nodiscard]] const osu::online::OfficialImages& hosts() const { return hosts_; }
    [[nodiscard]] ArtworkCache& cache() const { return *cache_; }

    /// The artwork address as the app may load it (a path made absolute against the site, only on
    /// the official hosts), or empty.
    Q_INVOKABLE [[nodiscard]] QString artworkUrl(const QString& address) const;
    /// coverCandidates of `address`.
    Q_INVOKABLE [[nodiscard]] QStringList coverCandidates(const QString& address) const;

    /// A work of `owner` that runs in the service's scope, wording its failures with `texts`.
    [[nodiscard]] ::ui::room::ScreenWork* makeWork(::ui::room::FailureTexts texts, QObject* owner);

    /// The load of `request`, for a worker: the pair, none when every candidate failed.
    [[nodiscard]] std::function<std::optional<ArtworkPair>()> artworkLoad(ArtworkRequest request) const;
    /// The save of the artwork at `url` into the Pictures folder, for a worker: the outcome's text.
    [[nodiscard]] std::function<std::string()> artworkSave(std::optional<std::string> url) const;

private:
    core::Scope scope_;
    core::Scope::FailureHandler report_;
    images::ImageLoaders& images_;
    const osu::online::OfficialImages& hosts_;
    std::shared_ptr<ArtworkPictures> pictures_;
    ArtworkCache* cache_;
};

} // namespace osu::ui
