#include "djmax/data/steam/NewsMarkup.h"

namespace djmax {
namespace {

/// Where the next `closer` at or after a position lies, found lazily: each search starts where the
/// last one ended, so a text is scanned once for each closer however many openers it holds.
class NextCloser {
public:
    NextCloser(std::string_view text, char closer)
        : text_(text)
        , closer_(closer)
    {
    }

    /// No closer is left from where the last search began.
    [[nodiscard]] bool exhausted() const { return exhausted_; }

    /// The position of the first closer at `from` or later; npos when there is none.
    std::size_t from(std::size_t from)
    {
        if (found_ != std::string_view::npos && found_ >= from) {
            return found_;
        }
        if (exhausted_) {
            return std::string_view::npos;
        }
        found_ = text_.find(closer_, from);
        exhausted_ = found_ == std::string_view::npos;
        return found_;
    }

private:
    std::string_view text_;
    char closer_;
    std::size_t found_ = std::string_view::npos;
    bool exhausted_ = false;
};

std::string blanked(std::string_view text, bool brackets)
{
    std::string out;
    out.reserve(text.size());
    NextCloser angle(text, '>');
    NextCloser square(text, ']');
    std::size_t at = 0;
    while (at < text.size()) {
        // An opener whose closer is gone matches nowhere further on: only the others are looked for.
        std::string openers;
        if (!angle.exhausted()) {
            openers += '<';
        }
        if (brackets && !square.exhausted()) {
            openers += '[';
        }
        const std::size_t open = openers.empty() ? std::string_view::npos : text.find_first_of(openers, at);
        if (open == std::string_view::npos) {
            break;
        }
        // Openers and closers are ASCII, so they never sit inside a multi-byte character.
        const std::size_t close = (text[open] == '<' ? angle : square).from(open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(text.substr(at, open - at));
        out += ' ';
        at = close + 1;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

} // namespace

std::string blankHtmlTags(std::string_view text)
{
    return blanked(text, false);
}

std::string blankNewsMarkup(std::string_view text)
{
    return blanked(text, true);
}

std::string_view boundedContents(std::string_view contents)
{
    if (contents.size() <= NEWS_CONTENTS_MAX_BYTES) {
        return contents;
    }
    std::size_t end = NEWS_CONTENTS_MAX_BYTES;
    while (end > 0 && (static_cast<unsigned char>(contents[end]) & 0xC0) == 0x80) {
        --end;
    }
    return contents.substr(0, end);
}

} // namespace djmax
