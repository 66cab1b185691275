// The .osz reader: listing takes at most two reads and never fails, strict mode keeps only what
// tolerant mode also lists, and an entry read under a cap holds exactly its declared size; only
// the source itself fails, for a local header past the end of the file.
#include "FuzzTarget.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/MemoryByteSource.h"
#include "osu/data/ZipReader.h"

namespace {

class CountingSource final : public osu::ByteSource {
public:
    explicit CountingSource(core::Bytes bytes)
        : inner_(std::move(bytes))
    {
    }
    [[nodiscard]] std::int64_t size() const override { return inner_.size(); }
    [[nodiscard]] core::Bytes read(std::int64_t offset, std::int32_t length) const override
    {
        ++reads;
        return inner_.read(offset, length);
    }
    mutable int reads = 0;

private:
    osu::MemoryByteSource inner_;
};

// As the picker reads: the default cap of 16 MiB, so a declared size past it must be refused
// before anything is allocated for it.
constexpr std::size_t kMostEntriesRead = 8;

} // namespace

SCORVANE_FUZZ_TARGET(osz_archive)
{
    const CountingSource source(core::Bytes(input.begin(), input.end()));
    const std::optional<std::vector<osu::ZipEntry>> tolerant = osu::readZipEntries(source, false);
    fuzz::expect(source.reads <= 2, "listing takes at most two reads");
    const std::optional<std::vector<osu::ZipEntry>> strict = osu::readZipEntries(source, true);
    if (strict) {
        fuzz::expect(tolerant == strict, "what strict mode lists, tolerant mode lists alike");
    }
    if (!tolerant) {
        return;
    }
    for (std::size_t i = 0; i < tolerant->size() && i < kMostEntriesRead; ++i) {
        const osu::ZipEntry& entry = (*tolerant)[i];
        try {
            const std::optional<core::Bytes> bytes = osu::readZipEntry(source, entry);
            if (bytes) {
                fuzz::expect(
                    static_cast<std::int64_t>(bytes->size()) == entry.size, "an entry holds its declared size");
                fuzz::expect(entry.size <= osu::kDefaultZipEntryCap, "an entry over the cap is never read");
            }
        } catch (const osu::BeatmapException&) {
            fuzz::expect(entry.localHeaderOffset + 30 > source.size(), "only a header past the file fails the read");
        }
    }
}
