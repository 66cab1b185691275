#include "djmax/ui/steam/SteamScreenTexts.h"

#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/text/Whitespace.h"

namespace djmax::ui {

std::string steamPackTitle(std::string_view name)
{
    if (name.starts_with(PACK_NAME_PREFIX)) {
        name.remove_prefix(PACK_NAME_PREFIX.size());
    }
    return std::string(name);
}

std::string steamStorePageAddress(std::string_view storeOrigin, std::int32_t appId)
{
    while (storeOrigin.ends_with('/')) {
        storeOrigin.remove_suffix(1);
    }
    return std::string(storeOrigin) + "/app/" + std::to_string(appId) + "/";
}

std::optional<std::string> allowedSteamAddress(std::string_view address, const std::vector<std::string>& hosts)
{
    if (core::text::isBlank(address) || !isAllowedSteamAddress(address, hosts)) {
        return std::nullopt;
    }
    return std::string(address);
}

std::string steamRegionText(std::string_view code)
{
    const auto label = steamRegionLabel(code);
    return std::string(label ? *label : code);
}

} // namespace djmax::ui
