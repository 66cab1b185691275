#include "osu/ui/profilecard/ProfileCardScreen.h"

#include "osu/ui/profilecard/OsuCardController.h"

#include "osu/online/OfficialImages.h"

#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

namespace osu::ui {

QObject* makeProfileCardController(OsuRoomContext& context, const ProfileCardEnvironment& environment)
{
    OsuCardPictureServices pictures;
    pictures.hosts = &osu::online::OfficialImages::fromEnvironment();
    pictures.bytes = [&images = context.images](const std::string& url) {
        const QByteArray bytes = images.get()->bytes(url);
        return core::Bytes(bytes.begin(), bytes.end());
    };
    pictures.readShipped = context.readShipped;
    OsuCardController::Services services { context.osuOnline(), context.view, context.scope, context.report,
        environment.makePlatform, std::move(pictures), environment.openPicker, environment.backgroundFolder,
        context.owner, {}, context.memory };
    return new OsuCardController(std::move(services), &context.room);
}

} // namespace osu::ui
