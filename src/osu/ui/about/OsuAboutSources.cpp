#include "osu/ui/about/OsuAboutSources.h"

#include "ui/platform/ShippedComponents.h"

#include <utility>
#include <vector>

namespace osu::ui {

namespace {

namespace personal = account::ui::personal;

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
    return { "osu-sources", "数据来源",
        { entry("osu! · 官方 API 与谱面资料", sites.apiDocs,
              "通过官网授权查询本人公开资料；单份 .osu 从官方按需读取。本地分析和预览不上传谱面。"),
            entry("veyra · 私服公开资料与成绩", sites.privateServer,
                "关联仅保存在本机，不代表私服账号归属认证；与官方授权独立。"),
            entry("Nerinyan · 社区谱包镜像", sites.mirror, "仅在主动点击下载时请求完整谱包，不携带 osu! 凭据。") } };
}

personal::AboutPanel credits(const std::vector<::ui::ShippedComponent>& components)
{
    personal::AboutPanel panel { "osu-credits", "开源项目", {} };
    for (const ::ui::ShippedComponent& component : components) {
        std::string note = component.role;
        if (component.version != "—") {
            note += " · " + component.version;
        }
        note += " · " + component.licence;
        panel.rows.push_back(entry(component.name, component.source, std::move(note)));
    }
    panel.rows.push_back(personal::AboutRow::divider());
    panel.rows.push_back(personal::AboutRow::note(
        "osu! 是 ppy Pty Ltd 的商标。本工具为非官方玩家工具，与 ppy 及上述项目作者无隶属或背书关系。"));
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
