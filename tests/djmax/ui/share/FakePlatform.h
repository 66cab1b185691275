#pragma once

#include "core/async/Scope.h"
#include "ui/export/B100Actions.h"
#include "ui/export/B100Platform.h"

#include <atomic>
#include <functional>
#include <memory>

namespace share_test {

/// An export platform without a desktop: a set memory budget, real PNG encoding, no pictures, and
/// save and share actions that only count what they were handed after the platform's checks.
class FakePlatform final : public ::ui::B100Platform {
public:
    explicit FakePlatform(::ui::B100PlatformOptions options);

    [[nodiscard]] ::ui::B100Actions& actions() override { return actions_; }
    [[nodiscard]] QImage cover(const std::string&, int) override { return {}; }
    [[nodiscard]] QImage image(const std::string&, int) override { return {}; }
    [[nodiscard]] QByteArray png(const QImage& image) override;
    [[nodiscard]] std::int64_t memoryBudget(std::int64_t heldBytes) const override;

    /// The budget before held bytes; shared by every platform of a test.
    static std::atomic<std::int64_t> budget;
    static std::atomic<std::int64_t> lastHeld;
    static std::atomic<int> shared;
    static std::atomic<int> saved;
    static std::atomic<int> refused;

    ::ui::B100PlatformOptions options;

private:
    // Its operations run nothing, so nothing reaches it.
    core::Scope scope_ { core::Scope::failuresHandledByTasks() };
    ::ui::B100Actions actions_ { scope_, core::Scope::failuresHandledByTasks() };
};

} // namespace share_test
