/*
 * Connects libcurl to servers with different certificates and checks that the TLS handshake is
 * accepted or refused as expected. A TlsCase picks the server's transport, the host in the URL and
 * the trust anchor; the parameterised test turns these into one fetch and compares its result code
 * and body.
 */
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"
#include "support_test/CurlFetch.h"

#include <gtest/gtest.h>

#include <ostream>

namespace testing_support {
namespace {

struct TlsCase {
    const char* name;
    Transport transport;
    bool byLocalhost;
    bool trustTestCa;
    CURLcode expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TlsCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class TlsVerification : public ::testing::TestWithParam<TlsCase> { };

TEST_P(TlsVerification, SucceedsOnlyWithTheTestCaForTheRightHost)
{
    const TlsCase& tls = GetParam();
    LoopbackServer server(tls.transport);
    server.reply("GET", "/hello", reply(200, "hello"));
    FetchOptions options;
    if (tls.trustTestCa) {
        options.caFile = TestCertificates::shared().caFile();
    }
    // Both URLs lead to the same server, but libcurl checks the certificate against the host in
    // the URL, so address and name need separate cases.
    const std::string base = tls.byLocalhost ? server.localhostBaseUrl() : server.baseUrl();

    const Fetched fetched = fetch(base + "/hello", options);

    EXPECT_EQ(fetched.code, tls.expected);
    // A refused handshake ends before HTTP is exchanged, so no body may arrive.
    EXPECT_EQ(fetched.body, tls.expected == CURLE_OK ? "hello" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TlsVerification,
    ::testing::Values(TlsCase { "TrustedByAddress", Transport::Https, false, true, CURLE_OK },
        TlsCase { "TrustedByName", Transport::Https, true, true, CURLE_OK },
        TlsCase { "SystemStoreOnly", Transport::Https, false, false, CURLE_PEER_FAILED_VERIFICATION },
        TlsCase { "UntrustedCa", Transport::HttpsUntrustedCa, false, true, CURLE_PEER_FAILED_VERIFICATION },
        TlsCase { "WrongHost", Transport::HttpsWrongHost, false, true, CURLE_PEER_FAILED_VERIFICATION }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TlsVerification, HttpsBaseUrlsNameTheScheme)
{
    LoopbackServer server(Transport::Https);

    EXPECT_TRUE(server.baseUrl().starts_with("https://127.0.0.1:"));
    EXPECT_TRUE(server.localhostBaseUrl().starts_with("https://localhost:"));
}

} // namespace
} // namespace testing_support
