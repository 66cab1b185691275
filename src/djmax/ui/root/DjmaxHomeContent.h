#pragma once

#include "djmax/ui/root/HomeRefreshPart.h"

#include <memory>
#include <string>

namespace core {
class Scope;
}

namespace djmax {
class SteamStore;
}

namespace djmax::ui {

/// The DJMAX room's part of a home refresh: the Steam home data ("首页内容") and the home prices of
/// `region` ("首页价格"), side by side as tasks of `scope`, each under 85000 ms. A failure the store
/// keeps in its state comes back as the part's name, "：" and the store's text.
[[nodiscard]] HomeRefreshBlock djmaxHomeContent(core::Scope& scope, std::shared_ptr<SteamStore> steam, std::string region);

} // namespace djmax::ui
