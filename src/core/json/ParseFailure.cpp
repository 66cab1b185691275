/*
 * Holds one refusal as a problem and a byte offset, and turns them into a message only when asked.
 * Line and column are worked out at that point from the document passed in, so it must hold the
 * same bytes the offset was recorded against. A later record replaces an earlier one.
 */
#include "core/json/ParseFailure.h"

#include "core/json/JsonText.h"
#include "core/json/Parser.h"

#include <algorithm>
#include <cstdint>

namespace core::json {

namespace {

// Where `text` first opens more containers than kMaxDepth, or kNowhere.
std::size_t firstTooDeep(std::string_view text)
{
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The container that goes past the limit is the one reported: with 512 allowed, the
            // 513th opener still unclosed.
            if (++depth > kMaxDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Bracket kinds are not matched against each other. A stray closer at depth 0 is
            // ignored, as the unsigned count would wrap.
            --depth;
        }
    }
    return ParseFailure::kNowhere;
}

} // namespace

void ParseFailure::record(std::string_view document, std::string problem, std::size_t at)
{
    // Without a place the whole document is scanned for depth; an offset past the end is clamped
    // to it.
    const std::size_t seen = at == kNowhere ? document.size() : std::min(at, document.size());
    if (const std::size_t deep = firstTooDeep(document.substr(0, seen)); deep != kNowhere) {
        recordTooDeep(deep);
        return;
    }
    happened_ = true;
    problem_ = std::move(problem);
    at_ = at == kNowhere ? kNowhere : seen;
}

void ParseFailure::recordTooDeep(std::size_t at)
{
    happened_ = true;
    problem_ = "nesting deeper than ";
    appendInteger(problem_, static_cast<std::int64_t>(kMaxDepth));
    problem_ += " levels";
    at_ = at;
}

void ParseFailure::clear()
{
    happened_ = false;
    problem_.clear();
    at_ = kNowhere;
}

std::string ParseFailure::text(std::string_view document) const
{
    std::string text = "Malformed JSON: ";
    if (at_ != kNowhere) {
        const std::string_view before = document.substr(0, at_);
        const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
        text += "parse error at line ";
        appendInteger(text, static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n') + 1));
        text += ", column ";
        appendInteger(text, static_cast<std::int64_t>(at_ - lineStart + 1));
        text += ": ";
    }
    text += problem_;
    return text;
}

} // namespace core::json
