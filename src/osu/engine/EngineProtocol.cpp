/*
 * Builds the script call that hands the page a request and reads what comes back. Two channels
 * return: the value of the call, in which callFailure finds an error thrown at once, and the
 * page's later messages, which readEngineMessage turns into replies matched by id. Unreadable
 * input gives none instead of an exception, and restartedReply stands in for an answer when the
 * page is gone.
 */
#include "osu/engine/EngineProtocol.h"

#include "osu/engine/EngineErrors.h"

#include "core/SecureRandom.h"
#include "core/json/EncodeBuffer.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/CaseMapping.h"

#include <cstring>

namespace osu::engine {

namespace {

// The call yields 0 unless something is thrown, so a value starting with "E:" can only mean a
// failure. The inner try covers a thrown value whose own conversion to text throws.
constexpr std::string_view kCallStart = "(function(){try{window.qzAnalyze(";
constexpr std::string_view kCallEnd
    = ");return 0}catch(e){var t;try{t=String(e)}catch(x){t='JavaScript exception'}return 'E:'+t}})()";

/// Appends `json` with the line and paragraph separators (E2 80 A8, E2 80 A9) as escapes. They
/// can only stand inside strings of well-formed JSON, where the escape means the same.
void appendScriptSafe(std::string& out, std::string_view json)
{
    std::size_t from = 0;
    for (;;) {
        const void* found = std::memchr(json.data() + from, 0xE2, json.size() - from);
        if (found == nullptr) {
            out.append(json.substr(from));
            return;
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - json.data());
        // The length test comes first because the text may end within a sequence. For a separator
        // at offset 5, the bytes before it are copied, the escape is appended and the scan goes on
        // at 8.
        if (at + 2 < json.size() && json[at + 1] == '\x80' && (json[at + 2] == '\xA8' || json[at + 2] == '\xA9')) {
            out.append(json.substr(from, at - from));
            out.append(json[at + 2] == '\xA8' ? "\\u2028" : "\\u2029");
            from = at + 3;
        } else {
            // E2 also leads other characters, such as the ellipsis E2 80 A6. Only the lead byte is
            // copied here; the rest follows with the next piece.
            out.append(json.substr(from, at + 1 - from));
            from = at + 1;
        }
    }
}

std::optional<std::string> primitiveText(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* member = object.find(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string_view> content = core::json::primitiveContent(*member);
    return content ? std::optional<std::string>(*content) : std::nullopt;
}

} // namespace

std::string newRequestId()
{
    return core::text::toUpperCase(core::randomUuid());
}

std::string analysisCallText(std::string_view id, std::string_view rawText, const AnalysisOptions& options)
{
    const AnalysisOptions normalized = options.normalized();
    core::json::EncodeBuffer buffer;
    std::string& request = buffer.text();
    request.reserve(rawText.size() + 256);
    core::json::ValueWriter(request, core::json::WriteMode::WriteDefaults).object([&](core::json::ObjectWriter& w) {
        w.field("id", id);
        w.field("rawText", rawText);
        w.field("algorithm", normalized.algorithm);
        // The algorithm is a key of the request itself; only the other four options go in this
        // nested object.
        w.object("options", [&](core::json::ObjectWriter& o) {
            o.field("speedRate", normalized.speedRate);
            o.field("odFlag", normalized.odFlag);
            o.field("cvtFlag", normalized.cvtFlag);
            o.field("etternaVersion", normalized.etternaVersion);
        });
    });
    std::string call;
    call.reserve(kCallStart.size() + request.size() + kCallEnd.size() + 16);
    call.append(kCallStart);
    appendScriptSafe(call, request);
    call.append(kCallEnd);
    return call;
}

std::optional<std::string> callFailure(const std::optional<std::string>& value)
{
    // "E:" alone is still a failure, with an empty text.
    if (!value || !value->starts_with("E:")) {
        return std::nullopt;
    }
    return value->substr(2);
}

std::optional<EngineReply> readEngineMessage(std::string_view text)
{
    // Checked before parsing, so an oversized message costs no parse; one of exactly 8,388,608
    // bytes is still read.
    if (text.size() > kMaxEngineMessageBytes) {
        return std::nullopt;
    }
    core::json::Value message;
    try {
        message = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return std::nullopt;
    }
    if (!message.isObject()) {
        return std::nullopt;
    }
    EngineReply reply;
    reply.id = primitiveText(message, "id").value_or(std::string());
    const std::optional<std::string> ok = primitiveText(message, "ok");
    // Works on the primitive's text, so the string "true" counts like the boolean; a missing or
    // unreadable "ok" is false.
    reply.ok = ok && core::json::parseBoolean(*ok) == std::optional<bool>(true);
    // A result of another type is dropped without touching ok, so a reply can be ok and have no
    // result.
    if (const core::json::Value* result = message.find("result"); result != nullptr && result->isObject()) {
        reply.result = *result;
    }
    reply.error = primitiveText(message, "error");
    return reply;
}

EngineReply restartedReply(std::string id)
{
    return EngineReply { std::move(id), false, std::nullopt, std::string(kEngineRestarted) };
}

} // namespace osu::engine
