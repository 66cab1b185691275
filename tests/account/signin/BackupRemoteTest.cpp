#include "BackupFixture.h"

#include "account/backup/BackupProtocol.h"

#include "core/Base64.h"
#include "core/Digest.h"
#include "core/json/Parser.h"
#include "support/Reply.h"

#include <gtest/gtest.h>

namespace account::signin::test {
namespace {

using backup::BackupIndex;
using backup::BackupRef;
using testing_support::FakeAccountService;
using testing_support::jsonReply;

std::vector<std::uint8_t> bytesOfSize(std::size_t size, std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
    }
    return bytes;
}

const std::string kBase = "/v1/me/game-backups/djmax/7";
const std::string kSha(64, 'a');

std::string item(std::string_view changes = "")
{
    std::string fields
        = R"("id":1,"sha":")" + kSha + R"(","bytes":8193,"parts":2,"kind":"history","button":4,"queried_at":5)";
    return "{" + fields + std::string(changes) + "}";
}

class BackupRemoteTest : public BackupFixture { };

TEST_F(BackupRemoteTest, IndexReadsEveryPageInOrderAtTheFirstPagesRevision)
{
    std::vector<FakeAccountService::CloudObject> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back({ bytesOfSize(100 + i, static_cast<std::uint8_t>(i)), i % 2 == 0 ? "history" : "snapshot",
            i % 2 == 0 ? 4 : 8, 1000 + i });
    }
    fake.serveBackups({ .revision = 9, .players = { { 7, objects } }, .pageSize = 2 });

    const BackupIndex index = callers.run([&] { return remote().index(7); });

    EXPECT_EQ(index.revision, 9);
    ASSERT_EQ(index.refs.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(index.refs[i].id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(index.refs[i].sha, core::sha256Hex(objects[i].bytes));
        EXPECT_EQ(index.refs[i].kind, objects[i].kind);
        EXPECT_EQ(index.refs[i].at, objects[i].queriedAt);
    }
    EXPECT_EQ(fake.requestsTo("GET", kBase + "/index/0/0").size(), 1U);
    EXPECT_EQ(fake.requestsTo("GET", kBase + "/index/9/2").size(), 1U);
    EXPECT_EQ(fake.requestsTo("GET", kBase + "/index/9/4").size(), 1U);
}

TEST_F(BackupRemoteTest, IndexEntriesBreakingARuleAreRefused)
{
    struct Case {
        const char* what;
        std::string changes;
        bool accepted;
    };
    const std::vector<Case> cases {
        { "valid", "", true },
        { "largest object", R"(,"bytes":1048576,"parts":128)", true },
        { "one part", R"(,"bytes":8192,"parts":1)", true },
        { "too large", R"(,"bytes":1048577,"parts":129)", false },
        { "parts not matching", R"(,"bytes":8193,"parts":1)", false },
        { "id at the cursor", R"(,"id":0)", false },
        { "upper-case digest", R"(,"sha":")" + std::string(64, 'A') + "\"", false },
        { "short digest", R"(,"sha":"abc")", false },
        { "path in digest", R"(,"sha":"../../)" + std::string(58, 'a') + "\"", false },
        { "unknown kind", R"(,"kind":"other")", false },
        { "unknown key mode", R"(,"button":7)", false },
        { "no query time", R"(,"queried_at":0)", false },
        { "empty object", R"(,"bytes":0,"parts":0)", false },
    };
    for (const Case& c : cases) {
        fake.server().reply("GET", kBase + "/index/0/0",
            jsonReply(200, R"({"revision":3,"items":[)" + item(c.changes) + R"(],"next":0})"));
        if (c.accepted) {
            EXPECT_EQ(callers.run([&] { return remote().index(7); }).refs.size(), 1U) << c.what;
        } else {
            EXPECT_EQ(failureOf([&] { (void)remote().index(7); }), "Failed requirement.") << c.what;
        }
    }
}

TEST_F(BackupRemoteTest, IndexFailsWhenPagesDisagreeOrStall)
{
    fake.server().reply("GET", kBase + "/index/0/0", jsonReply(200, R"({"revision":3,"items":[],"next":5})"));
    fake.server().reply("GET", kBase + "/index/3/5", jsonReply(200, R"({"revision":4,"items":[],"next":0})"));
    EXPECT_EQ(failureOf([&] { (void)remote().index(7); }), "云备份已变化，请重试");

    fake.server().reply("GET", kBase + "/index/0/0", jsonReply(200, R"({"revision":3,"items":[],"next":0})"));
    EXPECT_EQ(callers.run([&] { return remote().index(7); }), (BackupIndex { 3, {} }));

    // An unknown first revision lets later pages name theirs.
    fake.server().reply("GET", kBase + "/index/0/0", jsonReply(200, R"({"revision":0,"items":[],"next":5})"));
    fake.server().reply("GET", kBase + "/index/0/5", jsonReply(200, R"({"revision":8,"items":[],"next":0})"));
    EXPECT_EQ(callers.run([&] { return remote().index(7).revision; }), 8);

    fake.server().reply("GET", kBase + "/index/3/5", jsonReply(200, R"({"revision":3,"items":[],"next":5})"));
    fake.server().reply("GET", kBase + "/index/0/0", jsonReply(200, R"({"revision":3,"items":[],"next":5})"));
    EXPECT_EQ(failureOf([&] { (void)remote().index(7); }), "Failed requirement.");

    EXPECT_EQ(failureOf([&] { (void)remote().index(0); }), "Failed requirement.");
}

TEST_F(BackupRemoteTest, DownloadJoinsThePartsAndChecksLengthAndDigest)
{
    const std::vector<std::uint8_t> object = bytesOfSize(8193, 7);
    fake.serveBackups({ .revision = 2, .players = { { 7, { { object } } } } });
    const BackupIndex index = callers.run([&] { return remote().index(7); });
    ASSERT_EQ(index.refs.size(), 1U);
    EXPECT_EQ(index.refs[0].parts, 2);

    EXPECT_EQ(callers.run([&] { return remote().download(7, index.refs[0]); }), object);

    // Line breaks inside the Base64 text are skipped.
    const std::string parts = kBase + "/objects/" + index.refs[0].sha + "/parts/";
    const std::string tail = core::base64Encode(std::vector<std::uint8_t> { object.back() });
    fake.server().reply("GET", parts + "1",
        jsonReply(200, R"({"bytes":8193,"parts":2,"data":")" + tail.substr(0, 2) + "\\n" + tail.substr(2) + "\"}"));
    EXPECT_EQ(callers.run([&] { return remote().download(7, index.refs[0]); }), object);

    fake.server().reply("GET", parts + "1", jsonReply(200, R"({"bytes":8193,"parts":2,"data":"%%%"})"));
    EXPECT_EQ(failureOf([&] { (void)remote().download(7, index.refs[0]); }), "备份编码无效");

    fake.server().reply("GET", parts + "1", jsonReply(200, R"({"bytes":8193,"parts":2,"data":"AAA="})"));
    EXPECT_EQ(failureOf([&] { (void)remote().download(7, index.refs[0]); }), "Failed requirement.");

    fake.server().reply("GET", parts + "1", jsonReply(200, R"({"bytes":8193,"parts":2,"data":"AA=="})"));
    EXPECT_EQ(failureOf([&] { (void)remote().download(7, index.refs[0]); }), "云备份摘要不符，本机数据未修改");

    fake.server().reply("GET", parts + "1", jsonReply(200, R"({"bytes":8192,"parts":2,"data":")" + tail + "\"}"));
    EXPECT_EQ(failureOf([&] { (void)remote().download(7, index.refs[0]); }), "Failed requirement.");
}

TEST_F(BackupRemoteTest, UploadSendsPartsThenCommitsUnlessTheServiceCompletesEarly)
{
    const std::vector<std::uint8_t> object = bytesOfSize(8193, 3);
    const std::string base = kBase + "/objects/" + core::sha256Hex(object);
    fake.server().reply("PUT", base + "/parts/0", jsonReply(200, R"({"complete":false})"));
    fake.server().reply("PUT", base + "/parts/1", jsonReply(200, "{}"));
    fake.server().reply("POST", base + "/commit", jsonReply(200, "{}"));
    callers.run([&] {
        remote().upload(7, object);
        return true;
    });
    const auto second = fake.requestsTo("PUT", base + "/parts/1");
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0].body,
        R"({"parts":2,"bytes":8193,"data":")" + core::base64Encode(std::vector<std::uint8_t> { object.back() })
            + "\"}");
    EXPECT_EQ(fake.requestsTo("POST", base + "/commit").size(), 1U);

    fake.server().reply("PUT", base + "/parts/0", jsonReply(200, R"({"complete":"TRUE"})"));
    callers.run([&] {
        remote().upload(7, object);
        return true;
    });
    EXPECT_EQ(fake.requestsTo("PUT", base + "/parts/1").size(), 1U);
    EXPECT_EQ(fake.requestsTo("POST", base + "/commit").size(), 1U);

    const std::string empty = kBase + "/objects/" + core::sha256Hex({});
    fake.server().reply("POST", empty + "/commit", jsonReply(200, "{}"));
    callers.run([&] {
        remote().upload(7, {});
        return true;
    });
    EXPECT_EQ(fake.requestsTo("POST", empty + "/commit").size(), 1U);
}

TEST_F(BackupRemoteTest, SaveQqSendsTheNumberWithTheExpectedRevision)
{
    fake.server().reply("PUT", "/v1/me/game-backups/qq", jsonReply(200, R"({"qq":"123456","qq_revision":4})"));
    EXPECT_EQ(callers.run([&] { return remote().saveQq("123456", 3); }), (backup::CloudQq { "123456", 4 }));
    EXPECT_EQ(fake.requestsTo("PUT", "/v1/me/game-backups/qq").at(0).body, R"({"qq":"123456","expected_revision":3})");
}

TEST(CloudQqTest, AcceptsAnEmptyOrWellFormedNumberAndARevisionOfZeroOrMore)
{
    const std::vector<std::pair<const char*, bool>> cases {
        { R"({"qq":"","qq_revision":0})", true },
        { R"({"qq":"10001","qq_revision":"5"})", true },
        { R"({"qq":"12345678901","qq_revision":1})", true },
        { R"({"qq":"123456789012","qq_revision":1})", false },
        { R"({"qq":"01234567","qq_revision":1})", false },
        { R"({"qq":"1234","qq_revision":1})", false },
        { R"({"qq":null,"qq_revision":1})", false },
        { R"({"qq":"12345","qq_revision":-1})", false },
    };
    for (const auto& [json, valid] : cases) {
        if (valid) {
            EXPECT_NO_THROW((void)backup::parseCloudQq(core::json::parse(json))) << json;
        } else {
            EXPECT_THROW((void)backup::parseCloudQq(core::json::parse(json)), core::InvalidArgument) << json;
        }
    }
}

} // namespace
} // namespace account::signin::test
