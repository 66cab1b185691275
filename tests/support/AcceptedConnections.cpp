#include "support/AcceptedConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

namespace {

std::optional<int> inetPort(int fd, int (*query)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (query(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) {
        return std::nullopt;
    }
    return ntohs(address.sin_port);
}

bool isAcceptedConnection(int fd, int localPort, std::optional<int> peerPort)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode) || inetPort(fd, ::getsockname) != localPort) {
        return false;
    }
    // The listening socket shares the local port but has no peer.
    const std::optional<int> peer = inetPort(fd, ::getpeername);
    return peer && (!peerPort || *peer == *peerPort);
}

} // namespace

// The HTTP library never hands its connection sockets to handlers, so they are found among the
// process's descriptors by their addresses. Only sockets accepted on `localPort` have it as their
// local port; the clients' ends in the same process have it as their peer port instead.
void shutDownAcceptedConnections(int localPort, std::optional<int> peerPort)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        const auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), fd);
        if (parseError != std::errc{} || end != name.data() + name.size()) {
            continue;
        }
        if (isAcceptedConnection(fd, localPort, peerPort)) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
}

} // namespace testing_support
