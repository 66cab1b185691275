/*
 * Builds a route handler that chooses between 304 and the full answer for each request.
 * notModified() makes the choice from the request's headers, and withValidators() then adds the
 * same tag and date to whichever reply goes out.
 */
#include "support/ConditionalReply.h"

#include <string_view>
#include <utility>

namespace testing_support {

namespace {

// Text of only blanks gives an empty view, so an empty list entry such as the middle one of "a,
// ,b" is compared as an empty tag.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// If-None-Match compares weakly: a "W/" prefix on either side does not matter.
std::string_view opaqueTag(std::string_view tag)
{
    return tag.starts_with("W/") ? tag.substr(2) : tag;
}

bool listsTag(std::string_view ifNoneMatch, std::string_view etag)
{
    while (true) {
        const auto comma = ifNoneMatch.find(',');
        // Without a comma, find() gives npos and substr() takes the rest, so the last entry is
        // still compared before the loop ends.
        const std::string_view entry = trimmed(ifNoneMatch.substr(0, comma));
        if (entry == "*" || opaqueTag(entry) == opaqueTag(etag)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        ifNoneMatch.remove_prefix(comma + 1);
    }
}

bool notModified(const RecordedRequest& request, const std::string& etag, const std::string& lastModified)
{
    // A server that understands entity tags ignores If-Modified-Since when If-None-Match is present.
    if (const auto ifNoneMatch = request.header("If-None-Match")) {
        // Decides alone once the header is there: a mismatch is not rescued by a matching date,
        // and without a tag even "*" does not match.
        return !etag.empty() && listsTag(*ifNoneMatch, etag);
    }
    const auto ifModifiedSince = request.header("If-Modified-Since");
    // Compares text, not time: a later date is no match.
    return ifModifiedSince && !lastModified.empty() && *ifModifiedSince == lastModified;
}

Reply withValidators(Reply answer, const std::string& etag, const std::string& lastModified)
{
    if (!etag.empty()) {
        answer.headers.emplace_back("ETag", etag);
    }
    if (!lastModified.empty()) {
        answer.headers.emplace_back("Last-Modified", lastModified);
    }
    return answer;
}

} // namespace

RouteHandler conditionalReply(Reply fresh, std::string etag, std::string lastModified)
{
    return [fresh = std::move(fresh), etag = std::move(etag), lastModified = std::move(lastModified)](
               const RecordedRequest& request) {
        if (notModified(request, etag, lastModified)) {
            return withValidators(reply(304), etag, lastModified);
        }
        // Copies the captured reply, so the handler can answer any number of requests.
        return withValidators(fresh, etag, lastModified);
    };
}

} // namespace testing_support
