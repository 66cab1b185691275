/*
 * Pins how a pack's look is read from JSON, written back and judged. There are two stages:
 * decoding rejects missing colors and wrong JSON types by throwing, while the entry rule checks
 * the content and answers with a bool. A text colour of "white" therefore decodes and fails only
 * in the second stage. The rules take their compiled patterns as arguments, which the helpers here
 * supply.
 */
#include "djmax/data/PackLook.h"
#include "djmax/data/PackLookRules.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/text/Regex.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

// Compiled on the first call and then kept, since the loops below ask for it once per case.
const core::text::Regex& colorText()
{
    static const core::text::Regex compiled(COLOR_TEXT_PATTERN);
    return compiled;
}

const core::text::Regex& packId()
{
    static const core::text::Regex compiled(PACK_ID_PATTERN);
    return compiled;
}

PackLook look(std::string_view json)
{
    return core::json::decode(json, decodePackLook);
}

TEST(PackLookTest, ALookWithOnlyColorsTakesEveryDefaultAndPasses)
{
    // The unknown key is skipped although its value is an object, so a file with extra fields
    // still decodes.
    const PackLook decoded = look(R"({"colors":["#112233","#445566"],"unknown":{"x":1}})");
    EXPECT_EQ(
        decoded, (PackLook { { "#112233", "#445566" }, "#ffffff", {}, 90.0F, std::nullopt, std::nullopt, false }));
    EXPECT_TRUE(isValidPackEntry(colorText(), packId(), "P3", decoded));
    // Without a write mode the encoder leaves out fields equal to their defaults, so the angle of
    // 90 and the white text colour do not appear.
    EXPECT_EQ(core::json::encode(decoded, encodePackLook), R"({"colors":["#112233","#445566"]})");
}

TEST(PackLookTest, EveryFieldRoundTripsInDeclarationOrder)
{
    // Each field written here differs from its default, otherwise the encoder would drop it and
    // the texts would not match. The border keeps its angle of 0.0 because the default is 90.
    // Numbers such as 45.5 are exact in binary and come back as the same text.
    const std::string json = R"({"colors":["#000000"],"textColor":"#FF102030","stops":[0.5],"angle":45.5,)"
                             R"("border":{"colors":["#FFFFFF","#000000"],"stops":[0.0,1.0],"angle":0.0},)"
                             R"("textGradient":{"colors":["#ABCDEF"]},"textShadow":true})";
    const PackLook decoded = look(json);
    EXPECT_EQ(core::json::encode(decoded, encodePackLook), json);
    // Unlike the JSON, this text also shows defaults, such as the empty stops and the angle of
    // 90.0 of textGradient.
    EXPECT_EQ(decoded.toString(),
        "PackLook(colors=[#000000], textColor=#FF102030, stops=[0.5], angle=45.5, "
        "border=PackGradient(colors=[#FFFFFF, #000000], stops=[0.0, 1.0], angle=0.0), "
        "textGradient=PackGradient(colors=[#ABCDEF], stops=[], angle=90.0), textShadow=true)");
    EXPECT_EQ(look(json).hashCode(), decoded.hashCode());
}

TEST(PackLookTest, MissingColorsOrWrongTypesDoNotDecode)
{
    // In the third case the angle given as text is the reason, not the short colour, because
    // decoding does not check colour text. The last one fails as a border needs colors of its own.
    for (const char* json :
        { R"({"textColor":"#ffffff"})", R"({"colors":"#ffffff"})", R"({"colors":["#fff"],"angle":"90"})",
            R"({"colors":["#ffffff"],"textColor":null})", R"({"colors":["#ffffff"],"border":{"stops":[0]}})" }) {
        EXPECT_THROW(look(json), core::json::JsonError) << json;
    }
}

TEST(PackLookTest, ColorTextIsHashAndSixOrEightHexDigits)
{
    for (const char* good : { "#ffffff", "#FFFFFF", "#FFFFFF80", "#0a1B2c" }) {
        EXPECT_TRUE(colorText().matches(good)) << good;
    }
    // The whole text must match, so one space before or after it is enough to fail. Seven digits
    // fail too, although six and eight pass.
    for (const char* bad : { "#FFF", "ffffff", "#GGGGGG", "#ffffff ", " #ffffff", "#ffffff8", "#FFFFFF8000", "" }) {
        EXPECT_FALSE(colorText().matches(bad)) << bad;
    }
}

TEST(PackLookTest, GradientRuleChecksCountColoursAngleAndStops)
{
    struct Case {
        PackGradient gradient;
        bool valid;
    };
    const std::vector<std::string> three { "#111111", "#222222", "#333333" };
    // No colours fail, 32 pass and 33 fail. The angle may be 0 to 360 with both ends included.
    // Stops are either absent or one per colour, within 0 to 1 and never falling: 0.5 after 0.5
    // passes, 0.5 after 0.6 does not. NaN compares false with both limits, so a check for "below 0
    // or above 360" would let it through.
    const std::vector<Case> cases {
        { { {}, {}, 90.0F }, false },
        { { std::vector<std::string>(32, "#123456"), {}, 90.0F }, true },
        { { std::vector<std::string>(33, "#123456"), {}, 90.0F }, false },
        { { { "#123456", "nope" }, {}, 90.0F }, false },
        { { three, {}, 0.0F }, true },
        { { three, {}, 360.0F }, true },
        { { three, {}, -1.0F }, false },
        { { three, {}, 360.5F }, false },
        { { three, {}, std::numeric_limits<float>::quiet_NaN() }, false },
        { { three, {}, std::numeric_limits<float>::infinity() }, false },
        { { three, { 0.0F, 0.5F, 0.5F }, 90.0F }, true },
        { { three, { 0.0F, 1.0F }, 90.0F }, false },
        { { three, { 0.0F, 0.6F, 0.5F }, 90.0F }, false },
        { { three, { 0.0F, 0.5F, 1.5F }, 90.0F }, false },
        { { three, { -0.1F, 0.5F, 1.0F }, 90.0F }, false },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(isValidGradient(colorText(), cases[i].gradient), cases[i].valid) << "case " << i;
    }
}

TEST(PackLookTest, PackIdsAreOneToFortyAsciiLettersDigitsUnderscoresOrDashes)
{
    // This look is valid by itself, so only the id decides the results below.
    const PackLook plain = look(R"({"colors":["#ffffff"]})");
    // The last id has exactly 40 characters; its counterpart in the bad list has 41.
    for (const char* good : { "P3", "V_EXT", "PACK-2", "a", "0123456789012345678901234567890123456789" }) {
        EXPECT_TRUE(isValidPackEntry(colorText(), packId(), good, plain)) << good;
    }
    for (const char* bad : { "", "a.b", "café", "01234567890123456789012345678901234567890", "P 3" }) {
        EXPECT_FALSE(isValidPackEntry(colorText(), packId(), bad, plain)) << bad;
    }
}

TEST(PackLookTest, EveryColourOfTheLookIsChecked)
{
    // Each text decodes and has valid main colors, so the single bad value inside must be what
    // fails. The last case has good colours and an angle of 400, which shows that the border goes
    // through the full gradient rule.
    for (const char* json : {
             R"({"colors":["#ffffff"],"textColor":"white"})",
             R"({"colors":["#ffffff"],"textColor":"#fff"})",
             R"({"colors":["#ffffff"],"border":{"colors":["#12345"]}})",
             R"({"colors":["#ffffff"],"textGradient":{"colors":["#ffffff","red"]}})",
             R"({"colors":["#ffffff"],"border":{"colors":["#ffffff"],"angle":400}})",
         }) {
        EXPECT_FALSE(isValidPackEntry(colorText(), packId(), "R", look(json))) << json;
    }
}

} // namespace
} // namespace djmax
