#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace ui {

/// The save and share actions of one export platform and what they report: `busy` while one runs
/// (another request is ignored meanwhile) and the message of the last one. The platform installs
/// the four operations; until then they do nothing. Main thread only.
class B100Actions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    /// The last export message; empty when there is none.
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged FINAL)

public:
    using BytesOperation = std::function<void(const QByteArray& png)>;
    using FileOperation = std::function<void(const std::string& path)>;

    explicit B100Actions(QObject* parent = nullptr);

    [[nodiscard]] bool busy() const { return busy_; }
    void setBusy(bool busy);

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
    void busyChanged();
    void messageChanged();

private:
    bool busy_ = false;
    std::optional<std::string> message_;
    BytesOperation saveBytes_;
    BytesOperation shareBytes_;
    FileOperation saveFile_;
    FileOperation shareFile_;
};

} // namespace ui
