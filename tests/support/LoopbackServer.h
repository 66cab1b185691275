#pragma once

#include "support/RecordedRequest.h"
#include "support/Reply.h"
#include "support/RouteHandler.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class DataSink;
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace testing_support {

class AcceptedConnections;

/// What a loopback server speaks and, for HTTPS, which certificate of TestCertificates it shows.
enum class Transport {
    Http,
    Https,
    HttpsWrongHost,
    HttpsUntrustedCa,
};

/// A real HTTP or HTTPS server on 127.0.0.1 and a free port, serving scripted routes on its own
/// threads and recording every request. Routes match the method and the path exactly as sent
/// (percent-encoding kept, query ignored), else the longest prefix route that covers the path; HEAD
/// falls back to the GET route; anything else gets an empty 404. Bodies go out exactly as
/// scripted: the server never compresses.
class LoopbackServer {
public:
    explicit LoopbackServer(Transport transport = Transport::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    /// "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    [[nodiscard]] std::string baseUrl() const;
    /// The same server named "localhost".
    [[nodiscard]] std::string localhostBaseUrl() const;
    /// baseUrl() followed by `target` ("/path?query").
    [[nodiscard]] std::string url(std::string_view target) const;

    /// Answers `method` `path` through `handler`; replaces an earlier script of the same route.
    void on(std::string method, std::string path, RouteHandler handler);
    /// Answers `method` for every path that begins with `prefix` and has no route of its own, for
    /// services whose paths carry ids; replaces an earlier prefix route of the same prefix.
    void onPrefix(std::string method, std::string prefix, RouteHandler handler);
    /// Answers every request of the route with `answer`.
    void reply(std::string method, std::string path, Reply answer);
    /// Answers the route's requests with `answers` in order; the last one then repeats.
    void replies(std::string method, std::string path, std::vector<Reply> answers);

    /// Every request received so far, in arrival order.
    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    /// Waits until at least `count` requests have arrived; false when `timeout` passed first.
    [[nodiscard]] bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    /// Stops listening, ends open connections and returns once every server thread has finished.
    /// Delays and trickled bodies in progress are cut short. Safe to call more than once.
    void stop();

private:
    void serve(const httplib::Request& request, httplib::Response& response);
    [[nodiscard]] RouteHandler handlerFor(const std::string& method, const std::string& path) const;
    void respond(Reply answer, httplib::Response& response);
    /// Writes the next piece of a streamed body; false ends the connection.
    [[nodiscard]] bool writeBody(
        const Reply& answer, std::uint64_t offset, std::uint64_t remaining, httplib::DataSink& sink);
    /// Waits `duration` unless the server stops first; false when it stopped.
    [[nodiscard]] bool pause(std::chrono::milliseconds duration) const;

    std::string scheme_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::unique_ptr<AcceptedConnections> connections_;
    std::thread thread_;
    std::atomic<bool> listenEnded_ { false };

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::pair<std::string, std::string>, RouteHandler> routes_;
    std::map<std::pair<std::string, std::string>, RouteHandler> prefixRoutes_;
    std::vector<RecordedRequest> requests_;
    bool stopping_ = false;
};

} // namespace testing_support
