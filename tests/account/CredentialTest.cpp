#include "account/Credential.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace account {
namespace {

TEST(Credential, IsTheTaggedDigestOfThePrefixAndThePasswordAsTyped)
{
    // Digests worked out independently of this code, over "pm-gask:vorbultine:q5", NUL and the password.
    const std::vector<std::pair<std::u16string, std::string>> cases {
        { u"", "qz2.Hp-_1PsK2VmehCzltiYk1xofaDnDg7aTS0MaHsdXSFA" },
        { u"hunter2", "qz2.Dr8gZsSZ8GL5MnwAw9YTTyyMdUtbw_eaWkCSt9zn8KE" },
        { u" hunter2 ", "qz2.Wn1GV9ODzDhzv8CD2qce5u6wYBSlnhggalBozxuc6bg" },
        { u"pass word", "qz2.GtBsmpz5LsSd419ySEPxDDfi-odWdg6PKBUnbInMP4Q" },
        { u"密码\U0001F3B5", "qz2.YSfvL1HgmIKGnCVR9Sh4Sc0S33GObgQXuJq6NKuWXmM" },
    };
    for (const auto& [password, credential] : cases) {
        EXPECT_EQ(deriveCredential(password), credential);
        EXPECT_EQ(deriveCredential(password).size(), 47U);
    }
}

TEST(Credential, ALoneSurrogateIsRefused)
{
    for (const std::u16string& password : { std::u16string(u"abc\xD83C"), std::u16string(u"\xDFB5x"),
             std::u16string(u"a\xD83C"
                            u"b"),
             std::u16string(u"\xDFB5\xD83C") }) {
        EXPECT_EQ(
            testing_support::failureText<core::InvalidArgument>([&] { static_cast<void>(deriveCredential(password)); }),
            "密码包含无效字符");
    }
}

} // namespace
} // namespace account
