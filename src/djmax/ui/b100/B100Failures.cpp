#include "djmax/ui/b100/B100Failures.h"

#include "djmax/ui/b100/B100Texts.h"

#include "djmax/ui/b100/B100Generation.h"
#include "djmax/ui/context/ExportFetch.h"

#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <new>

namespace djmax::ui {

namespace {

// The board the re-queried records could not make (b100Input's refusals).
bool boardRefusal(const std::exception& failure)
{
    if (dynamic_cast<const core::Failure*>(&failure) == nullptr) {
        return false;
    }
    const QString what = QString::fromUtf8(failure.what());
    const std::array<QString, 3> refusals { B100Texts::noModeRecords(), B100Texts::incompleteGroups(),
        B100Texts::nothingToDraw() };
    return std::find(refusals.begin(), refusals.end(), what) != refusals.end();
}

std::optional<std::string> oneText(const std::exception& failure, const QString& text)
{
    if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
        return text.toStdString();
    }
    return std::nullopt;
}

} // namespace

::ui::room::FailureTexts b100GenerationFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = B100Texts::generationFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const B100TimedOut*>(&failure) != nullptr) {
            return B100Texts::generationTimedOut().toStdString();
        }
        if (dynamic_cast<const B100BudgetException*>(&failure) != nullptr) {
            return B100Texts::memoryBudgetShort().toStdString();
        }
        if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
            return B100Texts::allocationFailed().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

::ui::room::FailureTexts b100RequeryFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = B100Texts::requeryFailed().toStdString();
    texts.known = [refresh = exportFetchFailures().known](const std::exception& failure) -> std::optional<std::string> {
        if (std::optional<std::string> text = refresh(failure)) {
            return text;
        }
        if (boardRefusal(failure)) {
            return std::string(failure.what());
        }
        return std::nullopt;
    };
    return texts;
}

::ui::room::FailureTexts b100StyleFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = B100Texts::styleSaveFailed().toStdString();
    texts.known = [](const std::exception& failure) { return oneText(failure, B100Texts::styleSaveFailed()); };
    return texts;
}

::ui::room::FailureTexts b100PreviewFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = B100Texts::previewUnavailable().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
            return B100Texts::previewOutOfMemory().toStdString();
        }
        return oneText(failure, B100Texts::previewUnavailable());
    };
    return texts;
}

} // namespace djmax::ui
