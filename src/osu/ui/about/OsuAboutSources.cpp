#include "osu/ui/about/OsuAboutSources.h"

#include "osu/ui/about/OsuAboutTexts.h"

#include "ui/platform/ShippedComponents.h"

#include <utility>
#include <vector>

namespace osu::ui {

namespace {

namespace personal = account::ui::personal;
namespace texts = about_texts;

/// A titled row with its note: a link where the entry has a page to open.
personal::AboutRow entry(std::string title, const std::optional<std::string>& address, std::string note)
{
    if (!address || address->empty()) {
        return personal::AboutRow::plain(std::move(title), std::move(note));
    }
    personal::AboutRow row = personal::AboutRow::link(std::move(title), *address);
    row.detail = std::move(note);
    return row;
}

personal::AboutPanel sources(const OsuSourceSites& sites)
{
    return { "osu-sources", std::string(texts::kSources),
        { entry(std::string(texts::kOfficialTitle), sites.apiDocs, std::string(texts::kOfficialNote)),
            entry(std::string(texts::kPrivateTitle), sites.privateServer, std::string(texts::kPrivateNote)),
            entry(std::string(texts::kMirrorTitle), sites.mirror, std::string(texts::kMirrorNote)) } };
}

personal::AboutPanel credits(const std::vector<::ui::ShippedComponent>& components)
{
    personal::AboutPanel panel { "osu-credits", std::string(texts::kCredits), {} };
    for (const ::ui::ShippedComponent& component : components) {
        std::string note = component.role;
        if (component.version != "—") {
            note += " · " + component.version;
        }
        note += " · " + component.licence;
        panel.rows.push_back(entry(component.name, component.source, std::move(note)));
    }
    panel.rows.push_back(personal::AboutRow::divider());
    panel.rows.push_back(personal::AboutRow::note(std::string(texts::kTrademark)));
    return panel;
}

} // namespace

personal::AboutSources osuAboutSources(const ::ui::ShippedTextReader& read, const OsuSourceSites& sites)
{
    const std::vector<::ui::ShippedComponent> components
        = ::ui::componentsOf(::ui::parseShippedComponents(read(::ui::COMPONENT_MANIFEST)), "osu");
    return { { sources(sites), credits(components) }, ::ui::componentLicenses(components, read),
        ::ui::componentsNote(components) };
}

} // namespace osu::ui
