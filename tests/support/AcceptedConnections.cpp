#include "support/AcceptedConnections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

namespace {

std::optional<int> inetPort(int fd, int (*query)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address {};
    socklen_t length = sizeof address;
    if (query(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) {
        return std::nullopt;
    }
    return ntohs(address.sin_port);
}

/// A duplicate of the socket accepted on `localPort` whose peer has `peerPort`, or -1. Each candidate
/// is checked on a duplicate of its own: a number that another thread closes and reuses meanwhile
/// then names some other object, which the check turns away.
int duplicateOf(int localPort, int peerPort)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        const auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), fd);
        if (parseError != std::errc {} || end != name.data() + name.size()) {
            continue;
        }
        const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (duplicate < 0) {
            continue;
        }
        if (inetPort(duplicate, ::getsockname) == localPort && inetPort(duplicate, ::getpeername) == peerPort) {
            return duplicate;
        }
        ::close(duplicate);
    }
    return -1;
}

} // namespace

AcceptedConnections::AcceptedConnections(int localPort)
    : localPort_(localPort)
{
}

AcceptedConnections::~AcceptedConnections()
{
    for (const auto& [thread, duplicate] : duplicates_) {
        ::close(duplicate);
    }
}

void AcceptedConnections::noteCurrent(int peerPort, std::optional<int> tlsSocket)
{
    const std::thread::id self = std::this_thread::get_id();
    {
        std::lock_guard lock(mutex_);
        if (duplicates_.contains(self)) {
            return;
        }
    }
    // The connection stays open while its request is served, so its socket is there to find.
    const int duplicate = tlsSocket ? ::fcntl(*tlsSocket, F_DUPFD_CLOEXEC, 0) : duplicateOf(localPort_, peerPort);
    if (duplicate < 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    duplicates_.emplace(self, duplicate);
}

void AcceptedConnections::currentEnded()
{
    std::lock_guard lock(mutex_);
    if (const auto found = duplicates_.find(std::this_thread::get_id()); found != duplicates_.end()) {
        ::close(found->second);
        duplicates_.erase(found);
    }
}

void AcceptedConnections::shutDownCurrent()
{
    std::lock_guard lock(mutex_);
    if (const auto found = duplicates_.find(std::this_thread::get_id()); found != duplicates_.end()) {
        ::shutdown(found->second, SHUT_RDWR);
    }
}

void AcceptedConnections::shutDownAll()
{
    std::lock_guard lock(mutex_);
    for (const auto& [thread, duplicate] : duplicates_) {
        ::shutdown(duplicate, SHUT_RDWR);
    }
}

} // namespace testing_support
