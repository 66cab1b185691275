#pragma once

#include "osu/preview/PreviewMirrors.h"
#include "osu/preview/PreviewStorage.h"

#include "osu/data/OsuSite.h"

#include "core/HttpClient.h"

#include <cstdint>
#include <string>

namespace core {
class Clock;
}

namespace osu::preview {

/// The largest set a mirror may send: 512 MiB, announced or received.
inline constexpr std::int64_t kMaxSetBytes = 536'870'912;

/// How much the stored sets may take together before the oldest go: 2 GiB.
inline constexpr std::int64_t kMaxCacheBytes = 2'147'483'648;

/// The desktop store of beatmap sets: files in the preview folder of the caches directory, sets
/// downloaded from the community mirrors over the app's HTTP client, and the official site's
/// .osu text for a beatmap's set id. No osu! credential is ever sent. Holds no state beyond its
/// files; every operation blocks its worker (never Main).
class DesktopPreviewStorage final : public PreviewStorage {
public:
    struct Settings {
        core::HttpClient client;
        PreviewMirrors mirrors;
        OsuSite site;
        /// The refusals' retry times are read on its wall clock.
        core::Clock& clock;
        /// The folder; previewDirectory() by default (worked out on every call).
        std::string folder;
        std::int64_t maxCacheBytes = kMaxCacheBytes;
        std::int64_t maxSetBytes = kMaxSetBytes;
    };

    explicit DesktopPreviewStorage(Settings settings);

    /// The store's client: stateless, 120 s for a whole request, 15 s to connect, 30 s of
    /// silence at most.
    [[nodiscard]] static core::HttpClient defaultClient();

    [[nodiscard]] std::optional<PreviewDocument> cached(std::int64_t setId) override;
    void clear() override;
    void discard(const PreviewDocument& copy) override;
    [[nodiscard]] PreviewDocument download(std::int64_t setId, PreviewSource mirror, const Progress& progress) override;
    [[nodiscard]] std::int64_t resolveSetId(std::int64_t beatmapId) override;

private:
    [[nodiscard]] std::string folder() const;
    /// Deletes the oldest stored sets but `keep` while they take more than the cap.
    void evict(const std::string& keep) const;

    Settings settings_;
};

/// The document of a stored set: "谱包 <id>.osz" at its path.
[[nodiscard]] PreviewDocument storedSetDocument(std::int64_t setId, const std::string& path);

} // namespace osu::preview
