/*
 * Checks the path of a photo's thumbnail and the decoding of the answer, whose "data" member holds
 * a PNG as base64 text. The helpers build such answers from plain one-colour pictures, so size and
 * encoding are all that varies. A refused picture or text is reported by an exception, not by an
 * empty bitmap.
 */
#include "account/events/EventThumbnails.h"

#include "core/Base64.h"
#include "core/Failure.h"
#include "core/PngEncoder.h"

#include <gtest/gtest.h>

namespace account::events {
namespace {

core::json::Value answerOf(std::string data)
{
    core::json::Value answer = core::json::Value::object();
    answer.set("data", core::json::Value::string(std::move(data)));
    return answer;
}

// Gives an empty text if the encoder returns nothing, so a failed encoding shows up in the
// decoding step.
std::string pngOf(std::int32_t width, std::int32_t height)
{
    core::Bitmap image { width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF336699u) };
    const std::optional<core::Bytes> png = core::encodePng(std::move(image), 64 * 1024 * 1024);
    return png ? core::base64Encode(*png) : std::string();
}

TEST(EventThumbnails, LargePicturesComeDownByPowersOfTwo)
{
    // Sides are halved until the longer one is at most 512: 4000x3000 would still be 1000 wide at
    // a quarter, so it is divided by eight to 500x375. A side of exactly 512 stays as it is.
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> cases {
        { 4000, 3000, 500, 375 }, { 2000, 1000, 500, 250 }, { 512, 100, 512, 100 }, { 1, 1, 1, 1 }
    };
    for (const auto& [width, height, shownWidth, shownHeight] : cases) {
        const core::Bitmap bitmap = decodeThumbnail(answerOf(pngOf(width, height)));
        EXPECT_EQ(bitmap.width, shownWidth) << width << "x" << height;
        EXPECT_EQ(bitmap.height, shownHeight) << width << "x" << height;
    }
}

TEST(EventThumbnails, RefusedPicturesAndTexts)
{
    // Too large to be decoded at all, while 4000x3000 above is still accepted and reduced.
    EXPECT_THROW((void)decodeThumbnail(answerOf(pngOf(5000, 3000))), core::InvalidArgument);
    try {
        (void)decodeThumbnail(answerOf("not base64 at all!"));
        ADD_FAILURE() << "decoded";
    } catch (const core::Failure& failure) {
        EXPECT_EQ(failure.message(), "缩略图编码无效");
    }
    EXPECT_ANY_THROW((void)decodeThumbnail(core::json::Value::object()));
    // The URL-safe alphabet, line breaks and missing padding read too.
    std::string loose = pngOf(8, 8);
    for (char& c : loose) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!loose.empty() && loose.back() == '=') {
        loose.pop_back();
    }
    // Position 10 lies inside a group of four characters, so the break cannot be handled merely by
    // splitting the text between groups.
    loose.insert(10, "\n");
    EXPECT_EQ(decodeThumbnail(answerOf(loose)).width, 8);
}

TEST(EventThumbnails, PhotoIdsGoIntoThePathAsOneSegment)
{
    EXPECT_EQ(thumbnailPath("p-1"), "/v1/me/events/photos/p-1/thumbnail");
    // Escaping the slash and the question mark keeps the id from adding segments or starting a
    // query. ".." has no character to escape and would still climb a level, so it is refused.
    EXPECT_EQ(thumbnailPath("../x?y"), "/v1/me/events/photos/..%2Fx%3Fy/thumbnail");
    EXPECT_THROW((void)thumbnailPath(".."), core::InvalidArgument);
}

} // namespace
} // namespace account::events
