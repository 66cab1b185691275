#include "account/hub/PublicChecks.h"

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
        return [name, unavailable] { return ProblemTexts { std::string(name) + "：" + std::string(unavailable) }; };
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
        checks[1] = accountCheck("昵称同步", NICKNAME_LIMIT_MILLIS, nickname, "暂未完成，请稍后重试");
        checks[2] = accountCheck("QQ同步", QQ_LIMIT_MILLIS, qq, "QQ同步暂不可用");
        std::function<std::optional<std::string>()> unread;
        if (inbox) {
            unread = [this, reuseStartup] { return inbox(!reuseStartup); };
        }
        checks[5] = accountCheck("站内信", INBOX_LIMIT_MILLIS, std::move(unread), "站内信暂不可用");
    }
    if (update) {
        checks[3] = [this, reuseStartup] {
            return homeRefreshPart(
                "软件更新", UPDATE_LIMIT_MILLIS, [&] { return problemOf("软件更新", update(reuseStartup)); });
        };
    }
    if (notices) {
        checks[4] = [this, reuseStartup] {
            return homeRefreshPart(
                "公告", NOTICES_LIMIT_MILLIS, [&] { return problemOf("公告", notices(reuseStartup)); });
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
