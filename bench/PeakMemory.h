#pragma once

// How far one piece of work lifts a process's peak resident memory, measured in a process of its
// own: within a run of many cases, memory that earlier cases freed stays resident and the work
// reuses it, so its growth reads as nothing. The benchmark runs itself again with
// "--peak-case=<name>"; that process prepares the case, gives back the memory it freed on the way,
// resets its peak (/proc/self/clear_refs), does the work once and prints the growth.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench_support {

/// A case: `prepare` builds what the work needs and returns the work itself.
using PeakCase = std::function<std::function<void()>()>;

namespace peak_detail {

constexpr std::string_view kFlag = "--peak-case=";

/// Kibibytes of a "Vm…" line of /proc/self/status.
inline std::int64_t statusKiB(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(field + ":")) {
            return std::stoll(line.substr(field.size() + 1));
        }
    }
    return -1;
}

} // namespace peak_detail

/// Call first in main: when the arguments name a case of `cases`, measures it, prints
/// "peak_growth_KiB <n>" and exits.
inline void runPeakCaseIfAsked(int argc, char** argv, const std::map<std::string, PeakCase>& cases)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(peak_detail::kFlag)) {
            continue;
        }
        const auto found = cases.find(std::string(argument.substr(peak_detail::kFlag.size())));
        if (found == cases.end()) {
            std::fprintf(stderr, "no peak case %s\n", argv[i]);
            std::exit(2);
        }
        const std::function<void()> work = found->second();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::int64_t before = peak_detail::statusKiB("VmRSS");
        work();
        const std::int64_t peak = peak_detail::statusKiB("VmHWM");
        std::printf("peak_growth_KiB %lld\n", static_cast<long long>(peak - before));
        std::exit(before < 0 || peak < 0 ? 1 : 0);
    }
}

/// The growth of the peak resident memory that case `name` makes, in MiB, measured in a fresh
/// run of this benchmark; none when that run fails.
inline std::optional<double> peakGrowthMiB(const std::string& name)
{
    int out[2];
    if (::pipe(out) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe";
    std::string flag = std::string(peak_detail::kFlag) + name;
    char* arguments[] = { self.data(), flag.data(), nullptr };
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n = 0; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const std::size_t at = text.rfind("peak_growth_KiB ");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtod(text.c_str() + at + std::strlen("peak_growth_KiB "), nullptr) / 1024.0;
}

} // namespace bench_support
