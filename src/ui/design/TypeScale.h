#pragma once

namespace design {

/// Font sizes in sp, and the one fixed-pitch face, for texts laid out in columns of characters (the
/// licence texts' tables): Noto Sans Mono CJK SC, of the same CJK family as every other text.
struct TypeScale {
    static constexpr const char* monospaceFamily = "Noto Sans Mono CJK SC";

    static constexpr int display = 40;
    static constexpr int title = 25;
    static constexpr int heading = 18;
    static constexpr int body = 14;
    static constexpr int caption = 12;
    static constexpr int label = 11;
};

} // namespace design
