/*
 * Builds a personal screen on a fake backend together with the message bar, links, room view and
 * main dispatcher it needs, so a test can act on it and read back what happened. Calls to the view
 * and links are recorded in vectors, posted texts wait in a collector, and unexpected exceptions
 * are counted. Members are declared in dependency order, because later ones refer to earlier ones
 * and C++ destroys them in reverse. The destructor ends the screen and its tasks before any of
 * that goes.
 */
#pragma once

#include "FakePersonalBackend.h"

#include "account/ui/personal/PersonalScreen.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/KeyedItem.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/RoomView.h"

#include <QCoreApplication>
#include <QList>
#include <QQuickItem>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace account::ui::personal::test {

/// The keys of `items`, in order.
inline QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

/// Links that record what they are asked to open, and fail it on request.
class RecordingLinks final : public ::ui::ExternalLinks {
public:
    // Keeps a reference only, so the message bar must outlive this object.
    explicit RecordingLinks(design::TransientMessages& messages)
        : messages_(messages)
    {
    }
    void open(const std::string& url, std::function<void()> onFailure) override
    {
        // Recorded before the refusal, so a refused address appears in the list too.
        opened.push_back(url);
        if (refuse) {
            onFailure();
        }
    }
    void openBrowser(const std::string& url, std::function<void()> onFailure) override
    {
        // Goes through open(), so both ways are recorded in one list and refused by the same
        // switch.
        open(url, std::move(onFailure));
    }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    // The result of sending is dropped on purpose; a test sees the text through the harness's
    // collector.
    void showMessage(const std::string& message) override { static_cast<void>(messages_.send(message)); }

    std::vector<std::string> opened;
    // Stays in force until a test sets it back.
    bool refuse = false;

private:
    design::TransientMessages& messages_;
};

/// A personal screen over a fake data space, with the room's view, message bar and links of its
/// own, Main pumped by the Qt event loop.
struct PersonalHarness {
    explicit PersonalHarness(PersonalState initial = FakePersonalBackend::initialData(),
        PersonalPlacement placement = { 2, true, true }, AboutServices about = {})
        : backend(std::make_shared<FakePersonalBackend>(std::move(initial)))
    {
        // Built in the constructor body, when all members the environment refers to exist. The
        // handler counts exceptions for tests to check.
        screen = std::make_unique<PersonalScreen>(
            PersonalScreen::Environment { scope, messages, links, view, [this](std::exception_ptr) { ++reported; } },
            backend, placement, "https://v-archive.example:8443/", std::move(about));
    }
    ~PersonalHarness()
    {
        // The screen's tasks end before what they use goes; Main never waits, so from a thread.
        screen.reset();
        std::thread([this] { scope.cancelAndJoin(); }).join();
        // Delivers what the ended tasks still had queued for Main while the dispatcher and the
        // other members are alive; they are destroyed only after this body.
        QCoreApplication::processEvents();
    }
    // The callbacks capture this and members hold references to each other, so a copy would act on
    // the original.
    PersonalHarness(const PersonalHarness&) = delete;
    PersonalHarness& operator=(const PersonalHarness&) = delete;

    /// The texts posted to the message bar since the last call.
    std::vector<std::string> posted()
    {
        // Takes what is already there without running the event loop, so a text still under way is
        // not included.
        std::vector<std::string> texts;
        while (std::optional<std::string> text = shown.tryReceive()) {
            texts.push_back(*text);
        }
        return texts;
    }
    /// Waits for one posted text.
    std::optional<std::string> nextPosted()
    {
        std::optional<std::string> text;
        (void)testing_support::pumpUntil([&] {
            // Receiving removes the text from the collector, so it is kept in the outer variable.
            // If none comes, that stays empty and the caller's comparison fails.
            text = shown.tryReceive();
            return text.has_value();
        });
        return text;
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    design::TransientMessages messages;
    // Collecting starts before the screen exists, so texts posted early are not missed. It needs
    // messages, which is therefore declared above.
    core::EventFlow<std::string>::Collector shown = messages.messages().collect();
    RecordingLinks links { messages };
    std::vector<QString> routes;
    std::vector<int> tabs;
    ::ui::room::RoomView view { ::ui::room::RoomView::Moves { [this](const QString& route) {
                                                                 // Records the move and then carries it out, so a
                                                                 // test can check either the list of requests or the
                                                                 // view's resulting place.
                                                                 routes.push_back(route);
                                                                 ::ui::room::RoomView::Place place = view.place();
                                                                 place.route = route;
                                                                 view.setPlace(place);
                                                             },
        [] {},
        [this](int tab) {
            tabs.push_back(tab);
            ::ui::room::RoomView::Place place = view.place();
            // Changes only the tab of the current place and leaves the route as it is.
            place.tab = tab;
            view.setPlace(place);
        },
        {}, [this] { ++guideReplays; }, [this] { ++guideFinishes; } } };
    int guideReplays = 0;
    int guideFinishes = 0;
    // Atomic so that the handler may be called from another thread than the one reading it.
    std::atomic<int> reported = 0;
    core::Scope scope { [](std::exception_ptr) {} };
    std::shared_ptr<FakePersonalBackend> backend;
    // Declared last, after everything it uses.
    std::unique_ptr<PersonalScreen> screen;
};

} // namespace account::ui::personal::test
