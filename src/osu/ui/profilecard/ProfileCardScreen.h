#pragma once

#include "osu/ui/common/OsuRoomContext.h"

#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/CardBackground.h"
#include "ui/room/RoomPages.h"
#include "ui/room/RoomScreen.h"

#include <QUrl>

#include <filesystem>
#include <memory>
#include <optional>

namespace osu::ui {

/// What the app gives the profile card, once: the export platform of its sessions, the photo
/// picker of card backgrounds, and the folder they are kept in.
struct ProfileCardEnvironment {
    cards::ProfileCardSession::MakePlatform makePlatform;
    cards::CardBackground::OpenPicker openPicker;
    std::filesystem::path backgroundFolder;
};

/// The profile card screen's object for the room of `context`, a child of the room.
[[nodiscard]] QObject* makeProfileCardController(OsuRoomContext& context, const ProfileCardEnvironment& environment);

/// The osu! room's profile card page ("profile-card", the toolbox's "生成个人成绩卡片") as a screen.
/// `Context` gives the online view of the shown data space through `osuOnline()`; without one, or
/// without a card environment, the screen makes no object and its page shows the room's header alone.
template <class Context> class ProfileCardScreen final : public ::ui::room::RoomScreen<Context> {
public:
    explicit ProfileCardScreen(std::optional<ProfileCardEnvironment> environment)
        : environment_(std::move(environment))
    {
    }

    [[nodiscard]] QString id() const override { return QStringLiteral("osu-profile-card"); }

    void fillPages(::ui::room::RoomPages& pages) const override
    {
        pages.setRoutePage(QStringLiteral("profile-card"),
            { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/ProfileCard/ProfileCardRoutePage.qml")), id() });
    }

    [[nodiscard]] QObject* attach(Context& context) const override
    {
        if (context.osuOnline() == nullptr || !environment_) {
            return nullptr;
        }
        return makeProfileCardController(context, *environment_);
    }

private:
    std::optional<ProfileCardEnvironment> environment_;
};

} // namespace osu::ui
