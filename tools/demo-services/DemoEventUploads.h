#pragma once

#include <string>

namespace testing_support {
class FakeAccountService;
}

namespace demo {

class DemoServices;

/// The round the demo's event photo submissions belong to: the events demo lists
/// FakeAccountService::eventSubmissionsJson of it in that round's detail.
inline constexpr const char* DEMO_EVENT_ROUND = "demo-round-1";

/// The photo submissions of the demo account service: uploads are accepted (the first part 1 of
/// the run is refused once, so the form shows its retry and the retry resumes), each step is told
/// on the service's output, `accountId` already holds an approved submission of the demo round
/// with two ready photos and a review note, and "/demo/review-submission" plays the reviewer.
void serveDemoEventUploads(
    testing_support::FakeAccountService& service, DemoServices& services, const std::string& accountId);

} // namespace demo
