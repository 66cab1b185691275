#pragma once

#include <QImage>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace osu::ui {

/// The app's own pictures one render of the profile card draws: the four ruleset icons by index,
/// the osu! logo, the icons of the representative score's mods (a mod without one has no entry) and
/// the app icon of the footer.
struct OsuCardArt {
    std::map<int, QImage> modeIcons;
    QImage logo;
    std::map<std::string, QImage, std::less<>> modIcons;
    QImage appIcon;
};

/// Reads a file shipped with the app by its path below the resource folder; blocks; throws when
/// it cannot (OsuRoomContext::readShipped).
using ReadShipped = std::function<std::string(std::string_view path)>;

/// The side the ruleset and mod icons are drawn at, and the logo's: the pictures are vectors, drawn
/// once per render as large as the card shows them at twice its design size.
inline constexpr int kCardIconSide = 256;
inline constexpr int kCardLogoSide = 512;

/// The art of a render whose score lists `mods` (none without a score): the vector pictures drawn at
/// their sides, each mod once, and the app icon decoded from the shipped PNG by the core decoder
/// (sides up to 8192). Fails when a picture cannot be read, drawn or decoded; any thread.
[[nodiscard]] OsuCardArt osuCardArt(const std::vector<std::string>& mods, const ReadShipped& readShipped);

/// The picture at `path` among the app's resources (":/osu/drawable/…") drawn at `side` px on its
/// longer side; fails when it is not a picture.
[[nodiscard]] QImage drawnPicture(const std::string& path, int side);

} // namespace osu::ui
