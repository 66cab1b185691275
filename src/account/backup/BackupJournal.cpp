#include "account/backup/BackupJournal.h"

#include "account/AccountId.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

namespace account::backup {

using core::json::JsonError;
using core::json::Value;

namespace {

std::optional<std::string> optionalText(const Value& object, std::string_view key)
{
    const Value* member = object.find(key);
    if (member == nullptr || member->isNull()) {
        return std::nullopt;
    }
    if (!member->isString()) {
        throw JsonError("Expected a string, but found " + member->summary()).inMember(key);
    }
    return std::string(member->asString());
}

std::int64_t longOr0(const Value& object, std::string_view key)
{
    const Value* member = object.find(key);
    if (member == nullptr || member->isNull()) {
        return 0;
    }
    const std::optional<std::int64_t> number
        = member->isNumber() ? core::json::parseInteger(member->literal()) : std::nullopt;
    if (!number) {
        throw JsonError("Expected a 64-bit integer, but found " + member->summary()).inMember(key);
    }
    return *number;
}

} // namespace

std::string encodeBackupJournal(const BackupJournal& journal)
{
    Value object = Value::object();
    if (journal.observedQq) {
        object.set("observedQq", Value::string(*journal.observedQq));
    }
    if (journal.syncedQq) {
        object.set("syncedQq", Value::string(*journal.syncedQq));
    }
    if (journal.qqRevision != 0) {
        object.set("qqRevision", Value::number(journal.qqRevision));
    }
    if (journal.lastSuccess != 0) {
        object.set("lastSuccess", Value::number(journal.lastSuccess));
    }
    return object.toText();
}

BackupJournal decodeBackupJournal(std::string_view json)
{
    const Value object = core::json::parse(json);
    if (!object.isObject()) {
        throw JsonError("Expected an object, but found " + object.summary());
    }
    return BackupJournal { optionalText(object, "observedQq"), optionalText(object, "syncedQq"),
        longOr0(object, "qqRevision"), longOr0(object, "lastSuccess") };
}

std::string backupJournalPath(std::string_view dataDirectory, std::string_view userId)
{
    core::require(isAccountId(userId));
    return std::string(dataDirectory) + "/qz-game-backup-" + std::string(userId) + ".json";
}

} // namespace account::backup
