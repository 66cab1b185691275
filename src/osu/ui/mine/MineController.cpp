#include "osu/ui/mine/MineController.h"

#include "osu/ui/common/OsuRoomContext.h"
#include "osu/ui/mine/OsuMineItems.h"

#include "osu/online/OsuOnline.h"
#include "osu/online/VeyraOnline.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/StateFlow.h"
#include "ui/design/KeyedListModel.h"

namespace osu::ui {

MineController::MineController(const OsuRoomContext& context, QObject* parent)
    : QObject(parent)
    , context_(context)
    , items_(new design::KeyedListModel(this))
{
    if (context_.profile != nullptr) {
        profile_ = context_.profile->value();
        profileFeed_ = context_.profile->subscribe(core::Dispatchers::main(), [this](const OsuLocalProfile& profile) {
            if (profile != profile_) {
                profile_ = profile;
                rebuild();
            }
        });
    }
    if (const std::shared_ptr<online::OsuOnline>& online = context_.osuOnline(); online != nullptr) {
        const auto follow = [this](const auto&) { followPlayer(); };
        officialFeed_ = online->player().subscribe(core::Dispatchers::main(), follow);
        readyFeed_ = online->ready().subscribe(core::Dispatchers::main(), follow);
        if (online->veyra() != nullptr) {
            veyraFeed_ = online->veyra()->player().subscribe(core::Dispatchers::main(), follow);
        }
        // The choice of source changes which player is shown, though neither player changes.
        if (const auto veyra = std::dynamic_pointer_cast<online::VeyraOnline>(online->veyra())) {
            sourceFeed_ = veyra->settings().subscribe(core::Dispatchers::main(), follow);
        }
    }
    rebuild();
}

MineController::~MineController()
{
    profileFeed_.cancel();
    officialFeed_.cancel();
    readyFeed_.cancel();
    veyraFeed_.cancel();
    sourceFeed_.cancel();
}

void MineController::followPlayer()
{
    std::optional<std::string> name;
    if (const std::optional<online::OsuPlayer>& player = context_.osuOnline()->current().player().value()) {
        name = player->name;
    }
    if (name != playerName_) {
        playerName_ = std::move(name);
        rebuild();
    }
}

void MineController::rebuild()
{
    items_->apply(mineItems({ context_.guest, profile_.profileName, profile_.qq, playerName_ }));
}

} // namespace osu::ui
