/*
 * Turns a chart into web and app search addresses: one function joins the search text, another
 * percent-encodes it, and the last picks a site and puts both of its prefixes before the encoded
 * query. videoSearchUrls does the encoding itself, so it takes plain text; a query encoded
 * beforehand would have each "%" turned into "%25".
 */
#include "core/VideoSearch.h"

#include "core/CoreTexts.h"
#include "core/DecimalText.h"
#include "core/Failure.h"

namespace core {

namespace {

// Each prefix ends with the "=" of its search parameter, so the encoded query is appended
// directly.
struct VideoSite {
    std::string_view appPrefix;
    std::string_view webPrefix;
};

constexpr VideoSite kYouTube { "youtube://results?search_query=", "https://www.youtube.com/results?search_query=" };
constexpr VideoSite kBilibili { "bilibili://search?keyword=", "https://search.bilibili.com/all?keyword=" };

// Plain range checks keep the locale out of it, and bytes from 0x80 up are never kept.
bool keptAsIs(unsigned char byte)
{
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
        return true;
    }
    return std::string_view("_-!.~'()*").find(static_cast<char>(byte)) != std::string_view::npos;
}

} // namespace

std::string videoSearchQuery(std::string_view songName, std::int32_t buttons, std::string_view difficulty)
{
    std::string query(songName);
    query += " DJMAX ";
    query += decimalText(buttons);
    query += "B ";
    query += difficulty;
    return query;
}

std::string encodeSearchQuery(std::string_view text)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    // Three characters per byte is the worst case, so the loop never has to reallocate.
    encoded.reserve(text.size() * 3);
    for (const char character : text) {
        // Where char is signed, a UTF-8 byte such as 0xE6 is negative and would give a wrong index
        // after the shift.
        const auto byte = static_cast<unsigned char>(character);
        if (keptAsIs(byte)) {
            encoded += character;
        } else {
            encoded += '%';
            // High half first: a space, 0x20, gives digits[2] and digits[0], so "%20".
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0x0f];
        }
    }
    return encoded;
}

VideoSearchUrls videoSearchUrls(std::int32_t platform, std::string_view query)
{
    const VideoSite* site = nullptr;
    if (platform == kYouTubePlatform) {
        site = &kYouTube;
    } else if (platform == kBilibiliPlatform) {
        site = &kBilibili;
    } else {
        throw InvalidState(std::string(texts::kUnknownVideoPlatform));
    }
    const std::string encoded = encodeSearchQuery(query);
    return { std::string(site->appPrefix) + encoded, std::string(site->webPrefix) + encoded };
}

} // namespace core
