/*
 * Answers osu! API paths from data that tests register beforehand, and serves the token and
 * authorize routes over HTTP. Reads come in either through serveDirect() with a bearer token or
 * straight through answer(), which records the path, tries the overrides and then leaves the rest
 * to route(). The tables and settings are shared with the server's threads and guarded by mutex_.
 * The fill methods go through the public setters, each of which locks for itself, so they must be
 * called without that lock.
 */
#include "support/FakeOsuApi.h"

#include "support/FakeJson.h"

#include <algorithm>
#include <charconv>

namespace testing_support {

namespace {

// Finds the first pair with exactly this name and returns its value undecoded. The check for '='
// right after the name keeps "m" from matching "mode=osu". A name without '=' counts as absent.
std::optional<std::string> queryValue(const std::string& query, std::string_view name)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        // When no '&' follows, the end is clamped to the query's size; start then becomes size +
        // 1, which ends the loop.
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair(query.data() + start, end - start);
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=') {
            return std::string(pair.substr(name.size() + 1));
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The whole text has to be a number in range: "12x", an empty text and an overflowing value all
// give nullopt.
std::optional<std::int64_t> number(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "%20" and friends back to bytes; enough for the names of the tests.
std::string percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "%20", std::stoi reads "20" in base 16 as 32, a space, and i moves past both digits.
        // A '%' with fewer than two characters after it is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

const FakeOsuApi::Answer kNotFound { 404, R"({"error":null})" };

} // namespace

// server_ refers to the server that owned_ holds, so owned_ must be initialised before it.
FakeOsuApi::FakeOsuApi()
    : owned_(std::make_unique<LoopbackServer>(Transport::Https))
    , server_(*owned_)
{
    serveSignIn();
}

// Adds the routes to a server the caller owns. owned_ stays null, so the destructor does not stop
// that server; the caller has to make sure no request reaches the routes once this object is gone,
// since they capture it.
FakeOsuApi::FakeOsuApi(LoopbackServer& server)
    : server_(server)
{
    serveSignIn();
}

FakeOsuApi::~FakeOsuApi()
{
    // The routes reach this object from the server's threads.
    if (owned_) {
        owned_->stop();
    }
}

void FakeOsuApi::serveSignIn()
{
    server_.on("POST", "/oauth/token", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const auto field = [&](std::string_view name) { return queryValue(request.body, name).value_or(""); };
        // Until setClient() has given a non-empty id, every token request is refused, even one
        // with empty credentials. The form values are compared undecoded, so ids and secrets must
        // not need percent-encoding.
        if (clientId_.empty() || field("client_id") != clientId_ || field("client_secret") != clientSecret_
            || field("grant_type") != "client_credentials" || field("scope") != "public") {
            return jsonReply(401, R"({"error":"invalid_client"})");
        }
        // Numbering by the map's size gives unique names because tokens are never erased; expiring
        // them only clears their flag.
        const std::string token = "site-token-" + std::to_string(tokens_.size() + 1);
        tokens_[token] = true;
        std::string body = R"({"token_type":"Bearer","access_token":")" + token + "\"";
        // Without a lifetime the reply leaves "expires_in" out altogether instead of sending null.
        if (expiresIn_) {
            body += R"(,"expires_in":)" + std::to_string(*expiresIn_);
        }
        return jsonReply(200, body + "}");
    });
    server_.on("GET", "/oauth/authorize", [this](const RecordedRequest& request) {
        std::function<Reply(const RecordedRequest&)> handler;
        {
            // The handler is copied and then called with the lock released. The account service's
            // handler takes its own lock, and its status code calls answer() with that lock held;
            // calling the handler under this lock would take the two in opposite order and could
            // deadlock.
            std::lock_guard hold(mutex_);
            handler = authorize_;
        }
        return handler ? handler(request) : reply(404);
    });
}

void FakeOsuApi::addUser(std::string userJson)
{
    std::lock_guard hold(mutex_);
    users_.push_back(std::move(userJson));
}

void FakeOsuApi::setScores(std::int64_t userId, std::string mode, bool recent, std::vector<std::string> elements)
{
    std::lock_guard hold(mutex_);
    // The key mirrors the request path, such as "7/best/mania", and route() rebuilds it from the
    // path's parts and the "mode" parameter. Setting a list again replaces the old one.
    scores_[std::to_string(userId) + "/" + (recent ? "recent/" : "best/") + mode] = std::move(elements);
}

void FakeOsuApi::addBeatmap(std::int64_t id, std::string json)
{
    std::lock_guard hold(mutex_);
    beatmaps_[id] = std::move(json);
}

void FakeOsuApi::addBeatmapset(std::int64_t id, std::string json)
{
    std::lock_guard hold(mutex_);
    beatmapsets_[id] = std::move(json);
}

void FakeOsuApi::setSearch(std::function<Answer(const std::string& query)> search)
{
    std::lock_guard hold(mutex_);
    search_ = std::move(search);
}

// Overrides are tried in the order they were added and the first matching prefix wins, so a
// specific prefix has to be added before a broader one. Without a count the override stays for
// good.
void FakeOsuApi::override(std::string prefix, Answer answer, std::optional<int> times)
{
    std::lock_guard hold(mutex_);
    overrides_.push_back({ std::move(prefix), std::move(answer), times });
}

void FakeOsuApi::setClient(std::string id, std::string secret, std::optional<std::int64_t> expiresIn)
{
    std::lock_guard hold(mutex_);
    clientId_ = std::move(id);
    clientSecret_ = std::move(secret);
    expiresIn_ = expiresIn;
}

// Entries stay in the map with a false flag, so old tokens are refused while tokensIssued() still
// counts them.
void FakeOsuApi::expireTokens()
{
    std::lock_guard hold(mutex_);
    for (auto& [token, valid] : tokens_) {
        valid = false;
    }
}

int FakeOsuApi::tokensIssued() const
{
    std::lock_guard hold(mutex_);
    return static_cast<int>(tokens_.size());
}

void FakeOsuApi::onAuthorize(std::function<Reply(const RecordedRequest&)> handler)
{
    std::lock_guard hold(mutex_);
    authorize_ = std::move(handler);
}

// Makes one exact API path reachable over HTTP. The lock covers just the token check, because
// answer() takes it again.
void FakeOsuApi::serveDirect(const std::string& path)
{
    server_.on("GET", "/api/v2" + path, [this](const RecordedRequest& request) {
        {
            std::lock_guard hold(mutex_);
            const std::optional<std::string> authorization = request.header("Authorization");
            // "Bearer " has 7 characters, so the rest of the header is the token.
            const auto token = authorization && authorization->starts_with("Bearer ")
                ? tokens_.find(authorization->substr(7))
                : tokens_.end();
            if (token == tokens_.end() || !token->second) {
                return jsonReply(401, R"({"authentication":"basic"})");
            }
        }
        // Cuts the 7 characters of "/api/v2" and keeps the query, so a direct read is recorded and
        // routed just like a relayed one.
        const Answer answered = answer(request.target.substr(7));
        return jsonReply(answered.status, answered.body).afterDelay(answered.delay);
    });
}

std::vector<std::string> FakeOsuApi::apiPaths() const
{
    std::lock_guard hold(mutex_);
    return apiPaths_;
}

FakeOsuApi::Answer FakeOsuApi::answer(std::string_view target)
{
    std::lock_guard hold(mutex_);
    // Recorded before the overrides are tried, so apiPaths() also lists requests that an override
    // answers.
    apiPaths_.emplace_back(target);
    for (auto it = overrides_.begin(); it != overrides_.end(); ++it) {
        if (target.starts_with(it->prefix)) {
            // Copied first, because the erase below destroys the entry that "it" points to. With a
            // count of 2, the first match lowers it to 1 and the second to 0, which removes the
            // override; the third request reaches the normal route.
            Answer chosen = it->answer;
            if (it->times && --*it->times <= 0) {
                overrides_.erase(it);
            }
            return chosen;
        }
    }
    const std::size_t mark = target.find('?');
    const std::string path(target.substr(0, mark));
    const std::string query = mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
    return route(path, query);
}

// Reads the tables without locking, so the caller must hold mutex_. Paths are told apart by their
// number of parts; anything unmatched is a 404.
FakeOsuApi::Answer FakeOsuApi::route(const std::string& path, const std::string& query) const
{
    std::vector<std::string> parts;
    // Starting at 1 skips the leading slash: "/users/7/osu" becomes "users", "7" and "osu".
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() == 3 && parts[0] == "users") {
        const std::string user = percentDecoded(parts[1]);
        // With key=id the part is compared with the user's id, otherwise with the username,
        // case-sensitively. The third part, the mode, has no influence on the result.
        const bool byId = queryValue(query, "key") == "id";
        for (const std::string& json : users_) {
            if ((byId && jsonMemberText(json, "id") == user) || (!byId && jsonMemberText(json, "username") == user)) {
                return { 200, json };
            }
        }
        return kNotFound;
    }
    if (parts.size() == 4 && parts[0] == "users" && parts[2] == "scores") {
        const auto list = scores_.find(parts[1] + "/" + parts[3] + "/" + queryValue(query, "mode").value_or(""));
        // A missing or unreadable number falls back to offset 0 and limit 20. With 45 scores,
        // offset 40 and limit 20, the loop stops at the list's end and returns five elements. A
        // user or mode without a list gets an empty array, not a 404.
        const std::int64_t offset = number(queryValue(query, "offset").value_or("0")).value_or(0);
        const std::int64_t limit = number(queryValue(query, "limit").value_or("20")).value_or(20);
        std::string body = "[";
        if (list != scores_.end()) {
            for (std::int64_t i = offset; i < offset + limit && i < static_cast<std::int64_t>(list->second.size());
                 ++i) {
                body += (body.size() > 1 ? "," : "") + list->second[static_cast<std::size_t>(i)];
            }
        }
        return { 200, body + "]" };
    }
    if (parts.size() == 2 && parts[0] == "beatmaps") {
        const std::optional<std::int64_t> id = number(parts[1]);
        const auto found = id ? beatmaps_.find(*id) : beatmaps_.end();
        return found == beatmaps_.end() ? kNotFound : Answer { 200, found->second };
    }
    // Has to come before the lookup by id, where "search" would fail to parse as a number and end
    // as a 404. The search function runs under mutex_, so it must not call the locking methods.
    if (parts.size() == 2 && parts[0] == "beatmapsets" && parts[1] == "search") {
        return search_ ? search_(query) : Answer { 200, R"({"beatmapsets":[],"total":0})" };
    }
    if (parts.size() == 2 && parts[0] == "beatmapsets") {
        const std::optional<std::int64_t> id = number(parts[1]);
        const auto found = id ? beatmapsets_.find(*id) : beatmapsets_.end();
        return found == beatmapsets_.end() ? kNotFound : Answer { 200, found->second };
    }
    return kNotFound;
}

namespace {

// Numbers its map setId * 10 + index, so set 900 has 9000 to 9002. demoSet() uses the same rule,
// which lets a map found by its own id lead back to its set. Titles go into the JSON unescaped.
std::string demoBeatmap(const std::string& assets, std::int64_t setId, int index, const std::string& title)
{
    const std::string set = std::to_string(setId);
    return R"({"id":)" + std::to_string(setId * 10 + index) + R"(,"beatmapset_id":)" + set + R"(,"version":"Map )"
        + std::to_string(index + 1) + R"(","mode_int":3,"difficulty_rating":)" + std::to_string(3.5 + index)
        + R"(,"beatmapset":{"id":)" + set + R"(,"title":")" + title + R"(","artist":"Demo Artist","creator":"tarn",)"
        + R"("covers":{"cover@2x":")" + assets + "/beatmaps/" + set + R"(/covers/cover@2x.jpg"}}})";
}

std::string demoSet(const std::string& assets, std::int64_t id, const std::string& title, const std::string& artist,
    std::int32_t mode, double stars)
{
    const std::string set = std::to_string(id);
    const std::string cover = R"("covers":{"cover@2x":")" + assets + "/beatmaps/" + set + R"(/covers/cover@2x.jpg"})";
    std::string maps = "[";
    for (int i = 0; i < 3; ++i) {
        const std::string map = std::to_string(id * 10 + i);
        maps += std::string(i == 0 ? "" : ",") + R"({"id":)" + map + R"(,"beatmapset_id":)" + set + R"(,"version":")"
            + std::string(i == 0 ? "Easy"
                    : i == 1     ? "Normal"
                                 : "Insane")
            + R"(","mode_int":)" + std::to_string(mode) + R"(,"difficulty_rating":)" + std::to_string(stars + i)
            + R"(,"bpm":180,)" + R"("total_length":)" + std::to_string(90 + i * 30) + R"(,"status":"ranked"})";
    }
    return R"({"id":)" + set + R"(,"title":")" + title + R"(","title_unicode":")" + title + R"(","artist":")" + artist
        + R"(","creator":"tarn","status":"ranked",)" + cover + R"(,"beatmaps":)" + maps + "]}";
}

// Derives varied but repeatable values from the id: 5000 gives a combo of 800 + 200 = 1000 and a
// total score of 905000. The remainder by 9 keeps the day between 1 and 9, as the text before it
// already holds the leading zero. The beatmap id ends in 1, the "Normal" map of demoSet().
std::string demoScore(const std::string& assets, std::int64_t id, std::int64_t setId, const std::string& title,
    const std::string& mode, std::int32_t ruleset, double pp, double accuracy)
{
    const std::string set = std::to_string(setId);
    return R"({"id":)" + std::to_string(id) + R"(,"ruleset_id":)" + std::to_string(ruleset) + R"(,"rank":"S","pp":)"
        + std::to_string(pp) + R"(,"accuracy":)" + std::to_string(accuracy) + R"(,"max_combo":)"
        + std::to_string(800 + id % 400) + R"(,"total_score":)" + std::to_string(900000 + id % 99999)
        + R"(,"mods":[{"acronym":"HD"}],"ended_at":"2026-12-0)" + std::to_string(1 + id % 9) + R"(T12:00:00Z",)"
        + R"("is_lazer":true,"statistics":{"great":1200,"ok":34,"meh":2,"miss":1},"mode":")" + mode + R"(",)"
        + R"("beatmap":{"id":)" + std::to_string(setId * 10 + 1) + R"(,"version":"Normal","mode_int":)"
        + std::to_string(ruleset) + R"(,"difficulty_rating":5.25,"bpm":180,"total_length":120,"status":"ranked"},)"
        + R"("beatmapset":{"id":)" + set + R"(,"title":")" + title + R"(","artist":"Demo Artist","creator":"tarn",)"
        + R"("covers":{"cover@2x":")" + assets + "/beatmaps/" + set + R"(/covers/cover@2x.jpg"}}})";
}

} // namespace

void FakeOsuApi::fillDemo(const std::string& assetsOrigin, const std::string& avatarOrigin)
{
    addUser(R"({"id":7,"username":"Demo Player","avatar_url":")" + avatarOrigin
        + R"(/7","country_code":"CN",)"
          R"("playmode":"mania","statistics":{"pp":8123.45,"hit_accuracy":97.61,"global_rank":1234,)"
          R"("country_rank":56,"play_count":4321,"global_rank_percent":0.0012}})");
    addUser(R"({"id":8,"username":"Second Player","playmode":"osu","statistics":{"pp":1500}})");
    const std::vector<std::string> titles { "Sky Chart", "Night Drive", "Blue Zenith", "Freedom Dive", "Galaxy" };
    std::vector<std::string> best;
    // 45 scores fill two pages of the default 20 and leave a third with five. They come sorted
    // from best to worst: pp falls from 600 to 380 and accuracy from 0.99 to 0.946, while the set
    // cycles through 900 to 904.
    for (int i = 0; i < 45; ++i) {
        const std::int64_t set = 900 + i % 5;
        best.push_back(demoScore(assetsOrigin, 5000 + i, set, titles[static_cast<std::size_t>(i % 5)], "mania", 3,
            600.0 - i * 5, 0.99 - i * 0.001));
    }
    setScores(7, "mania", false, best);
    setScores(7, "mania", true, std::vector<std::string>(best.begin(), best.begin() + 5));
    setScores(7, "osu", false, { demoScore(assetsOrigin, 6001, 901, "Night Drive", "osu", 0, 210.5, 0.9712) });
    for (int i = 0; i < 5; ++i) {
        const std::int64_t id = 900 + i;
        addBeatmapset(id, demoSet(assetsOrigin, id, titles[static_cast<std::size_t>(i)], "Demo Artist", 3, 2.5 + i));
        // Each difficulty on its own path too, with its set, as a beatmap id (a bid) finds it.
        for (int map = 0; map < 3; ++map) {
            addBeatmap(id * 10 + map, demoBeatmap(assetsOrigin, id, map, titles[static_cast<std::size_t>(i)]));
        }
    }
    // Ignores the query and lists whatever sets are stored at the time of the search, including
    // ones added after this call.
    setSearch([this](const std::string& query) {
        // Called under the site's lock, by answer().
        std::string body = R"({"beatmapsets":[)";
        bool first = true;
        for (const auto& [id, json] : beatmapsets_) {
            body += (first ? "" : ",") + json;
            first = false;
        }
        (void)query;
        return Answer { 200, body + R"(],"total":)" + std::to_string(beatmapsets_.size()) + "}" };
    });
}

} // namespace testing_support

namespace testing_support {

namespace {

/// One difficulty of the paged search's sets: its id, ruleset, stars (none below 0) and name.
struct PageMap {
    std::int64_t id;
    std::int32_t mode;
    double stars;
    std::string version;
};

// A null status leaves the member out, and withMaps set to false writes an empty "beatmaps" array.
// Map 1002 shows the derived values: 1002 % 7 = 1 gives 130 bpm, and 1002 % 5 = 2 gives 59 + 120 =
// 179 seconds.
std::string pageSet(const std::string& assets, std::int64_t id, const std::string& title, const char* status,
    const std::vector<PageMap>& maps, bool withMaps = true)
{
    const std::string set = std::to_string(id);
    std::string json = R"({"id":)" + set + R"(,"title":")" + title + R"(","artist":"Demo Artist","creator":"tarn",)";
    if (status != nullptr) {
        json += R"("status":")" + std::string(status) + R"(",)";
    }
    json += R"("covers":{"cover@2x":")" + assets + "/beatmaps/" + set + R"(/covers/cover@2x.jpg"},"beatmaps":[)";
    for (std::size_t i = 0; withMaps && i < maps.size(); ++i) {
        const PageMap& map = maps[i];
        json += std::string(i == 0 ? "" : ",") + R"({"id":)" + std::to_string(map.id) + R"(,"beatmapset_id":)" + set
            + R"(,"version":")" + map.version + R"(","mode_int":)" + std::to_string(map.mode)
            + (map.stars >= 0 ? R"(,"difficulty_rating":)" + std::to_string(map.stars) : std::string()) + R"(,"bpm":)"
            + std::to_string(120 + (map.id % 7) * 10) + R"(,"total_length":)" + std::to_string(59 + (map.id % 5) * 60)
            + "}";
    }
    return json + "]}";
}

// Searches the text instead of parsing it, so it relies on the builders writing no spaces and
// putting another member after "mode_int"; the comma keeps 1 from matching 10. A set with an empty
// map list passes for every mode.
bool hasMode(const std::string& json, const std::string& mode)
{
    return json.find(R"("mode_int":)" + mode + ",") != std::string::npos
        || json.find(R"("beatmaps":[])") != std::string::npos;
}

} // namespace

// The ids that fillSearchPages() adds; the two lists have to be kept in step.
std::vector<std::int64_t> FakeOsuApi::searchPageSets()
{
    return { 920, 921, 922, 923, 924, 925, 926 };
}

// Replaces the search function, so it has to run after fillDemo() for the paged search to stay in
// place. The pages also name the demo sets 900 to 904, which are skipped when they are not stored.
void FakeOsuApi::fillSearchPages(const std::string& assetsOrigin, std::chrono::milliseconds slowDelay)
{
    // Difficulties 1001 to 1003 are the demo site's 4K, 6K and 7K charts, so the analysis of a found
    // difficulty downloads a real one.
    std::vector<PageMap> fifty;
    // Ids run from 925000 to 925049 and stars from 1.5 to 6.4.
    for (int i = 0; i < 50; ++i) {
        fifty.push_back({ 925000 + i, 3, 1.5 + i * 0.1, "Level " + std::to_string(i + 1) });
    }
    const std::vector<PageMap> emptySetMaps { { 1002, 3, 2.25, "6K Light" }, { 1003, 3, 3.5, "7K Heavy" } };
    std::map<std::int64_t, std::string> sets {
        { 920,
            pageSet(assetsOrigin, 920, "Sky Fragments", "ranked",
                { { 4094064, 3, 3.2, "4K Normal" }, { 9202, 0, 2.1, "Easy" }, { 1001, 3, 4.756, "4K Hyper" },
                    { 9204, 1, 1.8, "Muzukashii" } }) },
        { 921, pageSet(assetsOrigin, 921, "Skyline Rush", "loved", { { 9211, 0, 5.0, "Insane" } }) },
        { 922,
            pageSet(assetsOrigin, 922, "Sky Garden", "qualified",
                { { 9221, 2, 2.4, "Salad" }, { 9222, 2, 3.9, "Rain" } }) },
        { 923, pageSet(assetsOrigin, 923, "Skyward Empty", "pending", emptySetMaps) },
        { 924, pageSet(assetsOrigin, 924, "Sky Without Stars", nullptr, { { 9241, 3, -1, "Unrated" } }) },
        { 925, pageSet(assetsOrigin, 925, "Sky of Fifty", "graveyard", fifty) },
        { 926, pageSet(assetsOrigin, 926, "Sky Unknown", "wip", { { 9261, 7, 4.0, "Odd" } }) },
    };
    for (const auto& [id, json] : sets) {
        addBeatmapset(id, json);
    }
    // The one map of these sets that this method also stores under its own id, so
    // /beatmaps/4094064 finds it.
    addBeatmap(4094064, R"({"id":4094064,"beatmapset_id":920,"version":"4K Normal","mode_int":3})");
    // The second page's copy of set 923 carries no difficulties, as some of the site's answers do.
    const std::string bare = pageSet(assetsOrigin, 923, "Skyward Empty", "pending", emptySetMaps, false);
    setSearch([this, bare, slowDelay](const std::string& query) {
        // Called under the site's lock, by answer().
        const std::string cursor = queryValue(query, "cursor_string").value_or("");
        const std::string mode = queryValue(query, "m").value_or("");
        const std::string status = queryValue(query, "s").value_or("any");
        std::vector<std::int64_t> ids;
        std::string next;
        // The cursor picks one of three fixed pages; an empty or unknown one gives the first. Set
        // 902 stands on both the first and the second page, so a client that joins pages meets a
        // duplicate. The last page returns an empty cursor_string.
        if (cursor == "p2") {
            ids = { 902, 922, 923, 924 };
            next = "p3";
        } else if (cursor == "p3") {
            ids = { 925, 926 };
        } else {
            ids = { 900, 901, 902, 903, 904, 920, 921 };
            next = "p2";
        }
        std::string body = R"({"beatmapsets":[)";
        bool first = true;
        for (const std::int64_t id : ids) {
            const auto found = beatmapsets_.find(id);
            if (found == beatmapsets_.end()) {
                continue;
            }
            const std::string& json = id == 923 ? bare : found->second;
            // Filters apply after the page is chosen, so a page may come back short or empty and
            // still carry a next cursor. With m=3, set 921 (mode 0) drops out while the bare 923
            // stays. "any" and "leaderboard" let every status through; a specific one drops set
            // 924, which has none.
            if ((!mode.empty() && !hasMode(json, mode))
                || (status != "any" && status != "leaderboard"
                    && json.find(R"("status":")" + status + "\"") == std::string::npos)) {
                continue;
            }
            body += (first ? "" : ",") + json;
            first = false;
        }
        Answer answer { 200, body + R"(],"cursor_string":")" + next + R"(","total":14})" };
        // The delay is only noted in the answer and applied to the reply later, so the site's lock
        // is not held while the client waits.
        if (queryValue(query, "q").value_or("").find("slow") != std::string::npos) {
            answer.delay = slowDelay;
        }
        return answer;
    });
}

} // namespace testing_support
