/*
 * Loads three PlatformLogo items in a Row and checks that the index sets the size: 28 by 21 for 0
 * and 2, but 30 by 28 for 1.
 */
#include "ui/design/harness/WidgetScene.h"

namespace design {
namespace {

using namespace testing;

TEST(PlatformLogos, SizeByPlace)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, R"(Row {
        PlatformLogo { objectName: "first"; index: 0 }
        PlatformLogo { objectName: "second"; index: 1 }
        PlatformLogo { objectName: "third"; index: 2 }
    })",
        sceneTheme(Shade::Dark)));
    EXPECT_EQ(bounds(scene, "first").size(), QSizeF(28, 21));
    EXPECT_EQ(bounds(scene, "second").size(), QSizeF(30, 28));
    EXPECT_EQ(bounds(scene, "third").size(), QSizeF(28, 21));
}

} // namespace
} // namespace design
