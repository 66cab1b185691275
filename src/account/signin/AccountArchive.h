#pragma once

#include "account/signin/StoredZipWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace account::signin {

/// Most entry data one account export holds, names and headers not counted.
inline constexpr std::int64_t ACCOUNT_EXPORT_MAX_BYTES = 33'554'432;

/// The export's archive: stored entries whose data is counted against a cap before anything of
/// an entry is written, so an oversized export stops with "导出大小超限，请联系维护者".
class AccountArchive {
public:
    explicit AccountArchive(const std::string& path, std::int64_t cap = ACCOUNT_EXPORT_MAX_BYTES);

    void add(std::string_view name, core::ByteView data);
    void add(std::string_view name, std::string_view text) { add(name, core::bytesOf(text)); }
    void finish() { writer_.finish(); }

private:
    StoredZipWriter writer_;
    std::int64_t cap_;
    std::int64_t total_ = 0;
};

} // namespace account::signin
