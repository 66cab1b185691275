#pragma once

#include "osu/ui/history/HistoryController.h"

#include "fixtures/osu/MemoryHistoryStorage.h"
#include "fixtures/osu/SampleAnalyses.h"
#include "osu/engine/HistoryJson.h"
#include "osu/engine/OsuToolbox.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/KeyedListModel.h"
#include "ui/room/RoomView.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace osu::ui::testing {

/// The history page's controller over a real toolbox whose stored history holds `entries`, Main
/// on the Qt loop, and a room view that records where it was sent.
class HistoryHarness {
public:
    explicit HistoryHarness(std::vector<engine::HistoryEntry> entries)
        : storage(std::make_shared<testing_support::MemoryHistoryStorage>(engine::encodeHistory(entries)))
    {
        toolbox->attachHistory(storage);
        loaded = testing_support::pumpUntil([&] { return toolbox->history().value().size() == entries.size(); });
        controller = std::make_unique<HistoryController>(toolbox, view);
    }

    ~HistoryHarness()
    {
        controller.reset();
        toolbox->stop();
    }

    [[nodiscard]] QStringList keys() const
    {
        QStringList list;
        for (const design::KeyedItem& item : controller->items()->items()) {
            list.append(item.key);
        }
        return list;
    }

    /// Three saved analyses, newest first.
    static std::vector<engine::HistoryEntry> three()
    {
        return {
            { 1704272700000, "bid 1001", {}, testing_support::fourKeyAnalysis(40) },
            { 1704186300000, "bid 1002", { "Korvo", 1.5, "HR", std::nullopt, "0.72.3" },
                testing_support::sixKeyAnalysis(40) },
            { 1704099900000, "Long Night.osz", { "Mixed", 0.75, std::nullopt, "IN", "0.74.0" },
                testing_support::longNoteAnalysis(40) },
        };
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TestClock clock;
    std::shared_ptr<testing_support::MemoryHistoryStorage> storage;
    std::shared_ptr<engine::OsuToolbox> toolbox = std::make_shared<engine::OsuToolbox>(
        [](std::exception_ptr) { ADD_FAILURE() << "an unexpected failure of the analysis tool"; }, clock);
    QStringList went;
    ::ui::room::RoomView view { ::ui::room::RoomView::Moves {
        [this](const QString& route) { went.append(route); }, [] {}, [](int) {} } };
    bool loaded = false;
    std::unique_ptr<HistoryController> controller;
};

} // namespace osu::ui::testing
