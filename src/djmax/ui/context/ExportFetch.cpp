#include "djmax/ui/context/ExportFetch.h"

#include "djmax/data/DataTexts.h"

#include "djmax/ui/context/RoomBackend.h"

#include "djmax/data/AppData.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/domain/DemoData.h"

#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace djmax::ui {

namespace {

// The refresh's own refusals, worded for the page.
constexpr std::array<std::string_view, 3> kRefusals { djmax::texts::kInvalidKeyMode, djmax::texts::kExportPlayerChanged,
    djmax::texts::kConfigurePlayerFirst };

} // namespace

::ui::room::FailureTexts exportFetchFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = std::string(djmax::texts::kExportFetchFailed);
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const ArchiveException*>(&failure) != nullptr && *failure.what() != '\0') {
            return std::string(failure.what());
        }
        if (dynamic_cast<const core::InvalidArgument*>(&failure) != nullptr
            && std::find(kRefusals.begin(), kRefusals.end(), std::string_view(failure.what())) != kRefusals.end()) {
            return std::string(failure.what());
        }
        return std::nullopt;
    };
    return texts;
}

std::int64_t ExportFetch::exportPlayer(const AppData& data)
{
    return data.preferences.demoMode ? DEMO_USER_NO : data.preferences.userNo;
}

ExportFetch::ExportFetch(core::Scope& scope, std::shared_ptr<RoomBackend> backend, core::Scope::FailureHandler report,
    std::function<std::pair<const AppData*, std::string>()> current, QObject* parent)
    : QObject(parent)
    , backend_(std::move(backend))
    , current_(std::move(current))
    , work_(scope, exportFetchFailures(), std::move(report), this)
{
    connect(&work_, &::ui::room::ScreenWork::busyChanged, this, &ExportFetch::changed);
    connect(&work_, &::ui::room::ScreenWork::failed, this, &ExportFetch::failed);
}

ExportFetch::~ExportFetch() = default;

void ExportFetch::fetch(const AppData& data, std::int32_t mode, const std::string& route)
{
    if (work_.busy()) {
        return;
    }
    asked_ = Asked { exportPlayer(data), data.preferences.demoMode, mode, route };
    failure_.reset();
    // The task holds the backend, so the refresh it waits on finds it even after the room has gone.
    work_.start(
        [backend = backend_, asked = asked_] { backend->refreshForExport(asked.player, asked.mode, asked.demo); },
        [] {});
    Q_EMIT changed();
}

void ExportFetch::failed(const QString& text)
{
    if (!current_) {
        return;
    }
    const auto [data, onScreen] = current_();
    // Only a failure for the page still on screen and the same player reaches the page.
    const bool samePlayer = data != nullptr && data->preferences.demoMode == asked_.demo
        && (asked_.demo || data->preferences.userNo == asked_.player);
    if (onScreen == asked_.route && samePlayer) {
        failure_ = Failure { asked_.route, asked_.mode, text.toStdString() };
        Q_EMIT changed();
    }
}

std::optional<std::string> ExportFetch::failureFor(const std::string& route, std::int32_t mode) const
{
    if (failure_ && failure_->route == route && failure_->mode == mode) {
        return failure_->message;
    }
    return std::nullopt;
}

void ExportFetch::playerChanged()
{
    if (failure_) {
        failure_.reset();
        Q_EMIT changed();
    }
}

} // namespace djmax::ui
