#include "account/hub/PublicChecks.h"

#include "account/community/CommunityTexts.h"
#include "account/gamebackup/GameBackupTexts.h"
#include "account/hub/HubTexts.h"

#include "core/async/ChildTasks.h"
#include "core/async/Dispatchers.h"

#include <array>
#include <optional>
#include <utility>

namespace account::hub {

namespace {

using Check = std::function<ProblemTexts()>;

// One account check: through homeRefreshPart when its service exists, else its not-available text.
Check accountCheck(std::string_view name, std::int64_t limit, std::function<std::optional<std::string>()> work,
    std::string_view unavailable)
{
    if (!work) {
        return [name, unavailable] { return ProblemTexts { texts::problemLine(name, unavailable) }; };
    }
    return [name, limit, work = std::move(work)] {
        return homeRefreshPart(name, limit, [&] { return problemOf(name, work()); });
    };
}

} // namespace

ProblemTexts PublicChecks::run(bool reuseStartup) const
{
    std::array<Check, 6> checks;
    if (fortune) {
        checks[0] = [this] {
            fortune();
            return ProblemTexts {};
        };
    }
    if (signedIn) {
        checks[1] = accountCheck(texts::kNicknamePart, NICKNAME_LIMIT_MILLIS, nickname, texts::kPartUnfinished);
        checks[2] = accountCheck(texts::kQqPart, QQ_LIMIT_MILLIS, qq, gamebackup::kQqSyncUnavailable);
        std::function<std::optional<std::string>()> unread;
        if (inbox) {
            unread = [this, reuseStartup] { return inbox(!reuseStartup); };
        }
        checks[5] = accountCheck(
            texts::kInboxPart, INBOX_LIMIT_MILLIS, std::move(unread), community::texts::kInboxUnavailable);
    }
    if (update) {
        checks[3] = [this, reuseStartup] {
            return homeRefreshPart(texts::kUpdatePart, UPDATE_LIMIT_MILLIS,
                [&] { return problemOf(texts::kUpdatePart, update(reuseStartup)); });
        };
    }
    if (notices) {
        checks[4] = [this, reuseStartup] {
            return homeRefreshPart(texts::kNoticesPart, NOTICES_LIMIT_MILLIS,
                [&] { return problemOf(texts::kNoticesPart, notices(reuseStartup)); });
        };
    }

    core::ChildTasks children;
    std::array<std::optional<core::Deferred<ProblemTexts>>, 6> running;
    for (std::size_t index = 0; index < checks.size(); ++index) {
        if (checks[index]) {
            running[index] = children.async(core::Dispatchers::io(), checks[index]);
        }
    }
    ProblemTexts problems;
    for (const auto& task : running) {
        if (task) {
            for (std::string& text : core::ChildTasks::await(*task)) {
                problems.push_back(std::move(text));
            }
        }
    }
    return problems;
}

} // namespace account::hub
