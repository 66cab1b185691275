#include "core/HttpClient.h"
#include "core/HttpTimeout.h"
#include "core/HttpTransportFailure.h"
#include "core/NetworkFailure.h"
#include "core/ResponseSink.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace core {
namespace {

using namespace std::chrono_literals;
using testing_support::getRequest;
using testing_support::loopbackClient;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::Transport;

/// A listening socket on 127.0.0.1 whose one-slot accept queue is already full, so a further
/// connection attempt is never answered: a connect that times out, on loopback, every time.
class FullListener {
public:
    FullListener()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 0) != 0
            || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen";
        }
        port_ = ntohs(address.sin_port);
        // Connect until one attempt hangs: the queue is full from then on.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int client = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(client, F_SETFL, O_NONBLOCK);
            connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            clients_.push_back(client);
            pollfd wait { client, POLLOUT, 0 };
            if (poll(&wait, 1, 50) == 0) {
                return;
            }
        }
        ADD_FAILURE() << "the accept queue never filled";
    }

    ~FullListener()
    {
        for (const int client : clients_) {
            close(client);
        }
        close(listener_);
    }

    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    [[nodiscard]] std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

HttpTimeoutKind timeoutKindOf(const HttpClient& client, const std::string& url)
{
    try {
        static_cast<void>(client.send(getRequest(url), 1 << 20));
    } catch (const HttpTimeout& timeout) {
        EXPECT_EQ(networkFailure(timeout), NetworkFailure::TIMEOUT);
        return timeout.kind();
    }
    ADD_FAILURE() << "no time-out";
    return HttpTimeoutKind::Request;
}

TEST(HttpClientTimeouts, ConnectRequestAndSocketTimeOutsAreTold)
{
    LoopbackServer server(Transport::Https);
    // Silent before the head: only the request limit can end it.
    server.reply("GET", "/slow", reply(200, "late").afterDelay(5s));
    // A head and a first piece, then silence: the socket limit ends it first.
    server.reply("GET", "/stalls", reply(200, std::string(64, 'x')).trickled(32, 5s));
    const FullListener unanswered;
    // Each client leaves only one of its limits short, so a busy machine cannot swap the kinds.
    const HttpClient connectBound = loopbackClient([](HttpClientConfig& config) { config.timeouts(5000, 150, 5000); });
    const HttpClient requestBound = loopbackClient([](HttpClientConfig& config) { config.timeouts(400, 5000, 5000); });
    const HttpClient socketBound = loopbackClient([](HttpClientConfig& config) { config.timeouts(5000, 5000, 300); });

    EXPECT_EQ(timeoutKindOf(connectBound, unanswered.url()), HttpTimeoutKind::Connect);
    EXPECT_EQ(timeoutKindOf(requestBound, server.url("/slow")), HttpTimeoutKind::Request);
    EXPECT_EQ(timeoutKindOf(socketBound, server.url("/stalls")), HttpTimeoutKind::Socket);
}

TEST(HttpClientTimeouts, ASteadyTrickleIsNotSilence)
{
    LoopbackServer server(Transport::Https);
    // Longer in all than the socket limit, never silent for long.
    server.reply("GET", "/trickle", reply(200, std::string(12, 'x')).trickled(1, 60ms));
    const HttpClient client = loopbackClient([](HttpClientConfig& config) { config.timeouts(5000, 5000, 500); });

    EXPECT_EQ(client.send(getRequest(server.url("/trickle")), 64).body.size(), 12u);
}

struct TransportCase {
    const char* name;
    Transport transport;
    bool trustTestCa;
    NetworkFailure expected;
};

void PrintTo(const TransportCase& transport, std::ostream* out)
{
    *out << transport.name;
}

class HttpClientTransport : public ::testing::TestWithParam<TransportCase> { };

TEST_P(HttpClientTransport, SortsTlsFailuresAsSsl)
{
    const TransportCase& transport = GetParam();
    LoopbackServer server(transport.transport);
    server.reply("GET", "/", reply(200));
    const HttpClient client = transport.trustTestCa ? loopbackClient() : platformHttpClient();

    try {
        static_cast<void>(client.send(getRequest(server.url("/")), 0));
        FAIL() << "the exchange succeeded";
    } catch (const HttpTransportFailure& failure) {
        EXPECT_EQ(networkFailure(failure), transport.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientTransport,
    ::testing::Values(TransportCase { "SystemStoreOnly", Transport::Https, false, NetworkFailure::SSL },
        TransportCase { "UntrustedCa", Transport::HttpsUntrustedCa, true, NetworkFailure::SSL },
        TransportCase { "WrongHost", Transport::HttpsWrongHost, true, NetworkFailure::SSL }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HttpClientTransport, RefusedAndDroppedConnectionsAreIo)
{
    LoopbackServer server(Transport::Https);
    server.reply("GET", "/drop", testing_support::droppedConnection());
    server.reply("GET", "/cut", testing_support::generatedReply(4096).droppedAfter(100));
    LoopbackServer stopped(Transport::Https);
    const std::string refused = stopped.url("/");
    stopped.stop();
    const HttpClient client = loopbackClient();

    for (const std::string& url : { server.url("/drop"), server.url("/cut"), refused }) {
        try {
            static_cast<void>(client.send(getRequest(url), 1 << 20));
            ADD_FAILURE() << url;
        } catch (const HttpTransportFailure& failure) {
            EXPECT_EQ(networkFailure(failure), NetworkFailure::IO) << url;
            EXPECT_EQ(std::string(failure.what()).find("127.0.0.1"), std::string::npos);
        }
    }
}

TEST(HttpClientCancellation, CancellingTheTaskEndsTheTransferMidBody)
{
    LoopbackServer server(Transport::Https);
    server.reply("GET", "/slow", reply(200, std::string(64, 'x')).trickled(8, 10s));
    const HttpClient client = loopbackClient();
    std::promise<void> firstPiece;

    class SignalFirstPiece final : public ResponseSink {
    public:
        explicit SignalFirstPiece(std::promise<void>& signal)
            : signal_(signal)
        {
        }
        void head(const HttpResponseHead&) override { }
        void body(ByteView) override
        {
            if (!signalled_) {
                signalled_ = true;
                signal_.set_value();
            }
        }

    private:
        std::promise<void>& signal_;
        bool signalled_ = false;
    };

    Scope scope([](std::exception_ptr) {});
    const Deferred<bool> transfer = scope.async(Dispatchers::io(), [&] {
        SignalFirstPiece sink(firstPiece);
        try {
            client.exchange(getRequest(server.url("/slow")), sink);
        } catch (const Cancelled&) {
            return true;
        }
        return false;
    });
    ASSERT_EQ(firstPiece.get_future().wait_for(10s), std::future_status::ready);

    const auto cancelledAt = std::chrono::steady_clock::now();
    transfer.cancel();
    transfer.join();

    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, 1s);
    EXPECT_TRUE(transfer.isCancelled());
}

TEST(HttpClientCancellation, ATimeLimitAroundTheExchangeEndsIt)
{
    LoopbackServer server(Transport::Https);
    server.reply("GET", "/slow", reply(200, "late").afterDelay(10s));
    const HttpClient client = loopbackClient();

    Scope scope([](std::exception_ptr) {});
    const Deferred<bool> transfer = scope.async(Dispatchers::io(), [&] {
        try {
            withTimeout(150, [&] { return client.send(getRequest(server.url("/slow")), 64); });
        } catch (const TimeoutCancelled&) {
            return true;
        }
        return false;
    });

    EXPECT_TRUE(transfer.await());
}

TEST(NetworkFailureTable, SortsFailuresIntoKinds)
{
    struct Case {
        std::exception_ptr failure;
        NetworkFailure expected;
    };
    const std::vector<Case> cases {
        { nullptr, NetworkFailure::OTHER },
        { std::make_exception_ptr(HttpTimeout(HttpTimeoutKind::Request)), NetworkFailure::TIMEOUT },
        { std::make_exception_ptr(HttpTimeout(HttpTimeoutKind::Socket)), NetworkFailure::TIMEOUT },
        { std::make_exception_ptr(HttpTransportFailure(6, "resolve")), NetworkFailure::HOST },
        { std::make_exception_ptr(HttpTransportFailure(5, "resolve proxy")), NetworkFailure::HOST },
        { std::make_exception_ptr(HttpTransportFailure(7, "connect")), NetworkFailure::IO },
        { std::make_exception_ptr(HttpTransportFailure(56, "receive")), NetworkFailure::IO },
        { std::make_exception_ptr(HttpTransportFailure(35, "handshake")), NetworkFailure::SSL },
        { std::make_exception_ptr(HttpTransportFailure(60, "peer")), NetworkFailure::SSL },
        { std::make_exception_ptr(HttpTransportFailure(1, "cleartext")), NetworkFailure::SSL },
        { std::make_exception_ptr(IoError("closed", false)), NetworkFailure::IO },
        { std::make_exception_ptr(InvalidArgument("响应过大")), NetworkFailure::OTHER },
        { std::make_exception_ptr(InvalidState()), NetworkFailure::OTHER },
        { std::make_exception_ptr(Cancelled()), NetworkFailure::OTHER },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(networkFailure(cases[i].failure), cases[i].expected) << "case " << i;
    }
}

TEST(NetworkFailureTable, KindsKeepTheirOrder)
{
    EXPECT_EQ(static_cast<int>(NetworkFailure::HOST), 0);
    EXPECT_EQ(static_cast<int>(NetworkFailure::TIMEOUT), 1);
    EXPECT_EQ(static_cast<int>(NetworkFailure::SSL), 2);
    EXPECT_EQ(static_cast<int>(NetworkFailure::IO), 3);
    EXPECT_EQ(static_cast<int>(NetworkFailure::OTHER), 4);
}

} // namespace
} // namespace core
