#pragma once

#include "osu/ui/toolbox/BeatmapPicker.h"
#include "osu/ui/toolbox/ToolboxController.h"

#include "osu/data/BeatmapHeader.h"
#include "osu/data/PickedImport.h"
#include "osu/engine/OsuToolbox.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "fixtures/osu/FakeAnalyser.h"
#include "fixtures/osu/FakeBeatmapSource.h"
#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/ZipBuilder.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/KeyedListModel.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace osu::ui::testing {

/// The toolbox page's controller over a real tool with an engine and a download source in
/// memory, Main on the Qt loop, and data folders of its own.
class ToolboxHarness {
public:
    ToolboxHarness()
    {
        source->add(1001, file(testing_support::maniaChart(4, "Bid")));
        source->add(1004, file([] {
            testing_support::ChartPlan taiko = testing_support::maniaChart(4, "Taiko");
            taiko.mode = 1;
            return taiko;
        }()));
        folder = PickedImport::defaultFolder();
        picker = new BeatmapPicker(nullptr, toolbox, analyser, folder);
        controller = std::make_unique<ToolboxController>(
            ToolboxController::Services { toolbox, analyser, nullptr, source, "osu.ppy.sh" }, picker);
    }

    ~ToolboxHarness()
    {
        controller.reset();
        toolbox->stop();
    }

    static BeatmapFile file(const testing_support::ChartPlan& plan)
    {
        const std::string text = testing_support::osuChart(plan);
        return BeatmapFile { plan.artist + " - " + plan.title + " [" + plan.version + "]", text,
            *parseBeatmapHeader(text) };
    }

    /// Writes an archive of `plans` where a user keeps files, and returns its path.
    std::string writeSet(const std::string& name, const std::vector<testing_support::ChartPlan>& plans)
    {
        testing_support::ZipBuilder zip;
        int n = 0;
        for (const auto& plan : plans) {
            std::string entry("d");
            entry += std::to_string(n++);
            entry += ".osu";
            zip.add(entry, core::bytesOf(testing_support::osuChart(plan)));
        }
        const core::Bytes bytes = zip.build();
        const std::filesystem::path path = userDir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    [[nodiscard]] QStringList keys() const
    {
        QStringList list;
        for (const design::KeyedItem& item : controller->items()->items()) {
            list.append(item.key);
        }
        return list;
    }

    [[nodiscard]] QVariantMap payload(const QString& key) const
    {
        for (const design::KeyedItem& item : controller->items()->items()) {
            if (item.key == key) {
                return item.payload.toMap();
            }
        }
        return {};
    }

    /// Pumps Main until the page lists exactly `expected`.
    bool showsKeys(const QStringList& expected)
    {
        return testing_support::pumpUntil([&] { return keys() == expected; });
    }

    bool idle()
    {
        return testing_support::pumpUntil([&] { return !toolbox->isBusy(); });
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::ScopedDataHome home;
    testing_support::TempDir userDir;
    testing_support::TestClock clock;
    std::shared_ptr<engine::OsuToolbox> toolbox = std::make_shared<engine::OsuToolbox>(
        [](std::exception_ptr) { ADD_FAILURE() << "an unexpected failure of the analysis tool"; }, clock);
    std::shared_ptr<testing_support::FakeAnalyser> analyser = std::make_shared<testing_support::FakeAnalyser>();
    std::shared_ptr<testing_support::FakeBeatmapSource> source = std::make_shared<testing_support::FakeBeatmapSource>();
    std::string folder;
    BeatmapPicker* picker = nullptr;
    std::unique_ptr<ToolboxController> controller;
};

/// The page's keys around the tool's sections.
inline QStringList page(QStringList body)
{
    body.prepend(QStringLiteral("osu-heading"));
    body.append(QStringLiteral("osu-navigation-clearance"));
    return body;
}

} // namespace osu::ui::testing
