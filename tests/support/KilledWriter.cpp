/*
 * Forks a child that makes numbered writes and sends each count through a pipe once that write has
 * returned. The parent times the first few counts, kills the child part of the way into a later
 * write, then drains the pipe for counts sent in the meantime. The last count read is the result.
 */
#include "support/KilledWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Reads one count the child wrote; false at the end of the pipe.
bool readCount(int fd, std::int64_t& count)
{
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&count);
    // A pipe read may return only part of a count, so the loop gathers bytes until the whole
    // integer is there.
    while (got < sizeof count) {
        const ssize_t read = ::read(fd, bytes + got, sizeof count - got);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// Leaves through _exit, so the forked copy never runs the test process's exit handlers or flushes
// its inherited stdio buffers.
[[noreturn]] void runWrites(const std::function<void(std::int64_t)>& write, int fd)
{
    try {
        // Bounded, so that a parent that failed to kill it does not leave it writing forever.
        for (std::int64_t count = 1; count <= 1'000'000; ++count) {
            write(count);
            if (::write(fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) {
                ::_exit(3);
            }
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

} // namespace

std::int64_t killDuringWrites(const std::function<void(std::int64_t)>& write, std::uint32_t seed)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return 0;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no fork";
        return 0;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        runWrites(write, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::mt19937 random(seed);
    // Gives 2, 3 or 4: at least two counts are needed to measure one interval.
    const std::int64_t before = 2 + static_cast<std::int64_t>(random() % 3);
    std::int64_t acknowledged = 0;
    std::int64_t count = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Clock::duration longest {};
    while (acknowledged < before && readCount(pipeFds[0], count)) {
        acknowledged = count;
        const Clock::time_point now = Clock::now();
        // The first count also includes the child's start-up, so it is left out of the timing.
        if (acknowledged > 1) {
            longest = std::max(longest, now - previous);
        }
        previous = now;
    }
    // Somewhere inside the next write, which takes about as long as the last ones did.
    const auto into = longest * std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // Spins because a sleep could overshoot a short write. With a longest interval of 4 ms and a
    // draw of 0.25, the kill comes 1 ms after the last count.
    while (Clock::now() - previous < into) { }
    ::kill(child, SIGKILL);
    // Ends at end of file, since the parent has closed its own write end and the child's closes
    // with its death.
    while (readCount(pipeFds[0], count)) {
        acknowledged = count;
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended before it was killed, with status " << status;
    return acknowledged;
}

} // namespace testing_support
