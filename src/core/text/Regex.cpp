#include "core/text/Regex.h"

#include "core/Failure.h"
#include "core/text/IcuStatus.h"
#include "core/text/Utf8.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

namespace core::text {
namespace {

// A matcher over the caller's UTF-8 bytes: native indexes are byte offsets, and ICU
// reads ill-formed bytes as U+FFFD, so nothing is copied or converted.
class Utf8Matcher {
public:
    Utf8Matcher(const icu::RegexPattern& pattern, std::string_view text)
    {
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&input_, text.data(), static_cast<int64_t>(text.size()), &status);
        detail::throwIfFailed(status, "Regex input");
        matcher_.reset(pattern.matcher(status));
        detail::throwIfFailed(status, "Regex matcher");
        matcher_->reset(&input_);
        text_ = text;
    }
    ~Utf8Matcher()
    {
        matcher_.reset();
        utext_close(&input_);
    }
    Utf8Matcher(const Utf8Matcher&) = delete;
    Utf8Matcher& operator=(const Utf8Matcher&) = delete;

    icu::RegexMatcher& operator*() { return *matcher_; }
    icu::RegexMatcher* operator->() { return matcher_.get(); }

    RegexMatch current()
    {
        UErrorCode status = U_ZERO_ERROR;
        RegexMatch match;
        match.begin = static_cast<std::size_t>(matcher_->start64(status));
        match.end = static_cast<std::size_t>(matcher_->end64(status));
        const int32_t count = matcher_->groupCount();
        match.groups.reserve(static_cast<std::size_t>(count) + 1);
        for (int32_t group = 0; group <= count; ++group) {
            const int64_t start = matcher_->start64(group, status);
            const int64_t end = matcher_->end64(group, status);
            if (start < 0) {
                match.groups.emplace_back();
            } else {
                match.groups.emplace_back(
                    text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
            }
        }
        detail::throwIfFailed(status, "Regex groups");
        return match;
    }

private:
    UText input_ = UTEXT_INITIALIZER;
    std::unique_ptr<icu::RegexMatcher> matcher_;
    std::string_view text_;
};

} // namespace

Regex::Regex(std::string_view pattern, CaseSensitivity sensitivity)
    : pattern_(pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError {};
    const uint32_t flags = sensitivity == CaseSensitivity::Insensitive ? UREGEX_CASE_INSENSITIVE : 0;
    const auto source
        = icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, flags, parseError, status));
    if (status == U_MEMORY_ALLOCATION_ERROR) {
        throw std::bad_alloc();
    }
    if (U_FAILURE(status)) {
        throw InvalidArgument("Invalid regular expression: " + toValidUtf8(pattern));
    }
    compiled_ = std::move(compiled);
}

bool Regex::matches(std::string_view text) const
{
    Utf8Matcher matcher(*compiled_, text);
    UErrorCode status = U_ZERO_ERROR;
    const bool result = matcher->matches(status) != 0;
    detail::throwIfFailed(status, "Regex match");
    return result;
}

bool Regex::containsMatchIn(std::string_view text) const
{
    Utf8Matcher matcher(*compiled_, text);
    UErrorCode status = U_ZERO_ERROR;
    const bool result = matcher->find(status) != 0;
    detail::throwIfFailed(status, "Regex search");
    return result;
}

std::optional<RegexMatch> Regex::matchEntire(std::string_view text) const
{
    Utf8Matcher matcher(*compiled_, text);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->matches(status) != 0;
    detail::throwIfFailed(status, "Regex match");
    if (!found) {
        return std::nullopt;
    }
    return matcher.current();
}

std::optional<RegexMatch> Regex::find(std::string_view text, std::size_t from) const
{
    if (from > text.size()) {
        return std::nullopt;
    }
    Utf8Matcher matcher(*compiled_, text);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->find(static_cast<int64_t>(from), status) != 0;
    detail::throwIfFailed(status, "Regex search");
    if (!found) {
        return std::nullopt;
    }
    return matcher.current();
}

std::vector<RegexMatch> Regex::findAll(std::string_view text) const
{
    Utf8Matcher matcher(*compiled_, text);
    std::vector<RegexMatch> matches;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) != 0) {
        matches.push_back(matcher.current());
    }
    detail::throwIfFailed(status, "Regex search");
    return matches;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const
{
    Utf8Matcher matcher(*compiled_, text);
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) != 0) {
        const auto begin = static_cast<std::size_t>(matcher->start64(status));
        const auto end = static_cast<std::size_t>(matcher->end64(status));
        out.append(text.substr(copied, begin - copied));
        out.append(replacement);
        copied = end;
    }
    detail::throwIfFailed(status, "Regex replace");
    out.append(text.substr(copied));
    return out;
}

} // namespace core::text
