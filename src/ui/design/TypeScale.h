#pragma once

namespace design {

/// Font sizes in sp.
struct TypeScale {
    static constexpr int display = 40;
    static constexpr int title = 25;
    static constexpr int heading = 18;
    static constexpr int body = 14;
    static constexpr int caption = 12;
    static constexpr int label = 11;
};

} // namespace design
