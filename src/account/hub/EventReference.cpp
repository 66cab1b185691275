#include "account/hub/EventReference.h"

#include "djmax/data/Shared.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/Snapshot.h"

#include <charconv>

namespace account::hub {

namespace {

std::string decimal(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::string(digits, end);
}

} // namespace

std::map<std::int32_t, EventReference> eventReferences(
    const std::map<std::int32_t, djmax::Shared<djmax::Snapshot>>& snapshots, bool demo)
{
    std::map<std::int32_t, EventReference> references;
    for (const auto& [button, shared] : snapshots) {
        const djmax::Snapshot& snapshot = *shared;
        const djmax::Board board = djmax::board(snapshot.scores.records);
        EventReference reference;
        reference.button = button;
        reference.player = decimal(snapshot.scores.userNo);
        reference.nickname = snapshot.scores.nickname;
        if (snapshot.djClass) {
            reference.total = snapshot.djClass->djPowerConversion;
            reference.rank = snapshot.djClass->djClass;
        }
        if (!board.basic.empty()) {
            reference.basic = board.basic.front().djpower;
        }
        if (!board.new_.empty()) {
            reference.new_ = board.new_.front().djpower;
        }
        reference.queriedAt = snapshot.queriedAt;
        reference.demo = demo;
        references.emplace(button, std::move(reference));
    }
    return references;
}

} // namespace account::hub
