/*
 * Builds request addresses from raw segments, byte by byte, so text in any script comes out as
 * ASCII. Slash, percent sign, question mark and hash are not among the kept characters, so a
 * segment cannot split in two, pass for an escape or begin a query.
 */
#include "djmax/data/ArchivePath.h"

namespace djmax {
namespace {

bool isPathCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case ':':
    case '@':
        return true;
    default:
        return false;
    }
}

void appendEscaped(std::string& out, unsigned char c)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    // The high four bits come first: 0xED gives index 14, then 13, and so "%ED".
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

} // namespace

std::string encodePathSegment(std::string_view segment)
{
    // libcurl removes dot segments from a path, so a nickname ".." would reach another endpoint.
    const bool dotsOnly = segment == "." || segment == "..";
    std::string out;
    out.reserve(segment.size());
    for (const char raw : segment) {
        // Where char is signed, 0xED would be negative and its shifted value would index outside
        // kHex.
        const auto c = static_cast<unsigned char>(raw);
        if (isPathCharacter(c) && !dotsOnly) {
            out += raw;
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string archiveUrl(std::string_view base, std::span<const std::string> segments)
{
    std::string url(base);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            url += '/';
        }
        url += encodePathSegment(segments[i]);
    }
    return url;
}

} // namespace djmax
