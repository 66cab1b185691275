#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace core {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

using DecodeTable = std::array<std::int8_t, 256>;

constexpr DecodeTable makeTable(std::string_view first, std::string_view second)
{
    DecodeTable table {};
    table.fill(-1);
    for (std::size_t i = 0; i < 64; ++i) {
        table[static_cast<std::uint8_t>(first[i])] = static_cast<std::int8_t>(i);
        table[static_cast<std::uint8_t>(second[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr DecodeTable kStandardTable = makeTable(kStandard, kStandard);
constexpr DecodeTable kUrlSafeTable = makeTable(kUrlSafe, kUrlSafe);
constexpr DecodeTable kEitherTable = makeTable(kStandard, kUrlSafe);

bool isSkippedSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string encode(ByteView bytes, std::string_view alphabet, bool pad)
{
    const std::size_t whole = bytes.size() / 3;
    const std::size_t rest = bytes.size() - whole * 3;
    // Written through a pointer into a sized string: the upload encodes 32 KiB parts by the
    // thousand, and a push per character would cost it more than the bytes' reading.
    std::string text(whole * 4 + (rest == 0 ? 0 : (pad ? 4 : rest + 1)), '=');
    char* out = text.data();
    const std::uint8_t* in = bytes.data();
    for (std::size_t group = 0; group < whole; ++group, in += 3, out += 4) {
        const std::uint32_t bits = (std::uint32_t { in[0] } << 16) | (std::uint32_t { in[1] } << 8) | in[2];
        out[0] = alphabet[(bits >> 18) & 63];
        out[1] = alphabet[(bits >> 12) & 63];
        out[2] = alphabet[(bits >> 6) & 63];
        out[3] = alphabet[bits & 63];
    }
    if (rest > 0) {
        const std::uint32_t bits = (std::uint32_t { in[0] } << 16) | (rest == 2 ? std::uint32_t { in[1] } << 8 : 0);
        out[0] = alphabet[(bits >> 18) & 63];
        out[1] = alphabet[(bits >> 12) & 63];
        if (rest == 2) {
            out[2] = alphabet[(bits >> 6) & 63];
        }
    }
    return text;
}

// Decodes data characters (no padding); `canonical` refuses set bits that no byte uses.
std::optional<Bytes> decodeData(std::string_view data, const DecodeTable& table, bool skipSpaces, bool canonical)
{
    Bytes bytes;
    bytes.reserve(data.size() / 4 * 3 + 2);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    std::size_t count = 0;
    for (const char c : data) {
        if (skipSpaces && isSkippedSpace(c)) {
            continue;
        }
        const int value = table[static_cast<std::uint8_t>(c)];
        if (value < 0) {
            return std::nullopt;
        }
        pending = (pending << 6) | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        ++count;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
            pending &= (1u << pendingBits) - 1;
        }
    }
    // One character alone carries only six bits: no byte can end there.
    if (count % 4 == 1 || (canonical && pending != 0)) {
        return std::nullopt;
    }
    return bytes;
}

// Splits off a complete padding ("=" or "==") from a text whose length is a multiple of four.
std::optional<std::string_view> withoutPadding(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    return text.substr(0, text.size() - padding);
}

} // namespace

std::string base64Encode(ByteView bytes)
{
    return encode(bytes, kStandard, true);
}

std::string base64UrlEncode(ByteView bytes)
{
    return encode(bytes, kUrlSafe, false);
}

std::optional<Bytes> base64Decode(std::string_view text)
{
    const auto data = withoutPadding(text);
    if (!data) {
        return std::nullopt;
    }
    return decodeData(*data, kStandardTable, false, true);
}

std::optional<Bytes> base64UrlDecode(std::string_view text)
{
    if (!text.empty() && text.back() == '=') {
        const auto data = withoutPadding(text);
        if (!data) {
            return std::nullopt;
        }
        return decodeData(*data, kUrlSafeTable, false, true);
    }
    return decodeData(text, kUrlSafeTable, false, true);
}

std::optional<Bytes> base64DecodeLenient(std::string_view text)
{
    std::size_t end = text.size();
    int padding = 0;
    while (end > 0 && (isSkippedSpace(text[end - 1]) || text[end - 1] == '=')) {
        if (text[end - 1] == '=' && ++padding > 2) {
            return std::nullopt;
        }
        --end;
    }
    return decodeData(text.substr(0, end), kEitherTable, true, false);
}

} // namespace core
