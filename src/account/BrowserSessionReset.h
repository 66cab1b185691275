#pragma once

namespace account {

/// What the account service does to the community site's web data whenever it forgets the
/// signed-in session (sign-out, a final 401, a stored session it cannot restore): the desktop
/// closes any community view and drops the owner's web profile, on Main. Called on any thread.
class BrowserSessionReset {
public:
    virtual ~BrowserSessionReset() = default;
    virtual void reset() = 0;

protected:
    BrowserSessionReset() = default;
    BrowserSessionReset(const BrowserSessionReset&) = default;
    BrowserSessionReset& operator=(const BrowserSessionReset&) = default;
};

} // namespace account
