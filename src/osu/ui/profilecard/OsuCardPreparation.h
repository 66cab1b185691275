#pragma once

#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardRecords.h"

#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"

#include "core/Bytes.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cards {
class ProfileCardContext;
}

namespace osu::online {
class OfficialImages;
}

namespace osu::ui {

/// Fetches the encoded picture at an address (the app's image loader, which keeps it on disk):
/// blocks its worker, throws when it cannot, ends with the running task's cancellation.
using CardPictureBytes = std::function<core::Bytes(const std::string& url)>;

/// What the card's pictures come from: the official hosts, the bytes of a remote picture, and the
/// app's shipped files.
struct OsuCardPictureServices {
    const osu::online::OfficialImages* hosts = nullptr;
    CardPictureBytes bytes;
    ReadShipped readShipped;
};

/// Everything one render of the card draws from, taken when the card's state made its render
/// function: the input, the raw addresses of the avatar, of the background artwork and of the
/// representative score's cover, the options, the imported picture of a "local" background, and
/// the theme and layout.
struct OsuCardRenderInputs {
    std::optional<OsuCardInput> input;
    OsuCardOptions options;
    std::optional<std::string> avatar;
    std::optional<std::string> artwork;
    std::optional<std::string> scoreCover;
    bool localBackground = false;
    std::optional<std::filesystem::path> localFile;
    cards::CardTheme theme = cards::CardTheme::Tech;
    cards::CardLayout layout = cards::CardLayout::Portrait;
};

/// The time each remote picture may take.
inline constexpr std::int64_t kCardPictureLimitMillis = 10'000;
/// The avatar's largest side.
inline constexpr int kCardAvatarSide = 480;

/// The picture at `address` on the official hosts, within `px` on both sides: fetched within
/// kCardPictureLimitMillis and decoded by the core decoder under its pixel cap (sides up to 8192).
/// Null without a request for an address off the official hosts, and null for a picture that does
/// not come in time, does not load, does not decode or is too large. A cancellation passes on.
/// Worker only.
[[nodiscard]] QImage loadCardPicture(const std::optional<std::string>& address, int px,
    const osu::online::OfficialImages& hosts, const CardPictureBytes& bytes);

/// The card of `inputs` at the context's size: the art, then the avatar, the background (the imported
/// picture for a "local" background, else the artwork) and the score's cover, each left out when it
/// does not load, their blurred copies, then the drawing. Fails with CardDataException
/// "请先连接 osu! 官网账号" without an input, and with what the art or the imported picture fail with.
/// Worker only.
[[nodiscard]] QImage prepareCardImage(const cards::ProfileCardContext& context, const OsuCardRenderInputs& inputs,
    const OsuCardPictureServices& services);

} // namespace osu::ui
