#include "djmax/ui/widgets/SongLabels.h"

#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"
#include "djmax/data/ResourceData.h"
#include "djmax/domain/FloorLabel.h"
#include "djmax/domain/Song.h"

#include <charconv>

namespace djmax::ui {

namespace {

struct SongKey {
    std::array<char, 12> digits {};
    std::size_t length = 0;

    explicit SongKey(std::int32_t title)
    {
        length = static_cast<std::size_t>(
            std::to_chars(digits.data(), digits.data() + digits.size(), title).ptr - digits.data());
    }
    [[nodiscard]] std::string_view text() const { return { digits.data(), length }; }
};

} // namespace

std::optional<std::string> songTitle(const Song* song, const ResourceData& resources, std::string_view titleLanguage)
{
    if (song == nullptr) {
        return std::nullopt;
    }
    const Supplement* supplement = resources.supplements.find(SongKey(song->title).text());
    if (supplement == nullptr || (supplement->catalogName && *supplement->catalogName != song->name)) {
        return song->name;
    }
    const std::optional<std::string>& picked = titleLanguage == "en" ? supplement->englishName : supplement->koreanName;
    if (!picked || core::text::isBlank(*picked)) {
        return song->name;
    }
    return *picked;
}

std::optional<std::string> jacketAddress(const Song& song, const ResourceData& resources, std::string_view archiveBase)
{
    const SongKey key(song.title);
    if (const std::string* own = resources.jackets.find(key.text())) {
        return *own;
    }
    if (archiveBase.empty()) {
        return std::nullopt;
    }
    std::string address(archiveBase);
    // The base is configured with or without its closing slash.
    if (address.back() == '/') {
        address.pop_back();
    }
    address += "/s3/images/jackets/";
    address += key.text();
    address += ".jpg";
    return address;
}

std::string jacketPlaceholder(const std::optional<std::string>& title)
{
    if (!title) {
        return "—";
    }
    return std::string(core::text::utf16Prefix(*title, 2));
}

std::optional<std::string> floorNote(const std::optional<std::string>& floor)
{
    const std::optional<std::string> label = floorLabel(floor);
    if (!label) {
        return std::nullopt;
    }
    return "(" + *label + ")";
}

} // namespace djmax::ui
