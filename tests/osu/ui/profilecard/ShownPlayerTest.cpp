#include "CardHarness.h"

#include "osu/ui/common/OsuRoomContext.h"
#include "osu/ui/mine/MineController.h"

#include "ui/design/TransientMessages.h"
#include "ui/platform/ExternalLinks.h"

#include <gtest/gtest.h>

#include <future>

namespace osu::ui::testing {
namespace {

class NoLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string&, std::function<void()>) override { }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
};

QString mineNote(const MineController& mine)
{
    for (const design::KeyedItem& item : mine.items()->items()) {
        if (item.key == QStringLiteral("mine-profile")) {
            return item.payload.toMap().value(QStringLiteral("note")).toString();
        }
    }
    return {};
}

// The personal tab names the player of the source the score tab shows, also when only the choice
// of source changes.
TEST(ShownPlayerTest, ThePersonalTabNamesThePlayerOfTheChosenSource)
{
    CardHarness world(false, true);
    ASSERT_TRUE(world.linked());
    const std::shared_ptr<osu::online::VeyraOnline> veyra
        = std::dynamic_pointer_cast<osu::online::VeyraOnline>(world.online->veyra());
    ASSERT_TRUE(world.until([&] { return veyra->ready().value(); }));
    const QString official = QString::fromStdString(world.online->player().value()->name);
    auto associated = std::async(std::launch::async, [&] {
        veyra->associate(osu::online::OsuPlayer { 1000, "VeyraDemo", std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt });
    });
    ASSERT_TRUE(world.until([&] { return associated.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    associated.get();
    ASSERT_TRUE(world.until([&] { return veyra->player().value().has_value(); }));

    QObject room;
    NoLinks links;
    OsuRoomContext context { { room, world.view, world.cardScope, world.clock, design::TransientMessages::shared(),
        links, world.loaders, [](std::exception_ptr) {} } };
    context.guest = false;
    context.online = world.online;
    MineController mine(context);
    EXPECT_TRUE(world.until([&] { return mineNote(mine) == official; }));

    world.online->selectSource(true);
    EXPECT_TRUE(world.until([&] { return mineNote(mine) == QStringLiteral("VeyraDemo"); }));
    world.online->selectSource(false);
    EXPECT_TRUE(world.until([&] { return mineNote(mine) == official; }))
        << "back on the official source, the private server's player is no longer named";
}

} // namespace
} // namespace osu::ui::testing
