// The analysis page's messages and the host's call text: a message is read or dropped without
// failing (and one over 8 MiB is never read), a result decodes or fails as JSON and writes back
// as itself, the user's error text is never empty, and a call text carries any beatmap text
// inside its string, with no raw line end.
#include "FuzzTarget.h"

#include "osu/engine/AnalysisJson.h"
#include "osu/engine/EngineErrors.h"
#include "osu/engine/EngineProtocol.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"

namespace {

void checkResult(const core::json::Value& result)
{
    try {
        const osu::engine::Analysis analysis = osu::engine::decodeAnalysis(result);
        const std::string written = core::json::encode(analysis, osu::engine::encodeAnalysis);
        fuzz::expect(core::json::decode(
                         written, [](const core::json::Value& value) { return osu::engine::decodeAnalysis(value); })
                == analysis,
            "an analysis reads back from its text");
    } catch (const core::json::JsonError&) {
        // A result the record refuses; the whole answer fails, as it should.
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(analysis_messages)
{
    const std::string_view text = fuzz::asText(input);
    const std::optional<osu::engine::EngineReply> reply = osu::engine::readEngineMessage(text);
    if (text.size() > osu::engine::kMaxEngineMessageBytes) {
        fuzz::expect(!reply, "a message over 8 MiB is dropped");
    }
    if (reply) {
        fuzz::expect(!osu::engine::engineErrorMessage(reply->error).empty(), "the user always gets a text");
        if (reply->result) {
            fuzz::expect(reply->result->isObject(), "a result is an object");
            checkResult(*reply->result);
        }
    }
    const std::string call = osu::engine::analysisCallText("ID", text, {});
    fuzz::expect(
        call.find('\n') == std::string::npos && call.find('\r') == std::string::npos, "a call holds no line break");
    fuzz::expect(call.find("\xE2\x80\xA8") == std::string::npos && call.find("\xE2\x80\xA9") == std::string::npos,
        "a call holds no raw line or paragraph separator");
    fuzz::expect(call.starts_with("(function(){try{window.qzAnalyze({\"id\":\"ID\",\"rawText\":\""),
        "the text stays inside its string");
}
