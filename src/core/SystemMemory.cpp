#include "core/SystemMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace core {

namespace fs = std::filesystem;

namespace {

// cgroup v1 writes "no limit" as the largest page-aligned 63-bit number; anything this large means the same.
constexpr std::uint64_t kUnlimited = std::uint64_t { 1 } << 62;

[[nodiscard]] std::optional<std::uint64_t> parseCount(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

[[nodiscard]] std::optional<std::string> firstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    return line;
}

/// A limit file's value; none for "max", an unreadable file or a value that means no limit.
[[nodiscard]] std::optional<std::uint64_t> limitIn(const fs::path& file)
{
    const std::optional<std::string> line = firstLine(file);
    if (!line) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> value = parseCount(*line);
    if (!value || *value >= kUnlimited) {
        return std::nullopt;
    }
    return value;
}

/// Whether the comma-separated `list` names `item`.
[[nodiscard]] bool names(std::string_view list, std::string_view item)
{
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (list.substr(start, comma - start) == item) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

/// The group's path inside its hierarchy, from /proc/self/cgroup: the v2 line ("0::<path>") when
/// `controller` is empty, else the v1 line whose controller list names it.
[[nodiscard]] std::optional<std::string> groupPath(const fs::path& root, std::string_view controller)
{
    std::ifstream in(root / "proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string_view hierarchy = std::string_view(line).substr(0, first);
        const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
        const bool wanted
            = controller.empty() ? hierarchy == "0" && controllers.empty() : names(controllers, controller);
        if (wanted) {
            return line.substr(second + 1);
        }
    }
    return std::nullopt;
}

/// The lowest `limitFile` from the group's folder up to the hierarchy's mount. In a container the
/// group's own path may not exist below the mount, whose root then is the group itself.
[[nodiscard]] std::optional<std::uint64_t> lowestLimit(
    const fs::path& mount, const std::string& group, const char* limitFile)
{
    std::error_code error;
    if (!fs::is_directory(mount, error)) {
        return std::nullopt;
    }
    fs::path folder = mount / fs::path(group).relative_path();
    while (folder != mount && !fs::is_directory(folder, error)) {
        folder = folder.parent_path();
    }
    std::optional<std::uint64_t> lowest;
    for (;;) {
        if (const std::optional<std::uint64_t> limit = limitIn(folder / limitFile)) {
            lowest = lowest ? std::min(*lowest, *limit) : *limit;
        }
        if (folder == mount || !folder.has_relative_path()) {
            return lowest;
        }
        folder = folder.parent_path();
    }
}

} // namespace

SystemMemory::SystemMemory(fs::path root)
    : root_(std::move(root))
{
}

std::optional<std::uint64_t> SystemMemory::physicalBytes() const
{
    std::ifstream in(root_ / "proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("MemTotal:")) {
            continue;
        }
        std::string_view rest = std::string_view(line).substr(9);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const std::optional<std::uint64_t> kibibytes = parseCount(rest);
        if (!kibibytes || !rest.ends_with(" kB") || *kibibytes > (std::uint64_t { 1 } << 53)) {
            return std::nullopt;
        }
        return *kibibytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> SystemMemory::cgroupLimitBytes() const
{
    if (const std::optional<std::string> group = groupPath(root_, {})) {
        if (std::optional<std::uint64_t> limit = lowestLimit(root_ / "sys/fs/cgroup", *group, "memory.max")) {
            return limit;
        }
    }
    if (const std::optional<std::string> group = groupPath(root_, "memory")) {
        return lowestLimit(root_ / "sys/fs/cgroup/memory", *group, "memory.limit_in_bytes");
    }
    return std::nullopt;
}

std::uint64_t SystemMemory::usableBytes() const
{
    std::optional<std::uint64_t> physical = physicalBytes();
    if (!physical) {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        if (pages > 0 && pageSize > 0) {
            physical = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
        }
    }
    const std::optional<std::uint64_t> limit = cgroupLimitBytes();
    if (physical && limit) {
        return std::min(*physical, *limit);
    }
    return physical ? *physical : limit.value_or(0);
}

} // namespace core
