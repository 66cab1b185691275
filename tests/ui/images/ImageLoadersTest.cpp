#include "ui/images/ImageLoaders.h"

#include "core/Failure.h"
#include "ui/images/ImageLoader.h"

#include <gtest/gtest.h>

#include <memory>

namespace images {
namespace {

std::shared_ptr<ImageLoader> emptyLoader()
{
    return std::make_shared<ImageLoader>(ImageLoaderConfig {});
}

TEST(ImageLoaderRegistry, AnInstalledFactoryBuildsTheLoaderOnFirstUse)
{
    int defaults = 0;
    int installed = 0;
    ImageLoaders loaders([&] {
        ++defaults;
        return emptyLoader();
    });
    loaders.setFactory([&] {
        ++installed;
        return emptyLoader();
    });

    const auto loader = loaders.get();
    EXPECT_EQ(loaders.get(), loader);
    EXPECT_EQ(installed, 1);
    EXPECT_EQ(defaults, 0);
}

TEST(ImageLoaderRegistry, AFactoryComingAfterTheDefaultLoaderWasBuiltIsRefused)
{
    ImageLoaders loaders(&emptyLoader);
    const auto early = loaders.get();

    EXPECT_THROW(loaders.setFactory(&emptyLoader), core::InvalidState);
    EXPECT_EQ(loaders.get(), early);
}

TEST(ImageLoaderRegistry, ALoaderOfAnInstalledFactoryStaysWhenAnotherFactoryComes)
{
    ImageLoaders loaders(&emptyLoader);
    loaders.setFactory(&emptyLoader);
    const auto built = loaders.get();
    int later = 0;
    loaders.setFactory([&] {
        ++later;
        return emptyLoader();
    });

    EXPECT_EQ(loaders.get(), built);
    EXPECT_EQ(later, 0);
}

} // namespace
} // namespace images
