#pragma once

#include <QRgb>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// One key mode's DJ CLASS line of the player card.
struct DjmaxCardMode {
    std::int32_t mode = 0;
    std::optional<double> power;
    /// The DJ CLASS text; empty without a DJ CLASS record.
    std::string klass;
    bool lord = false;
    /// The class family's colour from "classes.json", opaque.
    std::optional<QRgb> rank;

    [[nodiscard]] bool operator==(const DjmaxCardMode&) const = default;
};

/// The representative chart, with the player's result on it when there is one.
struct DjmaxCardRecord {
    std::int32_t title = 0;
    std::string name;
    std::string pack;
    std::string jacket;
    std::string pattern;
    std::int32_t level = 0;
    std::optional<double> score;
    std::optional<double> djpower;
    bool perfect = false;
    bool maxCombo = false;
    QRgb badge = 0;

    [[nodiscard]] bool operator==(const DjmaxCardRecord&) const = default;
};

/// One axis of the card's pattern radar; `score` is 0 … 150.
struct DjmaxCardAxis {
    std::string label;
    double score = 0;
    QRgb dark = 0;
    QRgb light = 0;

    [[nodiscard]] bool operator==(const DjmaxCardAxis&) const = default;
};

/// Everything the player card shows.
struct DjmaxCardInput {
    std::int64_t user = 0;
    bool demo = false;
    std::string name;
    std::int64_t queriedAt = 0;
    std::int32_t main = 4;
    /// One line per key mode of the same player, in ascending key mode.
    std::vector<DjmaxCardMode> modes;
    std::optional<DjmaxCardRecord> record;
    std::vector<DjmaxCardAxis> radar;

    [[nodiscard]] bool operator==(const DjmaxCardInput&) const = default;
};

/// The builder's result: the input and the jacket address of its representative chart.
struct DjmaxCardData {
    DjmaxCardInput input;
    std::optional<std::string> jacket;

    [[nodiscard]] bool operator==(const DjmaxCardData&) const = default;
};

/// The card's switches.
struct DjmaxCardOptions {
    bool record = false;
    bool radar = false;
    bool art = false;
    bool date = false;

    [[nodiscard]] bool operator==(const DjmaxCardOptions&) const = default;
};

} // namespace djmax::ui
