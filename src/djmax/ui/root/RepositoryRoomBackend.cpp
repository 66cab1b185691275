#include "djmax/ui/root/RepositoryRoomBackend.h"

#include "djmax/ui/root/DjmaxRoomTexts.h"

#include "djmax/data/Repository.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "ui/room/ScreenWork.h"

#include <exception>

#include <utility>

namespace djmax::ui {

RepositoryRoomBackend::RepositoryRoomBackend(
    Repository& repository, core::Scope& scope, design::TransientMessages& messages, core::Scope::FailureHandler report)
    : RepositoryRoomBackend(repository, scope, messages, std::move(report), core::Dispatchers::io())
{
}

RepositoryRoomBackend::RepositoryRoomBackend(Repository& repository, core::Scope& scope,
    design::TransientMessages& messages, core::Scope::FailureHandler report, core::Dispatcher& announcements)
    : repository_(repository)
    , scope_(scope)
    , messages_(messages)
    , report_(std::move(report))
    , announcements_(announcements)
{
}

const core::StateFlow<AppData>& RepositoryRoomBackend::data() const
{
    return repository_.data();
}

const core::EventFlow<std::string>& RepositoryRoomBackend::messages() const
{
    return repository_.messages();
}

void RepositoryRoomBackend::write(std::function<void()> change)
{
    ::ui::room::launchAndForget(
        scope_, messages_, DjmaxRoomTexts::settingNotSaved().toStdString(), report_, std::move(change));
}

void RepositoryRoomBackend::storeMode(std::int32_t mode)
{
    write([&repository = repository_, mode] { repository.prefs().mode(mode); });
}

void RepositoryRoomBackend::storeLastGame(const std::string& game)
{
    write([&repository = repository_, game] { repository.prefs().lastGame(game); });
}

void RepositoryRoomBackend::storeSteamRegion(const std::string& region)
{
    write([&repository = repository_, region] { repository.prefs().text("steamRegion", region); });
}

void RepositoryRoomBackend::storeGoal(std::int64_t user, std::int32_t button, std::optional<double> goal)
{
    write([&repository = repository_, user, button, goal] { repository.prefs().powerGoal(user, button, goal); });
}

void RepositoryRoomBackend::storeAnnounced(const std::string& version)
{
    // The room already keeps the notes closed for its life; a write that does not land only brings
    // them back at the next start, which is no failure to tell the player of.
    scope_.launch(announcements_, [&repository = repository_, version] {
        try {
            repository.prefs().announced(version);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception&) {
        }
    });
}

void RepositoryRoomBackend::storeBoardSort(bool isNew, bool ascending)
{
    write([&repository = repository_, isNew, ascending] { repository.prefs().boardSort(isNew, ascending); });
}

void RepositoryRoomBackend::storeB100Compact(bool compact)
{
    repository_.prefs().b100Compact(compact);
}

void RepositoryRoomBackend::favorite(const Song& song)
{
    repository_.favorite(song);
}

void RepositoryRoomBackend::storeRecentSearches(const std::string& stored)
{
    repository_.prefs().text("searches", stored);
}

void RepositoryRoomBackend::refresh(bool manual)
{
    repository_.refresh(manual);
}

} // namespace djmax::ui

namespace djmax::ui {

void RepositoryRoomBackend::shown(std::int32_t button, const Recommendation& shown, bool skipped)
{
    repository_.shown(button, shown, skipped);
}

void RepositoryRoomBackend::refreshForExport(std::int64_t user, std::int32_t button, bool demo)
{
    static_cast<void>(repository_.refreshForExport(user, button, demo));
}

std::shared_ptr<SteamStore> RepositoryRoomBackend::steam()
{
    return repository_.steam();
}

} // namespace djmax::ui
