#include "account/backup/BackupRemote.h"

#include "account/backup/BackupProtocol.h"
#include "account/backup/BackupTexts.h"

#include "account/ReplyMembers.h"

#include "core/Base64.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <limits>

namespace account::backup {

using core::json::JsonError;
using core::json::Value;

namespace {

std::int32_t requiredInt(const Value& object, std::string_view name)
{
    const std::int64_t number = requiredLong(object, name);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        throw JsonError("Not a 32-bit integer: " + object.find(name)->summary()).inMember(name);
    }
    return static_cast<std::int32_t>(number);
}

void requireObject(const Value& reply)
{
    if (!reply.isObject()) {
        throw wrongKind(reply, "a JSON object");
    }
}

std::int32_t partsOf(std::int64_t bytes)
{
    return static_cast<std::int32_t>((bytes + BACKUP_PART_BYTES - 1) / BACKUP_PART_BYTES);
}

BackupRef readRef(const Value& item, std::int64_t cursor)
{
    if (!item.isObject()) {
        throw wrongKind(item, "a JSON object");
    }
    BackupRef ref { requiredLong(item, "id"), requiredText(item, "sha"), requiredInt(item, "bytes"),
        requiredInt(item, "parts"), requiredText(item, "kind"), requiredInt(item, "button"),
        requiredLong(item, "queried_at") };
    core::require(ref.id > cursor && isBackupSha(ref.sha) && ref.bytes >= 1 && ref.bytes <= BACKUP_OBJECT_MAX_BYTES
        && ref.parts == partsOf(ref.bytes) && (ref.kind == "history" || ref.kind == "snapshot")
        && (ref.button == 4 || ref.button == 5 || ref.button == 6 || ref.button == 8) && ref.at >= 1);
    return ref;
}

bool completes(const Value& reply)
{
    const Value* complete = reply.find("complete");
    if (complete == nullptr) {
        return false;
    }
    if (complete->isBool()) {
        return complete->asBool();
    }
    const std::optional<std::string_view> text = core::json::primitiveContent(*complete);
    if (!text) {
        if (complete->isNull()) {
            return false;
        }
        throw wrongKind(*complete, "a JSON primitive").inMember("complete");
    }
    return text->size() == 4 && (((*text)[0] | 0x20) == 't') && (((*text)[1] | 0x20) == 'r')
        && (((*text)[2] | 0x20) == 'u') && (((*text)[3] | 0x20) == 'e');
}

} // namespace

BackupRemote::BackupRemote(Request request)
    : request_(std::move(request))
{
}

Value BackupRemote::call(const std::string& path, std::string_view method, const std::optional<Value>& body) const
{
    Value reply = request_(path, method, body);
    requireObject(reply);
    return reply;
}

Value BackupRemote::summary() const
{
    return call(std::string(BACKUP_SUMMARY_PATH), "GET", std::nullopt);
}

CloudQq BackupRemote::saveQq(std::string_view qq, std::int64_t expectedRevision) const
{
    Value body = Value::object();
    body.set("qq", Value::string(std::string(qq)));
    body.set("expected_revision", Value::number(expectedRevision));
    return parseCloudQq(call("/v1/me/game-backups/qq", "PUT", body));
}

BackupIndex BackupRemote::index(std::int64_t player) const
{
    const std::string base = backupPath(player) + "/index/";
    BackupIndex index;
    std::int64_t expected = 0;
    std::int64_t cursor = 0;
    while (true) {
        const Value page = call(base + std::to_string(expected) + "/" + std::to_string(cursor), "GET", std::nullopt);
        const std::int64_t revision = requiredLong(page, "revision");
        if (revision < 0 || (expected != 0 && expected != revision)) {
            throw core::InvalidArgument(std::string(texts::kCloudChanged));
        }
        const Value* items = page.find("items");
        if (items == nullptr) {
            throw JsonError("Missing required member").inMember("items");
        }
        if (!items->isArray()) {
            throw wrongKind(*items, "a JSON array").inMember("items");
        }
        for (const Value& item : items->elements()) {
            index.refs.push_back(readRef(item, cursor));
        }
        const std::int64_t next = requiredLong(page, "next");
        core::require(next == 0 || next > cursor);
        if (index.refs.size() > BACKUP_INDEX_MAX_ENTRIES) {
            throw core::InvalidArgument(std::string(texts::kTooManyEntries));
        }
        index.revision = revision;
        if (next == 0) {
            return index;
        }
        expected = revision;
        cursor = next;
    }
}

core::Bytes BackupRemote::download(std::int64_t player, const BackupRef& ref) const
{
    const std::string base = backupPath(player) + "/objects/" + ref.sha + "/parts/";
    core::Bytes buffer;
    buffer.reserve(static_cast<std::size_t>(std::max(ref.bytes, 0)));
    for (std::int32_t part = 0; part < ref.parts; ++part) {
        const Value reply = call(base + std::to_string(part), "GET", std::nullopt);
        core::require(requiredLong(reply, "bytes") == ref.bytes && requiredLong(reply, "parts") == ref.parts);
        const std::optional<core::Bytes> data = core::base64DecodeLenient(requiredText(reply, "data"));
        if (!data) {
            throw core::InvalidState(std::string(texts::kBadEncoding));
        }
        const std::int64_t expected = part == ref.parts - 1
            ? static_cast<std::int64_t>(ref.bytes) - static_cast<std::int64_t>(part) * BACKUP_PART_BYTES
            : BACKUP_PART_BYTES;
        core::require(static_cast<std::int64_t>(data->size()) == expected);
        buffer.insert(buffer.end(), data->begin(), data->end());
    }
    if (static_cast<std::int64_t>(buffer.size()) != ref.bytes || core::sha256Hex(buffer) != ref.sha) {
        throw core::InvalidArgument(std::string(texts::kDigestMismatch));
    }
    return buffer;
}

void BackupRemote::upload(std::int64_t player, core::ByteView data) const
{
    const std::string sha = core::sha256Hex(data);
    const std::string base = backupPath(player) + "/objects/" + sha;
    const std::int32_t parts = partsOf(static_cast<std::int64_t>(data.size()));
    for (std::int32_t part = 0; part < parts; ++part) {
        const std::size_t from = static_cast<std::size_t>(part) * BACKUP_PART_BYTES;
        const std::size_t to = std::min(from + BACKUP_PART_BYTES, data.size());
        Value body = Value::object();
        body.set("parts", Value::number(parts));
        body.set("bytes", Value::number(static_cast<std::int64_t>(data.size())));
        body.set("data", Value::string(core::base64Encode(data.subspan(from, to - from))));
        if (completes(call(base + "/parts/" + std::to_string(part), "PUT", body))) {
            return;
        }
    }
    (void)call(base + "/commit", "POST", Value::object());
}

} // namespace account::backup
