#include "osu/ui/profilecard/OsuCardPreparation.h"

#include "osu/ui/presentation/BlurredArtwork.h"
#include "osu/ui/profilecard/OsuCardRenderer.h"
#include "osu/ui/profilecard/OsuProfileCardTexts.h"

#include "osu/online/OfficialImages.h"

#include "ui/cards/CardBitmap.h"
#include "ui/cards/CardDataException.h"
#include "ui/cards/ProfileCardContext.h"
#include "ui/cards/page/CardBackground.h"

#include "core/BitmapDecoder.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"

#include <system_error>

namespace osu::ui {

namespace {

constexpr std::int32_t kPreparedSideLimit = 8192;

QImage blurredOf(const QImage& image)
{
    return image.isNull() ? QImage() : blurredArtwork(image);
}

} // namespace

QImage loadCardPicture(const std::optional<std::string>& address, int px, const osu::online::OfficialImages& hosts,
    const CardPictureBytes& bytes)
{
    const std::optional<std::string> url
        = hosts.artworkUrl(address ? std::optional<std::string_view>(*address) : std::nullopt);
    if (!url || px < 1 || !bytes) {
        return {};
    }
    try {
        const core::Bytes encoded = core::withTimeout(kCardPictureLimitMillis, [&] { return bytes(*url); });
        core::ensureActive();
        // The header is checked before anything is allocated: a picture past the cap is refused, not
        // decoded.
        return cards::bitmapImage(core::decodeBitmap(encoded, std::min(px, kPreparedSideLimit), kPreparedSideLimit));
    } catch (const core::TimeoutCancelled&) {
        core::ensureActive();
        return {};
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        // A picture that does not load or decode, or runs out of memory, is left out of the card.
        core::ensureActive();
        return {};
    }
}

QImage prepareCardImage(
    const cards::ProfileCardContext& context, const OsuCardRenderInputs& inputs, const OsuCardPictureServices& services)
{
    if (!inputs.input) {
        throw cards::CardDataException(OsuProfileCardTexts::signInFirst().toStdString());
    }
    const OsuCardInput& input = *inputs.input;
    const int width = context.size().width();
    const OsuCardArt art
        = osuCardArt(input.score ? input.score->mods : std::vector<std::string>(), services.readShipped);
    core::ensureActive();
    const osu::online::OfficialImages& hosts = *services.hosts;
    OsuCardPictures pictures;
    pictures.avatar = loadCardPicture(inputs.avatar, kCardAvatarSide, hosts, services.bytes);
    if (inputs.options.cover) {
        if (inputs.localBackground) {
            std::error_code error;
            // A picture removed since the card was asked for leaves the card without a background.
            if (inputs.localFile && std::filesystem::exists(*inputs.localFile, error)) {
                pictures.background = cards::CardBackground::decode(*inputs.localFile);
            }
        } else {
            pictures.background = loadCardPicture(inputs.artwork, width, hosts, services.bytes);
        }
    }
    if (inputs.options.score) {
        pictures.artwork = loadCardPicture(inputs.scoreCover, width, hosts, services.bytes);
    }
    core::ensureActive();
    pictures.backgroundBlur = blurredOf(pictures.background);
    pictures.artworkBlur = blurredOf(pictures.artwork);
    core::ensureActive();
    return renderOsuCard(
        input, inputs.options, inputs.theme, inputs.layout, context.size(), art, pictures, context.measurer());
}

} // namespace osu::ui
