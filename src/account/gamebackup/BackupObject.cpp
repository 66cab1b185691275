#include "account/gamebackup/BackupObject.h"

#include "account/gamebackup/GameBackupTexts.h"

#include "account/backup/BackupProtocol.h"

#include "core/CompressionFailure.h"
#include "core/Deflater.h"
#include "core/Failure.h"
#include "core/Inflater.h"
#include "core/json/Codec.h"
#include "djmax/data/DjmaxBackupDocument.h"

#include <algorithm>

namespace account::gamebackup {

namespace {

// The reader takes the object in steps of this size, so the cap is tested as the output grows.
constexpr std::size_t kReadStep = 8192;

} // namespace

std::string backupJson(const djmax::DjmaxBackupDocument& document)
{
    // The shared configuration leaves "schema" out while it is 1; it is written last instead.
    std::string json
        = core::json::encode(document, [](core::json::ObjectWriter& writer, const djmax::DjmaxBackupDocument& value) {
              djmax::encodeDjmaxBackupDocument(writer, value);
              writer.field("schema", std::int32_t { 1 });
          });
    if (json.size() > static_cast<std::size_t>(BACKUP_DOCUMENT_MAX_BYTES)) {
        throw core::InvalidArgument(std::string(kObjectTooLarge));
    }
    return json;
}

core::Bytes compressBackup(std::string_view json)
{
    core::Bytes object = core::compressBytes(core::bytesOf(json), core::CompressionFormat::Gzip);
    core::require(object.size() <= static_cast<std::size_t>(backup::BACKUP_OBJECT_MAX_BYTES));
    return object;
}

core::Bytes encodeBackup(const djmax::DjmaxBackupDocument& document)
{
    return compressBackup(backupJson(document.checked()));
}

std::string inflateBackupObject(core::ByteView bytes)
{
    core::require(bytes.size() <= static_cast<std::size_t>(backup::BACKUP_OBJECT_MAX_BYTES));
    std::string json;
    json.reserve(std::min<std::size_t>(bytes.size() * 4, BACKUP_DOCUMENT_MAX_BYTES));
    try {
        // One member and nothing after it: a second member or trailing bytes would let an object's
        // digest cover more than the document it is said to be.
        core::Inflater inflater(core::CompressionFormat::Gzip, BACKUP_DOCUMENT_MAX_BYTES, core::InflateTail::Refused);
        for (std::size_t at = 0; at < bytes.size(); at += kReadStep) {
            inflater.write(bytes.subspan(at, std::min(kReadStep, bytes.size() - at)), [&json](core::ByteView piece) {
                json.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            });
        }
        inflater.finish();
    } catch (const core::OutputLimitExceeded&) {
        throw core::InvalidArgument(std::string(kInflatedTooLarge));
    } catch (const core::CorruptData&) {
        throw core::InvalidState(std::string(kBadEncoding));
    }
    return json;
}

djmax::DjmaxBackupDocument readBackupObject(core::ByteView bytes)
{
    return core::json::decode(inflateBackupObject(bytes), djmax::decodeDjmaxBackupDocument);
}

} // namespace account::gamebackup
