#pragma once

#include "account/backup/BackupIndex.h"
#include "account/backup/CloudQq.h"

#include "core/Bytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core::json {
class Value;
}

namespace account::backup {

/// The client of the account service's cloud backup paths: saving the QQ record, reading a
/// player's paged index, and moving one object in 8192-byte parts with its digest checked. Every
/// call goes through one request function, whose failures (service errors, the cancellation of
/// an account switch) pass through unchanged. Calls run one after another on the caller's
/// thread and block it; nothing is retried and nothing is written locally.
class BackupRemote {
public:
    /// One authorised call: path, method, optional JSON body; returns the reply's JSON value.
    using Request = std::function<core::json::Value(
        std::string_view path, std::string_view method, const std::optional<core::json::Value>& body)>;

    explicit BackupRemote(Request request);

    /// The account summary ("/v1/me/game-backups") as the service sent it: "revision",
    /// "qq", "qq_revision", "players" and whatever else it holds.
    [[nodiscard]] core::json::Value summary() const;

    /// PUTs the QQ number with the revision the caller last saw; the record the service now holds.
    [[nodiscard]] CloudQq saveQq(std::string_view qq, std::int64_t expectedRevision) const;

    /// The player's whole index. Every page after the first must carry the first page's revision
    /// ("云备份已变化，请重试"); more than 20,000 entries fail with "云备份条目过多，请联系维护者".
    [[nodiscard]] BackupIndex index(std::int64_t player) const;

    /// The object of `ref`, part by part; its length and SHA-256 must match the ref
    /// ("云备份摘要不符，本机数据未修改"). Part data that is not Base64 fails with "备份编码无效".
    [[nodiscard]] core::Bytes download(std::int64_t player, const BackupRef& ref) const;

    /// Sends `data` part by part and commits it, unless the service ends the upload early.
    void upload(std::int64_t player, core::ByteView data) const;

private:
    [[nodiscard]] core::json::Value call(
        const std::string& path, std::string_view method, const std::optional<core::json::Value>& body) const;

    Request request_;
};

} // namespace account::backup
