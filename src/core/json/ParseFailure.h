#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::json {

/// Why the parser refused a document and where, told as JsonError texts tell it:
/// "Malformed JSON: parse error at line 2, column 7: <problem>", or without the place when the
/// problem has no one place (ill-formed UTF-8, say).
class ParseFailure {
public:
    static constexpr std::size_t kNowhere = std::string_view::npos;

    /// Records `problem`, found at byte `at` of `document` (kNowhere when it has no one place).
    /// Nesting deeper than kMaxDepth before that point is recorded instead: a reader going from
    /// the start meets it first, and hostile input is refused for it however it ends.
    void record(std::string_view document, std::string problem, std::size_t at);
    /// Records a container opened at byte `at` beyond the nesting limit.
    void recordTooDeep(std::size_t at);
    void clear();

    [[nodiscard]] bool happened() const { return happened_; }
    /// The failure's text; `document` is the one the failure was recorded for.
    [[nodiscard]] std::string text(std::string_view document) const;

private:
    bool happened_ = false;
    std::string problem_;
    std::size_t at_ = kNowhere;
};

} // namespace core::json
