#include "app/ImageLoaderSetup.h"

#include "app/ImageLoader.h"
#include "core/AppDirectories.h"
#include "core/HttpClient.h"

namespace app {

namespace {

[[nodiscard]] ImageLoaderConfig fetcherConfig()
{
    ImageLoaderConfig config;
    config.makeClient = [] {
        return core::platformHttpClient([](core::HttpClientConfig& client) {
            client.timeouts(kImageRequestTimeoutMillis, kImageConnectTimeoutMillis, kImageSocketTimeoutMillis);
        });
    };
    config.maxBodyBytes = kImageMaxBodyBytes;
    return config;
}

} // namespace

std::shared_ptr<ImageLoader> newImageLoader()
{
    ImageLoaderConfig config = fetcherConfig();
    config.diskCacheDirectory
        = [] { return std::filesystem::path(core::systemDirectory(core::kCachesDirectory)) / "jackets"; };
    config.diskCacheMaxBytes = kJacketCacheMaxBytes;
    return std::make_shared<ImageLoader>(std::move(config));
}

std::shared_ptr<ImageLoader> defaultImageLoader()
{
    return std::make_shared<ImageLoader>(fetcherConfig());
}

} // namespace app
