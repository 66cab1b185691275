// The account data export's archive: entries (names and data alternating, cut at NULs; data runs
// expand) written under a cap read back through libzip, an independent reader, with the same names,
// sizes and data, stored, each CRC matching a CRC-32 computed here. An entry past the cap is refused
// with the export's text, a name that is not the UTF-8 its flag promises, holds a control character
// or is there already as a failed requirement, before any of it is written; what was written before
// it still reads.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/signin/AccountArchive.h"

#include "core/Failure.h"
#include "core/text/Utf8.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kDataCap = 1'048'576;
constexpr std::size_t kMostPieces = 64;

/// CRC-32 (ISO-HDLC, reflected 0xEDB88320), a bit at a time: the checksum the format names, written
/// apart from the zlib code the archive uses.
std::uint32_t crcOf(std::string_view data)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

struct Entry {
    std::string name;
    std::string data;
};

void readBack(const std::string& path, const std::vector<Entry>& written)
{
    int error = 0;
    struct Close {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };
    const std::unique_ptr<zip_t, Close> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (archive == nullptr) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        std::fprintf(stderr, "libzip: %s\n", zip_error_strerror(&reason));
        zip_error_fini(&reason);
    }
    fuzz::expect(archive != nullptr, "libzip opens the archive and finds it consistent");
    fuzz::expect(zip_get_num_entries(archive.get(), 0) == static_cast<zip_int64_t>(written.size()),
        "libzip finds every entry written");
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        fuzz::expect(zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &stat) == 0, "every entry has its header");
        fuzz::expect(stat.name != nullptr && std::string_view(stat.name) == written[i].name, "names read as written");
        fuzz::expect(
            stat.size == written[i].data.size() && stat.comp_size == written[i].data.size(), "sizes read as written");
        fuzz::expect(stat.comp_method == ZIP_CM_STORE, "entries are stored");
        fuzz::expect(stat.crc == crcOf(written[i].data), "each CRC is the CRC-32 of its data");
        zip_file_t* file = zip_fopen_index(archive.get(), index, 0);
        fuzz::expect(file != nullptr, "every entry opens");
        std::string data(written[i].data.size() + 1, '\0');
        const zip_int64_t read = zip_fread(file, data.data(), data.size());
        fuzz::expect(zip_fclose(file) == 0, "reading an entry finds its CRC right");
        fuzz::expect(read == static_cast<zip_int64_t>(written[i].data.size()), "an entry's data is all there");
        data.resize(static_cast<std::size_t>(read));
        fuzz::expect(data == written[i].data, "an entry's data reads as written");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(account_export)
{
    std::string_view text = fuzz::asText(input);
    // The first byte picks the cap: a small one to reach the refusal, or the export's own.
    const bool small = !text.empty() && (static_cast<unsigned char>(text.front()) & 1U) != 0;
    if (!text.empty()) {
        text.remove_prefix(1);
    }
    const std::int64_t cap = small ? 4096 : account::signin::ACCOUNT_EXPORT_MAX_BYTES;
    const std::vector<std::string_view> parts = fuzz::pieces(text, kMostPieces);
    const std::string path = (fuzz::scratchDirectory() / "qz-account-export.zip").string();
    std::vector<Entry> written;
    {
        account::signin::AccountArchive archive(path, cap);
        std::int64_t total = 0;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
            if (parts[i].empty() && parts[i + 1].empty()) {
                break;
            }
            Entry entry { std::string(parts[i]), fuzz::expandRuns(parts[i + 1], kDataCap) };
            const bool over = total + static_cast<std::int64_t>(entry.data.size()) > cap;
            const bool utf8 = core::text::isValidUtf8(entry.name)
                && std::none_of(entry.name.begin(), entry.name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
            const bool fresh = std::none_of(
                written.begin(), written.end(), [&](const Entry& earlier) { return earlier.name == entry.name; });
            try {
                archive.add(entry.name, entry.data);
            } catch (const core::InvalidArgument& refusal) {
                fuzz::expect(over ? refusal.message() == "导出大小超限，请联系维护者"
                                  : (!utf8 || !fresh) && refusal.message() == "Failed requirement.",
                    "only an export past its cap, a name that is not UTF-8 or one already there is refused, "
                    "and so said");
                break;
            }
            fuzz::expect(!over && utf8 && fresh, "what is past the cap, not UTF-8 or there already is never written");
            total += static_cast<std::int64_t>(entry.data.size());
            written.push_back(std::move(entry));
        }
        archive.finish();
    }
    readBack(path, written);
}
