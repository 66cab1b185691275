#include "DemoArt.h"
#include "DemoServices.h"

#include "support/LoopbackServer.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace demo {

namespace {

constexpr std::int32_t kAvatarSide = 320;

/// The QQ number an avatar request names ("nk"): 5 to 11 digits, the first not 0.
std::optional<std::uint64_t> qqNumber(const std::optional<std::string>& text)
{
    if (!text || text->size() < 5 || text->size() > 11 || text->front() == '0') {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    return error == std::errc() && end == text->data() + text->size() ? std::optional(number) : std::nullopt;
}

} // namespace

void registerAvatarService(DemoServices& services)
{
    auto& avatars = services.keep(std::make_unique<testing_support::LoopbackServer>(testing_support::Transport::Https));
    // Every QQ number has an avatar of its own, as the real service draws a default one.
    avatars.on("GET", "/g", [](const testing_support::RecordedRequest& request) {
        const std::optional<std::uint64_t> qq = qqNumber(request.queryValue("nk"));
        if (!qq) {
            return testing_support::reply(404);
        }
        return testing_support::Reply { 200, { { "Content-Type", "image/png" } },
            core::textOf(demoPicture(kAvatarSide, kAvatarSide, static_cast<std::uint32_t>(*qq ^ (*qq >> 32)))) };
    });
    services.note("avatars: any QQ number of 5 to 11 digits has a generated avatar");
    services.set("SCORVANE_AVATAR_ORIGIN", avatars.baseUrl());
}

} // namespace demo
