#pragma once

#include "core/async/DelayedPost.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class MainDispatcher;
}

namespace djmax::ui {

/// The refresh banner at the top of the room: the repository's last message and whether it shows.
/// A new message replaces the one on show at once and starts its own time; no queue. Main only.
class RoomBanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its banner.")
    Q_PROPERTY(bool visible READ visible NOTIFY changed FINAL)
    /// The message on show, kept while the banner fades out; empty before the first.
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    /// The message reports a problem; the banner then offers retry.
    Q_PROPERTY(bool problem READ problem NOTIFY changed FINAL)

public:
    /// A shown message: its text and whether it is a problem (the banner then offers its action).
    struct Message {
        std::string text;
        bool problem = false;
        [[nodiscard]] bool operator==(const Message&) const = default;
    };

    /// `retry` is the banner's action on a problem.
    RoomBanner(core::MainDispatcher& main, std::function<void()> retry, QObject* parent = nullptr);
    ~RoomBanner() override;
    RoomBanner(const RoomBanner&) = delete;
    RoomBanner& operator=(const RoomBanner&) = delete;

    /// A message begins with "更新 " when it reports the records a refresh changed.
    [[nodiscard]] static bool isUpdate(std::string_view message);
    /// How long a message shows: 2500 ms for an update, 5000 ms for any other.
    [[nodiscard]] static std::int64_t showMillis(std::string_view message);

    /// Takes the repository's next message. With `suppressed` (the scores board of a key mode without
    /// records shows while an error stands) a message that is not an update shows nothing and hides the
    /// banner; otherwise it shows for its time.
    void offer(const std::string& message, bool suppressed);
    /// Hides the banner now; the message stays, so the banner can fade out with it.
    Q_INVOKABLE void hide();
    /// The banner's action: checks the settings when the failure names one, else refreshes the records.
    Q_INVOKABLE void retry();

    [[nodiscard]] const std::optional<Message>& message() const { return message_; }
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool problem() const { return message_ && message_->problem; }

Q_SIGNALS:
    /// The message or whether it shows changed.
    void changed();

private:
    void setVisible(bool visible);

    core::MainDispatcher& main_;
    std::function<void()> retry_;
    std::optional<Message> message_;
    bool visible_ = false;
    core::DelayedPost timer_;
};

} // namespace djmax::ui
