#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace testing_support {

/// The connections one loopback server has accepted, each held by a duplicate of its socket that the
/// thread serving it took. Shutting a connection down through its duplicate reaches exactly that
/// connection, even once the server has closed its own descriptor and the number names something
/// else; nothing but the server's own connections is ever touched.
class AcceptedConnections {
public:
    /// Connections accepted on 127.0.0.1:`localPort`.
    explicit AcceptedConnections(int localPort);
    ~AcceptedConnections();
    AcceptedConnections(const AcceptedConnections&) = delete;
    AcceptedConnections& operator=(const AcceptedConnections&) = delete;

    /// On the thread serving a request: notes its connection, from the TLS session's socket when
    /// there is one, else by its peer's port. Once per connection; later calls do nothing.
    void noteCurrent(int peerPort, std::optional<int> tlsSocket);

    /// On the thread that served a connection, once the server has closed it.
    void currentEnded();

    /// Ends the connection the calling thread serves: its peer's reads end and writes fail.
    void shutDownCurrent();

    /// Ends every connection noted and not closed yet.
    void shutDownAll();

private:
    const int localPort_;
    std::mutex mutex_;
    std::map<std::thread::id, int> duplicates_;
};

} // namespace testing_support
