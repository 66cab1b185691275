#pragma once

#include "core/async/Scope.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace ui::room {
class ScreenWork;
}

namespace ui {

/// The save and share actions of one export platform and what they report: the work of the one
/// that runs (another request is ignored while it is busy) and the message of the last one. The
/// platform installs the four operations and runs them on the work; until then they do nothing.
/// Main thread only.
class B100Actions : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)
    /// The last export message; empty when there is none.
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged FINAL)

public:
    using BytesOperation = std::function<void(const QByteArray& png)>;
    using FileOperation = std::function<void(const std::string& path)>;

    /// The work runs in a child of `scope`; a failure the operations do not end goes to `report`.
    B100Actions(core::Scope& scope, core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~B100Actions() override;

    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }

    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    [[nodiscard]] QString messageText() const;
    void setMessage(std::optional<std::string> message);

    void install(BytesOperation saveBytes, BytesOperation shareBytes, FileOperation saveFile, FileOperation shareFile);

    /// Exports PNG bytes: saved into the Pictures folder, or shared.
    Q_INVOKABLE void saveBytes(const QByteArray& png);
    Q_INVOKABLE void shareBytes(const QByteArray& png);
    /// Exports a PNG file (the path in UTF-8) the same ways.
    Q_INVOKABLE void saveFile(const QString& path);
    Q_INVOKABLE void shareFile(const QString& path);

Q_SIGNALS:
    void messageChanged();

private:
    ::ui::room::ScreenWork* work_;
    std::optional<std::string> message_;
    BytesOperation saveBytes_;
    BytesOperation shareBytes_;
    FileOperation saveFile_;
    FileOperation shareFile_;
};

} // namespace ui
