#pragma once

#include "osu/data/ByteSource.h"

namespace osu {

/// A ByteSource over bytes held in memory (a downloaded archive). A range outside them throws
/// BeatmapException "无法读取所选文件", as a picked file does.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(core::Bytes bytes);

    [[nodiscard]] std::int64_t size() const override;
    [[nodiscard]] core::Bytes read(std::int64_t offset, std::int32_t length) const override;

private:
    core::Bytes bytes_;
};

} // namespace osu
