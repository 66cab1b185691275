#include "support/FakeSteamStore.h"

#include <charconv>

namespace testing_support {

std::vector<std::int32_t> appIdsOf(const std::string& list)
{
    std::vector<std::int32_t> ids;
    std::string_view rest = list;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        std::int32_t id = 0;
        if (std::from_chars(item.data(), item.data() + item.size(), id).ec == std::errc()) {
            ids.push_back(id);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

FakeSteamStore::FakeSteamStore()
{
    server_.on("GET", "/api/appdetails", [this](const RecordedRequest& request) { return answer(request); });
}

std::string FakeSteamStore::base() const
{
    return server_.url("/");
}

void FakeSteamStore::setApp(std::int32_t appId, const std::string& region, std::string memberJson)
{
    std::lock_guard lock(mutex_);
    members_.insert_or_assign({ appId, region }, std::move(memberJson));
}

void FakeSteamStore::removeApp(std::int32_t appId)
{
    std::lock_guard lock(mutex_);
    std::erase_if(members_, [appId](const auto& entry) { return entry.first.first == appId; });
}

void FakeSteamStore::interrupt(std::vector<Reply> replies)
{
    std::lock_guard lock(mutex_);
    interruptions_.insert(interruptions_.end(), replies.begin(), replies.end());
}

Reply FakeSteamStore::answer(const RecordedRequest& request)
{
    std::lock_guard lock(mutex_);
    if (!interruptions_.empty()) {
        Reply next = interruptions_.front();
        interruptions_.pop_front();
        return next;
    }
    const std::string region = request.queryValue("cc").value_or("");
    std::string body = "{";
    for (const std::int32_t id : appIdsOf(request.queryValue("appids").value_or(""))) {
        if (body.size() > 1) {
            body += ',';
        }
        const auto member = members_.find({ id, region });
        body += '"' + std::to_string(id) + "\":" + (member != members_.end() ? member->second : "{\"success\":false}");
    }
    body += '}';
    return jsonReply(200, body);
}

std::vector<std::vector<std::int32_t>> FakeSteamStore::requestedIds(const std::string& region, bool pricesOnly) const
{
    std::vector<std::vector<std::int32_t>> ids;
    for (const RecordedRequest& request : server_.requests()) {
        if (request.queryValue("cc") != region
            || (pricesOnly && request.queryValue("filters") != std::optional<std::string>("price_overview"))) {
            continue;
        }
        ids.push_back(appIdsOf(request.queryValue("appids").value_or("")));
    }
    return ids;
}

} // namespace testing_support
