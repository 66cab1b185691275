/*
 * Checks that PlatformUi::of gives C++ the same object that QML reads as a singleton, one for each
 * engine, and where the failure of a task in a scope from PlatformUi::scopeFor goes. With an owner
 * created by an engine it reaches that engine's failure handler; with a plain QObject it becomes a
 * Qt warning. The tasks run on the io dispatcher, so Collected carries the texts over to the
 * waiting test thread.
 */
#include "ui/design/PlatformUi.h"

#include <gtest/gtest.h>

#include "core/async/Dispatchers.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace design {
namespace {

// The shell fills the platform's answers before it loads any QML, as the app does.
TEST(PlatformUiOfAnEngine, IsTheSingletonThatQmlReadsEvenWhenFilledBeforeAnyImport)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    PlatformUi* filled = PlatformUi::of(engine);
    // Set before the component is compiled. If the import made an object of its own, the pointer
    // comparison below would fail.
    filled->setSystemDark(true);

    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Scorvane.Design\nQtObject { property var platform: PlatformUi; "
                      "property bool dark: PlatformUi.systemDark }",
        QUrl(QStringLiteral("qrc:/Platform.qml")));
    // Declared after the engine and the component, so the created object is destroyed before both.
    const std::unique_ptr<QObject> reader(component.create());
    ASSERT_TRUE(reader) << component.errorString().toStdString();
    EXPECT_EQ(reader->property("platform").value<QObject*>(), filled);
    EXPECT_TRUE(reader->property("dark").toBool());
    EXPECT_EQ(PlatformUi::of(engine), filled);

    QQmlEngine other;
    EXPECT_NE(PlatformUi::of(other), filled) << "each engine has its own";
}

/// Texts that reach it from any thread, and a wait for the first.
class Collected {
public:
    void add(std::string text)
    {
        // The text is stored under the lock before the notification, so a woken waiter finds the
        // list filled.
        const std::lock_guard lock(mutex_);
        texts_.push_back(std::move(text));
        changed_.notify_all();
    }
    [[nodiscard]] std::vector<std::string> waitForOne()
    {
        std::unique_lock lock(mutex_);
        // The predicate also covers a text that arrived before the wait began. After ten seconds
        // without one the result is an empty list, so a lost failure fails the comparison instead
        // of hanging the test.
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return !texts_.empty(); });
        return texts_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> texts_;
};

void failLoudly()
{
    throw std::runtime_error("the picture is gone");
}

TEST(PlatformUiScopes, SendATasksFailureToTheEnginesHandler)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Shared with the handler, which keeps the collector alive for as long as the engine holds the
    // handler.
    auto collected = std::make_shared<Collected>();
    PlatformUi::of(engine)->setFailureHandler([collected](std::exception_ptr failure) {
        try {
            // An exception_ptr can't be read directly; rethrowing it is how the handler gets at
            // the message.
            std::rethrow_exception(std::move(failure));
        } catch (const std::exception& escaped) {
            collected->add(escaped.what());
        }
    });
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject {}", QUrl(QStringLiteral("qrc:/Task.qml")));
    const std::unique_ptr<QObject> owner(component.create());
    ASSERT_TRUE(owner) << component.errorString().toStdString();

    core::Scope scope = PlatformUi::scopeFor(*owner);
    scope.launch(core::Dispatchers::io(), &failLoudly);
    EXPECT_EQ(collected->waitForOne(), std::vector<std::string> { "the picture is gone" });
}

// qInstallMessageHandler takes a plain function pointer, so its lambda can't capture anything and
// reaches the test's collector through this global. It must be set before the handler is
// installed.
Collected* warnings = nullptr;

TEST(PlatformUiScopes, WarnOfAFailureWhereNoEngineSaysWhereItGoes)
{
    Collected collected;
    warnings = &collected;
    const QtMessageHandler outer
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
              if (type == QtWarningMsg) {
                  warnings->add(message.toStdString());
              }
          });
    QObject owner;
    core::Scope scope = PlatformUi::scopeFor(owner);
    scope.launch(core::Dispatchers::io(), &failLoudly);
    // The task fails on its own time, so the wait has to come before the outer handler is put
    // back, or the warning would go there instead.
    const std::vector<std::string> warned = collected.waitForOne();
    qInstallMessageHandler(outer);
    EXPECT_EQ(warned, std::vector<std::string> { "A UI task failed: the picture is gone" });
}

} // namespace
} // namespace design
