/*
 * Works out what a reply says when it is not the expected data, and picks the exception and its
 * text. statusFailure handles replies outside 200 to 299, and explainUndecodedReply handles 2xx
 * bodies that did not decode. Both parse the body anew and read its envelope, where error code 111
 * leads to the NoData kind. A body that is no JSON object leaves the status, or the first decoding
 * failure, to decide.
 */
#include "djmax/data/ArchiveReply.h"

#include "djmax/data/DataTexts.h"

#include "core/Failure.h"
#include "core/TextFormat.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include <limits>
#include <optional>

namespace djmax {
namespace {

// This code merely selects a text, under status 404 or in a 2xx error envelope, whereas 111 below
// changes the kind of the exception.
constexpr std::int32_t kUnknownNickname = 101;
constexpr std::int32_t kNoData = 111;

std::optional<core::json::Value> parseObject(std::string_view body)
{
    try {
        core::json::Value tree = core::json::parse(body);
        if (tree.isObject()) {
            return tree;
        }
    } catch (const core::json::JsonError&) {
        // Not JSON at all counts as no object, like an HTML error page.
    }
    return std::nullopt;
}

/// The member's primitive content; none when it is missing or null. An object or array cannot be
/// read as a number or a boolean, which is an argument failure rather than an absent member.
std::optional<std::string_view> memberContent(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* member = object.find(key);
    if (member == nullptr || member->isNull()) {
        return std::nullopt;
    }
    core::require(!member->isArray() && !member->isObject());
    return core::json::primitiveContent(*member);
}

std::optional<std::int32_t> errorCode(const core::json::Value& object)
{
    const std::optional<std::string_view> content = memberContent(object, "errorCode");
    if (!content) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> code = core::json::parseInteger(*content);
    // The range is checked before the cast, which would otherwise wrap: 4294967407 would become
    // 111 and pass for "no data".
    if (!code || *code < std::numeric_limits<std::int32_t>::min() || *code > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*code);
}

std::optional<bool> success(const core::json::Value& object)
{
    const std::optional<std::string_view> content = memberContent(object, "success");
    // An absent member equals neither word, so it gives no answer, just like a content such as
    // "1".
    if (content == "true") {
        return true;
    }
    if (content == "false") {
        return false;
    }
    return std::nullopt;
}

} // namespace

std::string noDataMessage(std::span<const std::string> path)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a shorter
    // path. For api, v2, archive, nickname, djClass, 4 the size is 6 and index 4 holds "djClass".
    if (path.size() >= 2 && path[path.size() - 2] == "djClass") {
        return std::string(texts::kArchiveNoDjClass);
    }
    return std::string(texts::kArchiveNoTier);
}

ArchiveException statusFailure(std::int32_t status, std::string_view body, std::span<const std::string> path)
{
    const std::optional<core::json::Value> object = parseObject(body);
    const std::optional<std::int32_t> code = object ? errorCode(*object) : std::nullopt;
    // Comes before the switch so that code 111 wins over any status, 401 and 429 included. An
    // empty code never equals it.
    if (code == kNoData) {
        return ArchiveException(noDataMessage(path), ArchiveException::Kind::NoData);
    }
    switch (status) {
    case 401:
        return ArchiveException(std::string(texts::kArchiveInvalidToken));
    case 403:
        return ArchiveException(std::string(texts::kArchiveForbidden));
    case 404:
        return ArchiveException(
            std::string(code == kUnknownNickname ? texts::kArchiveUnknownNickname : texts::kArchiveNotFound));
    case 429:
        return ArchiveException(std::string(texts::kArchiveTooManyRequests));
    default:
        return ArchiveException(texts::archiveUnavailable(status));
    }
}

core::json::Value explainUndecodedReply(
    std::string_view body, std::span<const std::string> path, EnvelopeRule rule, const core::json::JsonError& failure)
{
    std::optional<core::json::Value> object = parseObject(body);
    if (!object) {
        throw failure;
    }
    const std::optional<bool> succeeded = success(*object);
    if (rule == EnvelopeRule::Tier && succeeded == true) {
        const core::json::Value* next = object->find("next");
        // A "next" with members is left alone, since its content may be the very thing that failed
        // to decode; such a reply ends in the rethrow at the bottom.
        if (next != nullptr && next->isObject() && next->members().empty()) {
            // `next` points into the tree and must not be used after this removal. The caller
            // decodes the returned tree once more, and a second failure reaches its own caller
            // directly.
            object->remove("next");
            return std::move(*object);
        }
    }
    if (succeeded == false) {
        const std::optional<std::int32_t> code = errorCode(*object);
        if (code == kNoData) {
            throw ArchiveException(noDataMessage(path), ArchiveException::Kind::NoData);
        }
        throw ArchiveException(
            std::string(code == kUnknownNickname ? texts::kArchiveUnknownNickname : texts::kArchiveDataUnavailable));
    }
    // The envelope reports no error, so the reply is simply malformed and the decoding failure
    // stands.
    throw failure;
}

} // namespace djmax
