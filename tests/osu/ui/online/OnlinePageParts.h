#pragma once

#include "osu/online/OsuHttp.h"

#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace osu::ui::online {

/// A transport to the official API that answers every request with a server error.
class NoTransport final : public osu::online::OsuHttp {
public:
    osu::online::OsuHttpResponse request(
        std::string_view, const std::optional<std::string>&, const std::optional<osu::online::OsuForm>&) override
    {
        return { 500, "", 0 };
    }
};

/// A theme and window width that a page is drawn at.
struct Layout {
    design::testing::Shade shade;
    int width;
};

inline std::string layoutName(const ::testing::TestParamInfo<Layout>& param)
{
    return std::string(param.param.shade == design::testing::Shade::Dark ? "Dark" : "Light")
        + std::to_string(param.param.width);
}

} // namespace osu::ui::online
