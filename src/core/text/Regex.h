#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace core::text {

/// One match of a `Regex`: byte offsets into the searched text and the text of each
/// capture group (group 0 is the whole match; a group that took no part is absent).
/// The views point into the searched text, which must outlive the match.
struct RegexMatch {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::optional<std::string_view>> groups;

    [[nodiscard]] std::string_view text() const { return *groups.front(); }
};

/// Letter case handling of a `Regex`.
enum class CaseSensitivity { Sensitive, Insensitive };

/// A compiled ICU regular expression over UTF-8 text. Compile once and keep it (for
/// example as a function-local static): it is immutable and any thread may use it.
/// ICU syntax applies: \s, \d and \w are Unicode classes, unlike the ASCII classes of
/// some other engines, so patterns that mean ASCII spell the set out.
class Regex {
public:
    /// Compiles `pattern`; an invalid pattern throws InvalidArgument.
    explicit Regex(std::string_view pattern, CaseSensitivity sensitivity = CaseSensitivity::Sensitive);

    /// True when the whole of `text` matches.
    [[nodiscard]] bool matches(std::string_view text) const;

    /// True when some part of `text` matches.
    [[nodiscard]] bool containsMatchIn(std::string_view text) const;

    /// The whole-text match with its groups, or nothing.
    [[nodiscard]] std::optional<RegexMatch> matchEntire(std::string_view text) const;

    /// The first match that starts at byte `from` or later, or nothing.
    [[nodiscard]] std::optional<RegexMatch> find(std::string_view text, std::size_t from = 0) const;

    /// Every match, left to right, not overlapping.
    [[nodiscard]] std::vector<RegexMatch> findAll(std::string_view text) const;

    /// `text` with every match replaced by `replacement`, taken literally ("$" and "\" are
    /// plain characters); the bytes between matches are copied as they are.
    [[nodiscard]] std::string replaceAll(std::string_view text, std::string_view replacement) const;

    /// The pattern as given.
    [[nodiscard]] const std::string& pattern() const { return pattern_; }

private:
    std::string pattern_;
    std::shared_ptr<const icu::RegexPattern> compiled_;
};

} // namespace core::text
