#include "core/SystemMemory.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr std::uint64_t kGiB = 1024ULL * 1024 * 1024;

/// A root with the kernel files a case names, each path relative to the root.
class FakeRoot {
public:
    void write(const fs::path& relative, const std::string& text) const
    {
        const fs::path file = dir_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    [[nodiscard]] SystemMemory memory() const { return SystemMemory(dir_.path()); }

private:
    TempDir dir_;
};

const std::string kMeminfo16GiB = "MemTotal:       16777216 kB\nMemFree:         1000000 kB\n";

TEST(SystemMemory, PhysicalMemoryComesFromMemTotal)
{
    FakeRoot root;
    root.write("proc/meminfo", kMeminfo16GiB);
    EXPECT_EQ(root.memory().physicalBytes(), 16 * kGiB);
    EXPECT_EQ(root.memory().usableBytes(), 16 * kGiB);

    FakeRoot broken;
    broken.write("proc/meminfo", "MemTotal: lots\n");
    EXPECT_EQ(broken.memory().physicalBytes(), std::nullopt);
}

TEST(SystemMemory, TheLowestLimitOnTheWayUpTheGroupTreeWins)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::optional<std::uint64_t> limit;
    };
    const std::vector<Case> cases {
        { "v2 limit on the group",
            { { "proc/self/cgroup", "0::/user.slice/app.scope\n" },
                { "sys/fs/cgroup/user.slice/app.scope/memory.max", "2147483648\n" },
                { "sys/fs/cgroup/user.slice/memory.max", "max\n" } },
            2 * kGiB },
        { "v2 limit on an ancestor",
            { { "proc/self/cgroup", "0::/user.slice/app.scope\n" },
                { "sys/fs/cgroup/user.slice/app.scope/memory.max", "max\n" },
                { "sys/fs/cgroup/user.slice/memory.max", "1073741824\n" } },
            1 * kGiB },
        { "v2 without any limit",
            { { "proc/self/cgroup", "0::/user.slice\n" }, { "sys/fs/cgroup/user.slice/memory.max", "max\n" } },
            std::nullopt },
        { "v2 inside a container whose group path is not mounted",
            { { "proc/self/cgroup", "0::/kubepods/pod1/abc\n" }, { "sys/fs/cgroup/memory.max", "536870912\n" } },
            kGiB / 2 },
        { "v1 memory controller",
            { { "proc/self/cgroup", "4:memory:/jobs/7\n3:cpu,cpuacct:/\n0::/\n" },
                { "sys/fs/cgroup/memory/jobs/7/memory.limit_in_bytes", "3221225472\n" },
                { "sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n" } },
            3 * kGiB },
        { "v1 named among other controllers",
            { { "proc/self/cgroup", "4:cpu,memory:/jobs\n" },
                { "sys/fs/cgroup/memory/jobs/memory.limit_in_bytes", "4294967296\n" } },
            4 * kGiB },
        { "v1 unlimited",
            { { "proc/self/cgroup", "4:memory:/\n" },
                { "sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n" } },
            std::nullopt },
        { "no control groups at all", {}, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRoot root;
        root.write("proc/meminfo", kMeminfo16GiB);
        for (const auto& [path, text] : c.files) {
            root.write(path, text);
        }
        EXPECT_EQ(root.memory().cgroupLimitBytes(), c.limit);
        EXPECT_EQ(root.memory().usableBytes(), c.limit ? *c.limit : 16 * kGiB);
    }
}

TEST(SystemMemory, TheRunningSystemReportsSomeMemory)
{
    EXPECT_GT(SystemMemory().usableBytes(), 0U);
}

} // namespace
} // namespace core
