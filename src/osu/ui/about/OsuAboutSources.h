#pragma once

#include "account/ui/personal/AboutServices.h"

#include "ui/platform/LicenseDocument.h"

#include <string>

namespace osu::ui {

/// Where the osu! room's data comes from, as its About page links it.
struct OsuSourceSites {
    /// The official site's API documentation.
    std::string apiDocs;
    /// The private server's web site.
    std::string privateServer;
    /// The community beatmap mirror the preview downloads sets from.
    std::string mirror;
};

/// The osu! room's own part of its About page, from the manifest of what ships: "osu-sources"
/// (where its data comes from, each source linking its site), "osu-credits" (the open-source
/// components it credits, each with its version and licence, then the trademark note), the
/// components' licence documents and the note naming what their licences cover. Blocking (it
/// reads the manifest through `read`); throws what the read or the manifest's reader throws.
[[nodiscard]] account::ui::personal::AboutSources osuAboutSources(
    const ::ui::ShippedTextReader& read, const OsuSourceSites& sites);

} // namespace osu::ui
