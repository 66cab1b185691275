#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace core {

/// How much memory this process can count on: the machine's physical memory, lowered to the memory
/// limit of the control group the process runs in, when there is one (containers, systemd slices).
class SystemMemory {
public:
    /// Reads the kernel's files below `root`: "/" on a running system, a tree of their own in tests.
    explicit SystemMemory(std::filesystem::path root = "/");

    /// MemTotal of /proc/meminfo; none when it cannot be read.
    [[nodiscard]] std::optional<std::uint64_t> physicalBytes() const;

    /// The lowest memory limit on the way from the process's control group up to the hierarchy's root
    /// (cgroup v2 "memory.max", else cgroup v1 "memory.limit_in_bytes"); none when nothing is limited
    /// or nothing can be read.
    [[nodiscard]] std::optional<std::uint64_t> cgroupLimitBytes() const;

    /// The smaller of the two; the page count of sysconf when /proc/meminfo is unreadable; 0 when
    /// nothing at all is known.
    [[nodiscard]] std::uint64_t usableBytes() const;

private:
    std::filesystem::path root_;
};

} // namespace core
