#pragma once

namespace core {

class MainDispatcher;

/// Installs a Main dispatcher for its own lifetime and puts the previous one back afterwards.
class ScopedMainDispatcher {
public:
    explicit ScopedMainDispatcher(MainDispatcher& main);
    ~ScopedMainDispatcher();
    ScopedMainDispatcher(const ScopedMainDispatcher&) = delete;
    ScopedMainDispatcher& operator=(const ScopedMainDispatcher&) = delete;

private:
    MainDispatcher* previous_;
};

} // namespace core
