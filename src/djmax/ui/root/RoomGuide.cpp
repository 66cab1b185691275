#include "djmax/ui/root/RoomGuide.h"

#include "djmax/ui/root/NavigationSessions.h"

#include "djmax/data/AppData.h"

#include <utility>

namespace djmax::ui {

RoomGuide::RoomGuide(
    const AppData& data, Options options, PageOf pageOf, std::function<void()> replayChanged, QObject* parent)
    : QObject(parent)
    , data_(data)
    , options_(std::move(options))
    , pageOf_(std::move(pageOf))
    , replayChanged_(std::move(replayChanged))
{
    // The replay switch lies outside the room's saved state: kept for the session key alone.
    if (options_.sessions != nullptr) {
        replay_ = options_.sessions->guideReplay(options_.sessionKey);
    }
}

RoomGuide::~RoomGuide() = default;

RoomContent RoomGuide::kind() const
{
    return roomContent(RoomContentInputs { options_.enabled, data_.initialized, options_.page.has_value(),
        options_.onFirstRun, data_.preferences.onboardingComplete, replay_ });
}

QString RoomGuide::content() const
{
    switch (kind()) {
    case RoomContent::Loading:
        return QStringLiteral("loading");
    case RoomContent::Guide:
        return QStringLiteral("guide");
    case RoomContent::Room:
        break;
    }
    return QStringLiteral("room");
}

QUrl RoomGuide::url() const
{
    return options_.page ? options_.page->url : QUrl();
}

QVariantMap RoomGuide::page() const
{
    if (kind() != RoomContent::Guide) {
        return {};
    }
    QVariantMap page = pageOf_(*options_.page);
    QVariantMap properties = page.value(QStringLiteral("properties")).toMap();
    properties.insert(QStringLiteral("replay"), replay_);
    page.insert(QStringLiteral("properties"), properties);
    return page;
}

void RoomGuide::replay()
{
    setReplay(true);
}

void RoomGuide::finish()
{
    setReplay(false);
}

void RoomGuide::followData(RoomContent before)
{
    if (kind() != before) {
        Q_EMIT changed();
    }
}

void RoomGuide::setReplay(bool replay)
{
    if (options_.sessions != nullptr) {
        options_.sessions->saveGuideReplay(options_.sessionKey, replay);
    }
    if (replay_ != replay) {
        replay_ = replay;
        Q_EMIT changed();
        replayChanged_();
    }
}

} // namespace djmax::ui
