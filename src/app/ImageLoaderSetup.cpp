#include "app/ImageLoaderSetup.h"

#include "core/AppDirectories.h"
#include "core/HttpClient.h"
#include "ui/images/ImageLoader.h"

namespace app {

namespace {

[[nodiscard]] images::ImageLoaderConfig fetcherConfig()
{
    images::ImageLoaderConfig config;
    config.makeClient = [] {
        return core::platformHttpClient([](core::HttpClientConfig& client) {
            client.timeouts(kImageRequestTimeoutMillis, kImageConnectTimeoutMillis, kImageSocketTimeoutMillis);
        });
    };
    config.maxBodyBytes = kImageMaxBodyBytes;
    return config;
}

} // namespace

std::shared_ptr<images::ImageLoader> newImageLoader()
{
    images::ImageLoaderConfig config = fetcherConfig();
    config.diskCacheDirectory
        = [] { return std::filesystem::path(core::systemDirectory(core::kCachesDirectory)) / "jackets"; };
    config.diskCacheMaxBytes = kJacketCacheMaxBytes;
    return std::make_shared<images::ImageLoader>(std::move(config));
}

std::shared_ptr<images::ImageLoader> defaultImageLoader()
{
    return std::make_shared<images::ImageLoader>(fetcherConfig());
}

} // namespace app
