#pragma once

namespace design {

/// Corner radii in dp.
struct Corner {
    static constexpr int tag = 3;
    static constexpr int small = 4;
    static constexpr int tile = 10;
    static constexpr int card = 12;
    static constexpr int large = 16;
    static constexpr int pill = 30;
};

} // namespace design
