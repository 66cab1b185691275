#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace djmax {

/// Most bytes of one news item's contents that the season signals look at. The news are asked for
/// at 4000 characters an item; a longer item is read only this far, so no item costs more.
inline constexpr std::size_t NEWS_CONTENTS_MAX_BYTES = 65'536;

/// `text` with each HTML tag ("<", then anything but ">", then ">") replaced by one blank, leftmost
/// first: what the pattern "<[^>]*>" replaces. One pass, however many "<" stay unclosed.
[[nodiscard]] std::string blankHtmlTags(std::string_view text);

/// `text` with each BBCode tag ("[" to the next "]") and each HTML tag replaced by one blank,
/// leftmost first: what the pattern "\[[^\]]*\]|<[^>]*>" replaces. One pass.
[[nodiscard]] std::string blankNewsMarkup(std::string_view text);

/// The first NEWS_CONTENTS_MAX_BYTES bytes of `contents`, never ending inside a UTF-8 sequence.
[[nodiscard]] std::string_view boundedContents(std::string_view contents);

} // namespace djmax
