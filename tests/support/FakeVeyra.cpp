#include "support/FakeVeyra.h"

#include "support/FakeJson.h"

#include "core/json/JsonText.h"

#include <charconv>

namespace testing_support {

namespace {

std::string doubleText(double value)
{
    std::string out;
    core::json::appendDouble(out, value);
    return out;
}

std::optional<std::int64_t> queryNumber(const std::optional<std::string>& text)
{
    if (!text) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? std::optional(value) : std::nullopt;
}

/// A form-encoded query value back to its text: "+" is a blank, "%XX" a byte.
std::string formDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Reply success(std::string members)
{
    return jsonReply(200, R"({"status":"success",)" + members + "}");
}

Reply notFound()
{
    return jsonReply(404, R"({"status":"Player not found."})");
}

} // namespace

FakeVeyra::FakeVeyra()
    : owned_(std::make_unique<LoopbackServer>(Transport::Https))
    , server_(*owned_)
{
    serve();
}

FakeVeyra::FakeVeyra(LoopbackServer& server)
    : server_(server)
{
    serve();
}

FakeVeyra::~FakeVeyra()
{
    // The routes call back into this object: no request may be served once it goes.
    server_.stop();
}

void FakeVeyra::serve()
{
    const auto handler = [this](const RecordedRequest& request) { return answer(request); };
    server_.on("GET", "/v1/get_player_info", handler);
    server_.on("GET", "/v1/get_player_scores", handler);
}

void FakeVeyra::addPlayer(Player player)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(players_, [&](const Player& held) { return held.id == player.id; });
    players_.push_back(std::move(player));
}

void FakeVeyra::setScores(std::int64_t uid, std::int32_t mode, bool recent, std::vector<std::string> elements)
{
    const std::lock_guard lock(mutex_);
    scores_[{ uid, mode, recent }] = std::move(elements);
}

void FakeVeyra::setMapData(std::int64_t id, std::string data)
{
    {
        const std::lock_guard lock(mutex_);
        maps_[id] = std::move(data);
    }
    server_.on(
        "GET", "/v2/maps/" + std::to_string(id), [this](const RecordedRequest& request) { return answer(request); });
}

void FakeVeyra::addMap(const FakeVeyraMap& map, std::string_view server)
{
    setMapData(map.id, mapData(map, server));
}

void FakeVeyra::override(std::string prefix, Reply answer, std::optional<int> times)
{
    const std::lock_guard lock(mutex_);
    overrides_.push_back({ std::move(prefix), std::move(answer), times });
}

std::vector<std::string> FakeVeyra::targets() const
{
    const std::lock_guard lock(mutex_);
    return targets_;
}

void FakeVeyra::clearTargets()
{
    const std::lock_guard lock(mutex_);
    targets_.clear();
}

Reply FakeVeyra::answer(const RecordedRequest& request)
{
    {
        const std::lock_guard lock(mutex_);
        targets_.push_back(request.target);
        for (auto it = overrides_.begin(); it != overrides_.end(); ++it) {
            if (request.target.starts_with(it->prefix)) {
                Reply scripted = it->answer;
                if (it->times && --*it->times <= 0) {
                    overrides_.erase(it);
                }
                return scripted;
            }
        }
    }
    if (request.path == "/v1/get_player_info") {
        return playerInfo(request);
    }
    if (request.path == "/v1/get_player_scores") {
        return playerScores(request);
    }
    const std::lock_guard lock(mutex_);
    const std::optional<std::int64_t> id = queryNumber(request.path.substr(request.path.rfind('/') + 1));
    const auto found = id ? maps_.find(*id) : maps_.end();
    if (found == maps_.end()) {
        return jsonReply(404, R"({"status":"Map not found."})");
    }
    return success(R"("data":)" + found->second);
}

Reply FakeVeyra::playerInfo(const RecordedRequest& request) const
{
    const std::optional<std::int64_t> id = queryNumber(request.queryValue("id"));
    const std::optional<std::string> name = request.queryValue("name");
    const std::lock_guard lock(mutex_);
    for (const Player& player : players_) {
        if ((id && player.id == *id) || (!id && name && formDecoded(*name) == player.name)) {
            std::string info = R"({"id":)" + std::to_string(player.id) + R"(,"name":)" + jsonQuoted(player.name);
            if (player.country) {
                info += R"(,"country":)" + jsonQuoted(*player.country);
            }
            info += "}";
            std::string stats = "{";
            for (const auto& [mode, object] : player.stats) {
                if (stats.size() > 1) {
                    stats += ",";
                }
                stats += jsonQuoted(std::to_string(mode)) + ":" + object;
            }
            stats += "}";
            return success(R"("player":{"info":)" + info + R"(,"stats":)" + stats + "}");
        }
    }
    return notFound();
}

Reply FakeVeyra::playerScores(const RecordedRequest& request) const
{
    const std::optional<std::int64_t> id = queryNumber(request.queryValue("id"));
    const std::optional<std::int64_t> mode = queryNumber(request.queryValue("mode"));
    const bool recent = request.queryValue("scope") == "recent";
    const std::lock_guard lock(mutex_);
    const auto player
        = std::find_if(players_.begin(), players_.end(), [&](const Player& held) { return id && held.id == *id; });
    if (player == players_.end() || !mode) {
        return notFound();
    }
    std::string list = "[";
    if (const auto found = scores_.find({ *id, static_cast<std::int32_t>(*mode), recent }); found != scores_.end()) {
        for (const std::string& element : found->second) {
            if (list.size() > 1) {
                list += ",";
            }
            list += element;
        }
    }
    list += "]";
    return success(R"("player":{"id":)" + std::to_string(player->id) + R"(,"name":)" + jsonQuoted(player->name)
        + R"(},"scores":)" + list);
}

std::string FakeVeyra::scoreElement(std::int64_t id, const FakeVeyraMap& map, double pp, double accuracy,
    std::int64_t mods, std::string_view grade, std::int64_t total, std::string_view playTime)
{
    return R"({"id":)" + std::to_string(id) + R"(,"score":)" + std::to_string(total) + R"(,"pp":)" + doubleText(pp)
        + R"(,"acc":)" + doubleText(accuracy) + R"(,"max_combo":)" + std::to_string(map.length * 4) + R"(,"mods":)"
        + std::to_string(mods) + R"(,"n300":)" + std::to_string(map.length * 3) + R"(,"n100":12,"n50":3,"nmiss":1,)"
        + R"("ngeki":)" + std::to_string(map.length * 2) + R"(,"nkatu":20,"grade":)" + jsonQuoted(grade)
        + R"(,"status":2,"mode":)" + std::to_string(map.mode) + R"(,"play_time":)" + jsonQuoted(playTime)
        + R"(,"beatmap":{"md5":)" + jsonQuoted(map.md5) + R"(,"id":)" + std::to_string(map.id) + R"(,"set_id":)"
        + std::to_string(map.setId) + R"(,"artist":)" + jsonQuoted(map.artist) + R"(,"title":)" + jsonQuoted(map.title)
        + R"(,"version":)" + jsonQuoted(map.version) + R"(,"creator":)" + jsonQuoted(map.creator)
        + R"(,"total_length":)" + std::to_string(map.length) + R"(,"status":)" + std::to_string(map.status)
        + R"(,"mode":)" + std::to_string(map.mode) + R"(,"bpm":)" + doubleText(map.bpm) + R"(,"diff":)"
        + doubleText(map.stars) + "}}";
}

std::string FakeVeyra::mapData(const FakeVeyraMap& map, std::string_view server)
{
    return R"({"id":)" + std::to_string(map.id) + R"(,"set_id":)" + std::to_string(map.setId) + R"(,"md5":)"
        + jsonQuoted(map.md5) + R"(,"server":)" + jsonQuoted(server) + R"(,"title":)" + jsonQuoted(map.title) + "}";
}

std::vector<FakeVeyraMap> FakeVeyra::demoMaps()
{
    const auto md5 = [](int seed) {
        static constexpr std::string_view kHex = "0123456789abcdef";
        std::string text;
        for (int i = 0; i < 32; ++i) {
            text += kHex[static_cast<std::size_t>((seed * 7 + i * 11) % 16)];
        }
        return text;
    };
    return {
        { 91001, 900, md5(1), "Aurora Lines", "Demo Artist", "mapper", "4K Hyper", 3, 4.21, 174.0, 142, 2 },
        { 91002, 901, md5(2), "Paper Orbit", "Demo Artist", "mapper", "7K Another", 3, 5.02, 190.0, 131, 2 },
        { 91003, 902, md5(3), "Lantern Rain", "Second Artist", "charter", "4K Insane", 3, 3.76, 160.0, 118, 5 },
        { 91004, 903, md5(4), "Quiet Engine", "Second Artist", "charter", "7K Normal", 3, 2.88, 145.0, 154, 2 },
        { 91005, 904, md5(5), "Glass Tide", "Third Artist", "charter", "4K Lunatic", 3, 5.64, 200.0, 109, 2 },
        { 91006, 900, md5(6), "Aurora Lines", "Demo Artist", "mapper", "Extra", 0, 5.31, 174.0, 142, 2 },
        { 91007, 901, md5(7), "Paper Orbit", "Demo Artist", "mapper", "Insane", 0, 4.47, 190.0, 131, 2 },
        { 91008, 905, md5(8), "Unlisted Signal", "Private Artist", "local", "4K Custom", 3, 3.1, 170.0, 100, 0 },
    };
}

void FakeVeyra::fillDemo()
{
    addPlayer({ 1000, "VeyraDemo", "cn",
        { { 0, R"({"pp":3120.5,"acc":96.42,"rank":8123,"country_rank":412,"plays":2210})" },
            { 3, R"({"pp":6420.25,"acc":97.85,"rank":1532,"country_rank":87,"plays":5120})" } } });
    addPlayer({ 1001, "veyra two", std::nullopt, {} });
    const std::vector<FakeVeyraMap> maps = demoMaps();
    std::vector<std::string> maniaBest;
    std::vector<std::string> maniaRecent;
    std::vector<std::string> osuBest;
    std::int64_t id = 500'001;
    for (int round = 0; round < 3; ++round) {
        for (const FakeVeyraMap& map : maps) {
            const double pp = 420.0 - static_cast<double>(id - 500'001) * 7.5;
            const std::string element
                = scoreElement(id, map, pp, 98.7 - round * 0.4, round == 1 ? 24 : 0, round == 0 ? "SS" : "S",
                    980'000 - round * 9'000, "2024-05-0" + std::to_string(round + 1) + "T12:00:00");
            (map.mode == 3 ? maniaBest : osuBest).push_back(element);
            if (round == 0 && map.mode == 3) {
                maniaRecent.push_back(element);
            }
            ++id;
        }
    }
    setScores(1000, 3, false, maniaBest);
    setScores(1000, 3, true, maniaRecent);
    setScores(1000, 0, false, osuBest);
    for (const FakeVeyraMap& map : maps) {
        addMap(map, map.setId == 905 ? "veyra" : "osu!");
    }
}

} // namespace testing_support
