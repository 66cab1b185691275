#pragma once

#include "osu/data/BeatmapSource.h"
#include "osu/data/OsuSite.h"

#include "core/HttpClient.h"

namespace osu {

/// Single difficulties from the official site's public "/osu/<id>" download: one GET per call,
/// no retry, no cache, a body of at most 16 MiB, osu!mania only. Holds no mutable state, so any
/// number of workers may download at once.
class OsuWebSource final : public BeatmapSource {
public:
    OsuWebSource(core::HttpClient client, OsuSite site);

    /// The client of every osu! download: stateless, 40 s for a whole request, 10 s to connect,
    /// 20 s of silence at most.
    [[nodiscard]] static core::HttpClient defaultClient();

    [[nodiscard]] BeatmapFile download(std::int64_t id) override;

private:
    core::HttpClient client_;
    OsuSite site_;
};

} // namespace osu
