// The public alias dictionary and the owner's alias requests (seven pieces cut at NULs: three
// pages of the dictionary, its cache file as an earlier run left it, a page of the owner's
// requests, the answer to a new request and the answer to a withdrawal). A dictionary sync either
// fails and keeps the dictionary as it was, or publishes one that passes its checks, fits its
// cache file and comes back from that file at the next start. The requests stay unique by id,
// and a withdrawal's id reaches its path as one encoded segment.
#include "AccountReplies.h"
#include "FuzzTarget.h"
#include "Scratch.h"

#include "account/AccountError.h"
#include "account/FieldReaders.h"
#include "account/PlatformHelpers.h"
#include "account/community/AliasCache.h"
#include "account/community/AliasRequests.h"
#include "account/community/PublicAliases.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/async/Dispatcher.h"
#include "core/async/Scope.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using account::community::AliasCache;
using account::community::PublicAliases;
using core::json::Value;

/// Main, as this thread runs it: what the requests' workers post waits here.
class MainQueue final : public core::Dispatcher {
public:
    void post(std::function<void()> task) override
    {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        ready_.notify_one();
    }

    void runUntil(const std::function<bool()>& done)
    {
        while (!done()) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
};

// The dictionary the cache file holds when it is one the app would publish, read as it reads it.
std::optional<AliasCache> cachedDictionary(const core::AtomicDataFile& file)
{
    try {
        AliasCache cache
            = account::community::decodeAliasCache(account::readTextCapped(file, PublicAliases::MAX_CACHE_BYTES));
        cache.validate();
        return cache;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void checkDictionary(const std::vector<std::string_view>& parts)
{
    const std::filesystem::path path = fuzz::scratchDirectory() / "djmax-public-aliases.json";
    const core::AtomicDataFile file(path.string());
    file.write(core::bytesOf(fuzz::expandRuns(parts[3], PublicAliases::MAX_CACHE_BYTES + 1)));
    const std::optional<AliasCache> before = cachedDictionary(file);

    std::size_t asked = 0;
    PublicAliases aliases(file, [&](const Value&) {
        if (asked == 3) {
            throw account::AccountError("账号服务暂不可用", 503);
        }
        return fuzz::accountReply(parts[asked++], PublicAliases::QUERY_PATH, "POST");
    });
    aliases.refresh(true);
    const account::community::PublicAliasState state = aliases.state().value();
    fuzz::expect(!state.busy, "a sync ends");
    if (state.error) {
        fuzz::expect(*state.aliases == (before ? before->aliases : account::community::AliasMap {}),
            "a failed sync keeps the dictionary as it was");
        return;
    }
    fuzz::expect(core::textOf(file.read()).size() <= static_cast<std::size_t>(PublicAliases::MAX_CACHE_BYTES),
        "the cache of a sync fits its reader");
    const std::optional<AliasCache> after = cachedDictionary(file);
    fuzz::expect(after && after->aliases == *state.aliases && after->instructions == state.instructions
            && after->paused == state.paused,
        "a sync that passed is what its cache file holds");
    PublicAliases restarted(file, [](const Value&) -> Value { throw account::AccountError("账号服务暂不可用", 503); });
    restarted.refresh(false);
    fuzz::expect(*restarted.state().value().aliases == *state.aliases, "the next start publishes it from the file");
}

void checkRequests(const std::vector<std::string_view>& parts)
{
    MainQueue main;
    core::Scope scope([](std::exception_ptr) {});
    std::mutex mutex;
    std::vector<std::string> paths;
    const Value page = fuzz::accountReply(parts[4], account::community::AliasRequests::QUERY_PATH, "POST");
    const Value created = fuzz::accountReply(parts[5], account::community::AliasRequests::CREATE_PATH, "POST");
    const Value withdrawn = fuzz::accountReply(parts[6], "/v1/me/alias-requests/x/withdraw", "POST");
    account::community::AliasRequests::Collaborators with { scope, main,
        [&](std::string_view path, const Value&) {
            const std::lock_guard lock(mutex);
            paths.emplace_back(path);
            return path == account::community::AliasRequests::QUERY_PATH ? page
                : path == account::community::AliasRequests::CREATE_PATH ? created
                                                                         : withdrawn;
        },
        [] { return std::string("0f1e2d3c-0000-4000-8000-00000000abcd"); }, [] {} };
    account::community::AliasRequests requests(with, { 42, "Song" });
    const auto settle = [&] { main.runUntil([&] { return !requests.state().working; }); };
    const auto checkUnique = [&] {
        std::set<std::string> ids;
        for (const Value& record : requests.state().requests) {
            fuzz::expect(ids.insert(account::stringField(record, "id")).second, "requests stay unique by id");
        }
    };
    requests.toggle();
    settle();
    checkUnique();
    requests.setAliasText("演示别名");
    requests.pressSubmit();
    requests.confirm();
    settle();
    checkUnique();
    if (!requests.state().requests.empty()) {
        const std::string id = account::stringField(requests.state().requests.front(), "id");
        requests.withdraw(id);
        settle();
        const std::lock_guard lock(mutex);
        constexpr std::string_view head = "/v1/me/alias-requests/";
        constexpr std::string_view tail = "/withdraw";
        const std::string& path = paths.back();
        if (id.empty() || id == "." || id == "..") {
            fuzz::expect(!path.ends_with(tail), "an id that is no segment is refused before anything is sent");
        } else {
            fuzz::expect(path.starts_with(head) && path.ends_with(tail)
                    && fuzz::isSegmentOf(
                        std::string_view(path).substr(head.size(), path.size() - head.size() - tail.size()), id),
                "a withdrawal's id is one encoded segment");
        }
    }
    scope.cancelAndJoin();
}

} // namespace

SCORVANE_FUZZ_TARGET(alias_replies)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 7);
    checkDictionary(parts);
    checkRequests(parts);
}
