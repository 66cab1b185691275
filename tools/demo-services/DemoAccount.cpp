#include "DemoServices.h"

#include "account/Credential.h"
#include "account/ServiceBootstrap.h"
#include "account/ServiceNotice.h"

#include "core/CurrentTime.h"
#include "core/json/Codec.h"
#include "support/FakeAccountService.h"

#include <memory>

namespace demo {

namespace {

constexpr const char* kEmail = "demo@scorvane.test";
constexpr const char16_t* kPassword = u"scorvane-demo";
constexpr const char* kAccountId = "d3300000-0000-4000-8000-00000000d330";
constexpr const char* kWelcomeId = "d3300000-0000-4000-8000-000000000001";

std::string bootstrapJson(const account::ServiceNotice& welcome)
{
    const account::ServiceBootstrap bootstrap { 1, core::currentTimeMillis() / 1000, { welcome }, {} };
    return core::json::encode(bootstrap, account::encodeServiceBootstrap, core::json::WriteMode::WriteDefaults);
}

} // namespace

void registerAccountService(DemoServices& services)
{
    auto& service = services.keep(std::make_unique<testing_support::FakeAccountService>());
    service.addAccount({ kAccountId, kEmail, account::deriveCredential(kPassword) });
    account::ServiceNotice welcome;
    welcome.id = kWelcomeId;
    welcome.title = "欢迎使用演示服务";
    welcome.summary = "本机回环上的演示账号服务";
    welcome.body = "这是演示账号服务发布的公告。";
    welcome.updated = core::currentTimeMillis() / 1000;
    service.publish(bootstrapJson(welcome),
        { { kWelcomeId,
            core::json::encode(welcome, account::encodeServiceNotice, core::json::WriteMode::WriteDefaults) } });
    services.note(std::string("account: sign in as ") + kEmail + " with the password scorvane-demo");
    services.set("SCORVANE_ACCOUNT_ORIGIN", service.origin());
}

} // namespace demo
