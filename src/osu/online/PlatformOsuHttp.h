#pragma once

#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuHttp.h"

#include "osu/data/OsuSite.h"

#include "core/HttpClient.h"

namespace osu::online {

/// The official site over one platform HTTP client: redirects not followed, 40 s for a whole
/// exchange, 12 s to connect, 25 s of silence, bodies of at most 4 MiB. Every status comes back;
/// only a failed exchange throws, always as "无法连接 osu! 官方，请检查网络与系统时间".
class PlatformOsuHttp final : public OsuHttp {
public:
    static constexpr std::int32_t kBodyLimit = 4 * 1024 * 1024;
    static constexpr std::string_view kConnectFailed = texts::kConnectFailed;

    explicit PlatformOsuHttp(OsuSite site);
    PlatformOsuHttp(core::HttpClient client, OsuSite site);

    [[nodiscard]] static core::HttpClient defaultClient();

    [[nodiscard]] OsuHttpResponse request(
        std::string_view path, const std::optional<std::string>& token, const std::optional<OsuForm>& form) override;

private:
    core::HttpClient client_;
    OsuSite site_;
};

/// `text` as one form field: UTF-8 percent-encoded keeping ASCII letters, digits and "-._~", a
/// blank written "+".
[[nodiscard]] std::string formEncode(std::string_view text);

/// The fields in the form encoding: each key and value percent-encoded with a blank as "+".
[[nodiscard]] std::string formBody(const OsuForm& form);

} // namespace osu::online
