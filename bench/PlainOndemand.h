#pragma once

// The score replies decoded by hand over simdjson's on-demand API, the way its documentation
// teaches: members looked up by name in the order the service writes them, each scalar read with
// simdjson's own getters, nothing checked beyond what simdjson checks. It is the baseline of the
// app's record readers, which also refuse what the app's strict rules refuse (numbers that do not
// fit, malformed unread members, content after the document) and fall back to a tree for the
// failure text. Benchmarks check once that both give the same records.

#include "djmax/domain/Record.h"
#include "djmax/domain/Scores.h"

#include <simdjson.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench_support {

namespace plain_ondemand {

namespace ondemand = simdjson::ondemand;

template <class T> T orAbort(simdjson::simdjson_result<T>&& result)
{
    T value {};
    if (std::move(result).get(value)) {
        std::abort();
    }
    return value;
}

template <class T> T scalar(ondemand::value value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return orAbort(value.get_bool());
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return static_cast<std::int32_t>(orAbort(value.get_int64()));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return orAbort(value.get_int64());
    } else if constexpr (std::is_same_v<T, double>) {
        return orAbort(value.get_double());
    } else {
        return std::string(orAbort(value.get_string()));
    }
}

template <class T> T required(ondemand::object& object, std::string_view key)
{
    return scalar<T>(orAbort(object[key]));
}

template <class T> std::optional<T> nullable(ondemand::object& object, std::string_view key)
{
    ondemand::value value;
    const simdjson::error_code error = object[key].get(value);
    if (error == simdjson::NO_SUCH_FIELD) {
        return std::nullopt;
    }
    if (error) {
        std::abort();
    }
    if (orAbort(value.is_null())) {
        return std::nullopt;
    }
    return scalar<T>(value);
}

inline djmax::Record record(ondemand::object object)
{
    djmax::Record r;
    r.title = required<std::int32_t>(object, "title");
    r.pattern = required<std::string>(object, "pattern");
    r.level = required<std::int32_t>(object, "level");
    r.score = required<double>(object, "score");
    r.maxCombo = required<bool>(object, "maxCombo");
    r.djpower = nullable<double>(object, "djpower");
    r.maxDjpower = nullable<double>(object, "maxDjpower");
    r.newTab = nullable<bool>(object, "newTab");
    r.floor = nullable<std::int32_t>(object, "floor");
    r.floorName = nullable<std::string>(object, "floorName");
    r.rating = nullable<double>(object, "rating");
    r.updatedAt = nullable<std::string>(object, "updatedAt");
    return r;
}

inline std::vector<djmax::Record> records(ondemand::array array)
{
    std::vector<djmax::Record> list;
    for (auto element : array) {
        list.push_back(record(orAbort(orAbort(std::move(element)).get_object())));
    }
    return list;
}

} // namespace plain_ondemand

/// A score reply (padded, as simdjson wants it) decoded by hand; aborts on anything unexpected.
inline djmax::Scores plainOndemandScores(simdjson::ondemand::parser& parser, const simdjson::padded_string& reply)
{
    using namespace plain_ondemand;
    ondemand::document document = orAbort(parser.iterate(reply));
    ondemand::object object = orAbort(document.get_object());
    djmax::Scores scores;
    scores.success = required<bool>(object, "success");
    scores.userNo = required<std::int64_t>(object, "userNo");
    scores.nickname = required<std::string>(object, "nickname");
    scores.button = required<std::int32_t>(object, "button");
    scores.count = required<std::int32_t>(object, "count");
    scores.records = records(orAbort(orAbort(object["records"]).get_array()));
    return scores;
}

/// A list of records (padded), decoded by hand.
inline std::vector<djmax::Record> plainOndemandRecords(
    simdjson::ondemand::parser& parser, const simdjson::padded_string& list)
{
    using namespace plain_ondemand;
    ondemand::document document = orAbort(parser.iterate(list));
    return records(orAbort(document.get_array()));
}

} // namespace bench_support
