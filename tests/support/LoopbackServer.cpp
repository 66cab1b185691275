/*
 * Runs a cpp-httplib server whose catch-all handler, serve(), records each request, looks up its
 * scripted route and sends the reply whole or in timed pieces. Requests are handled on pool
 * threads while the test thread adds routes and reads the record, so mutex_ guards the routes, the
 * recorded requests and the stopping flag. The condition variable changed_ serves both tests
 * waiting for requests and replies that are pausing. Stopping sets the flag first, which cuts
 * pauses short, then ends the connections and joins the listening thread.
 */
#include "support/LoopbackServer.h"

#include "support/AcceptedConnections.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <exception>
#include <stdexcept>

namespace testing_support {

namespace {

// Caps a piece when the reply sets no chunkBytes, so a large streamed body is produced 64 KiB at a
// time and not in one buffer.
constexpr std::uint64_t kLargestWrite = 64 * 1024;
constexpr const char* kDefaultContentType = "text/plain";

// A peer hanging up mid-reply makes the library's next write raise SIGPIPE, which would end the
// whole test process; the server should just see that write fail.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// A TLS server whose certificate or key did not load is still returned; the constructor finds out
// through is_valid().
std::unique_ptr<httplib::Server> makeServer(Transport transport)
{
    if (transport == Transport::Http) {
        return std::make_unique<httplib::Server>();
    }
    const TestCertificates& certificates = TestCertificates::shared();
    const PemPair& pair = transport == Transport::Https ? certificates.server()
        : transport == Transport::HttpsWrongHost        ? certificates.wrongHostServer()
                                                        : certificates.untrustedServer();
    return std::make_unique<httplib::SSLServer>(pair.certificate.c_str(), pair.privateKey.c_str());
}

std::string decimal(int value)
{
    // Sixteen characters hold any 32-bit int, the longest being "-2147483648" with 11, so the
    // conversion cannot run out of room.
    std::array<char, 16> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return { digits.data(), end };
}

// The library adds the connection's addresses to the received fields for its own use.
bool isLibraryField(const std::string& name)
{
    return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
}

RecordedRequest record(const httplib::Request& request)
{
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.target = request.target;
    // Splits at the first question mark and decodes nothing: "/a?b=1?c" gives path "/a" and query
    // "b=1?c". Without one, the path is the whole target and the query stays empty.
    const auto question = request.target.find('?');
    recorded.path = request.target.substr(0, question);
    if (question != std::string::npos) {
        recorded.query = request.target.substr(question + 1);
    }
    for (const auto& [name, value] : request.headers) {
        if (!isLibraryField(name)) {
            recorded.headers.emplace_back(name, value);
        }
    }
    recorded.body = request.body;
    return recorded;
}

// A throwing handler is a broken test, not a server fault: report it where the test will see it.
Reply scriptedAnswer(const RouteHandler& handler, const RecordedRequest& request)
{
    try {
        return handler(request);
    } catch (const std::exception& error) {
        // Records the failure without leaving the function, so the client still gets the 500
        // below.
        ADD_FAILURE() << "route " << request.method << ' ' << request.path << " threw: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "route " << request.method << ' ' << request.path << " threw";
    }
    return reply(500);
}

/// The library's thread pool, telling `connections` when a thread is done with its connection.
class TrackedThreads final : public httplib::TaskQueue {
public:
    explicit TrackedThreads(AcceptedConnections& connections)
        : connections_(connections)
    {
    }

    void enqueue(std::function<void()> serve) override
    {
        // Wraps the task so that currentEnded() runs on the very thread that served the
        // connection, after the library has finished with it.
        threads_.enqueue([this, serve = std::move(serve)] {
            serve();
            connections_.currentEnded();
        });
    }

    void shutdown() override { threads_.shutdown(); }

private:
    AcceptedConnections& connections_;
    httplib::ThreadPool threads_ { CPPHTTPLIB_THREAD_POOL_COUNT };
};

// True when the reply needs control over how its bytes leave. The drop limit is tested for
// presence, not value, so a drop after 0 bytes is streamed as well.
bool isStreamed(const Reply& answer)
{
    return answer.generatedSize || answer.chunkBytes > 0 || answer.chunkedEncoding || answer.dropAfterBytes;
}

} // namespace

LoopbackServer::LoopbackServer(Transport transport)
    : scheme_(transport == Transport::Http ? "http" : "https")
    , server_(makeServer(transport))
{
    ignoreBrokenPipes();
    if (!server_->is_valid()) {
        throw std::runtime_error("loopback server: the TLS certificate could not be loaded");
    }
    // Trickled pieces must leave when written, not when Nagle's algorithm lets them.
    server_->set_tcp_nodelay(true);
    const httplib::Server::Handler serveAll
        = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
    // Matches every path, leaving the choice of route to handlerFor(). The library passes HEAD
    // requests to its GET handlers, so they arrive here too.
    const std::string anyPath = ".*";
    server_->Get(anyPath, serveAll)
        .Post(anyPath, serveAll)
        .Put(anyPath, serveAll)
        .Patch(anyPath, serveAll)
        .Delete(anyPath, serveAll)
        .Options(anyPath, serveAll);

    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) {
        throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    }
    // Needs the bound port, and must exist before listening starts because the task queue made
    // there refers to it.
    connections_ = std::make_unique<AcceptedConnections>(port_);
    server_->new_task_queue = [this] { return new TrackedThreads(*connections_); };
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Set however listening ends, so the constructor's wait below also finishes when listening
        // fails at once.
        listenEnded_ = true;
    });
    // stop() can only end an accept loop that has started.
    while (!server_->is_running() && !listenEnded_) {
        std::this_thread::yield();
    }
    // The destructor does not run for a constructor that throws, and destroying a joinable
    // std::thread terminates the process, so the thread is joined first.
    if (listenEnded_) {
        thread_.join();
        throw std::runtime_error("loopback server: listening on 127.0.0.1 failed");
    }
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

std::string LoopbackServer::baseUrl() const
{
    return scheme_ + "://127.0.0.1:" + decimal(port_);
}

std::string LoopbackServer::localhostBaseUrl() const
{
    return scheme_ + "://localhost:" + decimal(port_);
}

std::string LoopbackServer::url(std::string_view target) const
{
    return baseUrl() + std::string(target);
}

void LoopbackServer::on(std::string method, std::string path, RouteHandler handler)
{
    std::lock_guard lock(mutex_);
    routes_.insert_or_assign({ std::move(method), std::move(path) }, std::move(handler));
}

void LoopbackServer::onPrefix(std::string method, std::string prefix, RouteHandler handler)
{
    std::lock_guard lock(mutex_);
    prefixRoutes_.insert_or_assign({ std::move(method), std::move(prefix) }, std::move(handler));
}

void LoopbackServer::reply(std::string method, std::string path, Reply answer)
{
    on(std::move(method), std::move(path), [answer = std::move(answer)](const RecordedRequest&) { return answer; });
}

void LoopbackServer::replies(std::string method, std::string path, std::vector<Reply> answers)
{
    // An empty list would have no reply to index, and size() - 1 would wrap around.
    if (answers.empty()) {
        throw std::invalid_argument("loopback server: a reply sequence needs at least one reply");
    }
    struct Sequence {
        std::mutex mutex;
        std::vector<Reply> answers;
        std::size_t next = 0;
    };
    // Shared because a std::function must be copyable and a mutex is not. Every copy that
    // handlerFor() hands out then advances the same position.
    auto sequence = std::make_shared<Sequence>();
    sequence->answers = std::move(answers);
    on(std::move(method), std::move(path), [sequence](const RecordedRequest&) {
        std::lock_guard lock(sequence->mutex);
        const Reply& current = sequence->answers[sequence->next];
        // Stays on the last index: three answers are served as 0, 1, 2, 2, and so on.
        sequence->next = std::min(sequence->next + 1, sequence->answers.size() - 1);
        return current;
    });
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // A stop() wakes this wait but does not satisfy it; only the number of requests or the timeout
    // ends it.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void LoopbackServer::stop()
{
    {
        // Changing the flag under the mutex keeps a pause() that has just tested it, but is not
        // yet asleep, from missing the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // A later call, such as the destructor's after an explicit stop(), finds the thread already
    // joined and has nothing left to do.
    if (!thread_.joinable()) {
        return;
    }
    server_->stop();
    // Idle keep-alive connections and writes to a stalled reader would hold the server's threads
    // for seconds; ending every connection lets them finish now.
    connections_->shutDownAll();
    // The library shuts its task queue down before listening returns, so this join also waits for
    // the pool threads.
    thread_.join();
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response)
{
    connections_->noteCurrent(
        request.remote_port, request.ssl != nullptr ? std::optional<int>(SSL_get_fd(request.ssl)) : std::nullopt);
    // Taken before Accept-Encoding is erased below, so tests still see that header as the client
    // sent it.
    const RecordedRequest recorded = record(request);
    // The library compresses any reply whose client accepts it; tests need the scripted bytes.
    // The request object itself is not const, only the library's view of it.
    const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
    const RouteHandler handler = handlerFor(recorded.method, recorded.path);
    {
        // Recorded before the handler runs, so a handler calling requests() finds its own request,
        // and waitForRequests() can return while the reply is still delayed. The lock is released
        // first, so handlers may use the server's own methods without deadlock.
        std::lock_guard lock(mutex_);
        requests_.push_back(recorded);
    }
    changed_.notify_all();

    // The free function is qualified because the member reply() hides it here.
    Reply scripted = handler ? scriptedAnswer(handler, recorded) : testing_support::reply(404);
    // The delay comes first, so a reply that drops before its headers still waits. A pause cut
    // short by stop() ends the same way, with no reply.
    if (!pause(scripted.delay) || scripted.dropBeforeHeaders) {
        connections_->shutDownCurrent();
        return;
    }
    respond(std::move(scripted), response);
}

RouteHandler LoopbackServer::handlerFor(const std::string& method, const std::string& path) const
{
    std::lock_guard lock(mutex_);
    // An exact route wins over any prefix. Among prefixes the longest wins: "/a/b/7" takes "/a/b/"
    // over "/a/". Starting at length 0 with >= lets an empty prefix match as a catch-all.
    const auto lookup = [&](const std::string& asked) -> RouteHandler {
        if (const auto found = routes_.find({ asked, path }); found != routes_.end()) {
            return found->second;
        }
        const RouteHandler* longest = nullptr;
        std::size_t length = 0;
        for (const auto& [key, handler] : prefixRoutes_) {
            if (key.first == asked && path.starts_with(key.second) && key.second.size() >= length) {
                longest = &handler;
                length = key.second.size();
            }
        }
        return longest != nullptr ? *longest : RouteHandler {};
    };
    RouteHandler handler = lookup(method);
    // Reached only when HEAD has neither an exact nor a prefix route, so a HEAD prefix route beats
    // an exact GET route.
    if (!handler && method == "HEAD") {
        handler = lookup("GET");
    }
    return handler;
}

void LoopbackServer::respond(Reply answer, httplib::Response& response)
{
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    const std::uint64_t size = answer.bodySize();
    // The library's body providers never finish an empty body, and an empty body needs no type.
    if (size == 0) {
        return;
    }
    const std::string type
        = response.has_header("Content-Type") ? response.get_header_value("Content-Type") : kDefaultContentType;
    // The type is handed over with the body below; headers may repeat, so keeping this entry could
    // send it twice.
    response.headers.erase("Content-Type");
    if (!isStreamed(answer)) {
        response.set_content(answer.body, type);
        return;
    }
    // The library calls the providers after respond() has returned, so they share ownership of the
    // reply.
    auto streamed = std::make_shared<const Reply>(std::move(answer));
    if (streamed->chunkedEncoding) {
        response.set_chunked_content_provider(
            type, [this, streamed, size](std::size_t offset, httplib::DataSink& sink) {
                // No length is announced in chunked encoding, so the end must be signalled. A
                // 10-byte body in pieces of 4 is asked for at offsets 0, 4, 8 and then 10, which
                // finishes it.
                if (offset >= size) {
                    sink.done();
                    return true;
                }
                return writeBody(*streamed, offset, size - offset, sink);
            });
        return;
    }
    // Announces the full size even when dropAfterBytes will cut the body, so the client can tell
    // that bytes are missing.
    response.set_content_provider(
        size, type, [this, streamed](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return writeBody(*streamed, offset, length, sink);
        });
}

bool LoopbackServer::writeBody(
    const Reply& answer, std::uint64_t offset, std::uint64_t remaining, httplib::DataSink& sink)
{
    // With 10 bytes, chunkBytes 4 and dropAfterBytes 6, the pieces are 4 and 2 bytes, and the call
    // at offset 6 returns false, ending the connection. A drop limit at or beyond the body's size
    // is never reached.
    std::uint64_t room = std::min(remaining, answer.chunkBytes > 0 ? answer.chunkBytes : kLargestWrite);
    if (answer.dropAfterBytes) {
        if (offset >= *answer.dropAfterBytes) {
            return false;
        }
        room = std::min(room, *answer.dropAfterBytes - offset);
    }
    const auto count = static_cast<std::size_t>(room);
    std::string piece(count, '\0');
    answer.copyBody(offset, count, piece.data());
    if (!sink.write(piece.data(), count)) {
        return false;
    }
    // Pauses only between pieces, not after the last, and only when chunkBytes is set. A stop
    // during the pause returns false and ends the connection.
    const bool more = offset + count < answer.bodySize();
    return !more || answer.chunkBytes == 0 || pause(answer.chunkPause);
}

bool LoopbackServer::pause(std::chrono::milliseconds duration) const
{
    std::unique_lock lock(mutex_);
    if (duration.count() <= 0) {
        return !stopping_;
    }
    // New requests notify changed_ as well, so the predicate sends the wait back to sleep until
    // the time is up or the server stops.
    return !changed_.wait_for(lock, duration, [this] { return stopping_; });
}

} // namespace testing_support
