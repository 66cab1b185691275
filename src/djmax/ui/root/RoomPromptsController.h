#pragma once

#include "core/ReleaseNotes.h"
#include "djmax/ui/root/RoomPrompts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace ui {
class ExternalLinks;
class LinkOpener;
} // namespace ui

namespace djmax::ui {

/// The start-up prompts over the DJMAX room's pages: which of them may show now, and the release
/// notes of the running version with their actions. The room controller keeps it current with
/// what it knows; the host tells it of the update checker and the service notices. Main only.
class RoomPromptsController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/platform/LinkOpener.h")
    QML_ELEMENT
    QML_UNCREATABLE("The room controller keeps the room's prompts.")
    /// The update checker asks to tell the user of a newer version.
    Q_PROPERTY(bool updateNotify READ updateNotify WRITE setUpdateNotify NOTIFY changed FINAL)
    /// The host's service notices: present at all, looked at, and one due for the room's game.
    Q_PROPERTY(bool noticesPresent READ noticesPresent WRITE setNoticesPresent NOTIFY changed FINAL)
    Q_PROPERTY(bool noticesReady READ noticesReady WRITE setNoticesReady NOTIFY changed FINAL)
    Q_PROPERTY(bool noticeActive READ noticeActive WRITE setNoticeActive NOTIFY changed FINAL)
    Q_PROPERTY(bool releaseNotesShown READ releaseNotesShown NOTIFY changed FINAL)
    Q_PROPERTY(QString releaseNotesTitle READ releaseNotesTitle CONSTANT FINAL)
    Q_PROPERTY(QStringList releaseNotesLines READ releaseNotesLines CONSTANT FINAL)
    /// What the release notes open the feedback group with; null and empty where the host gives
    /// none, and the button stays away.
    Q_PROPERTY(ui::LinkOpener* links READ links CONSTANT FINAL)
    Q_PROPERTY(QString feedbackLink READ feedbackLink CONSTANT FINAL)
    /// The update prompt may show once the checker asks for it.
    Q_PROPERTY(bool updateAllowed READ updateAllowed NOTIFY changed FINAL)
    /// The CLEAR PASS reminder prompt's page, empty where the host does not allow it; and whether it
    /// may show now.
    Q_PROPERTY(QUrl passPromptPage READ passPromptPage CONSTANT FINAL)
    Q_PROPERTY(bool passPromptVisible READ passPromptVisible NOTIFY changed FINAL)
    /// The host's automatic service notice may open.
    Q_PROPERTY(bool automaticNoticeEnabled READ automaticNoticeEnabled NOTIFY changed FINAL)

public:
    struct Options {
        /// The room keeps its memory (the host's room); only such a room shows release notes.
        bool persistent = false;
        /// The notes of the running version, when the table has them.
        std::optional<core::ReleaseNotes> notes;
        /// The page of the CLEAR PASS reminder prompt (with a writable `active`); empty where the
        /// host does not allow the prompt.
        std::string passPromptPage;
        /// The feedback group's address, and where outside addresses open (and "无法打开链接" is
        /// said); null opens nothing.
        std::string feedbackLink;
        ::ui::ExternalLinks* links = nullptr;
        /// The release notes of `version` were closed: the room remembers it and stores it as announced.
        std::function<void(const std::string& version)> dismissed;
    };

    explicit RoomPromptsController(Options options, QObject* parent = nullptr);

    /// The room's part of the inputs (initialized, versions, foreground, route, gestures); the
    /// rest is this controller's own.
    void follow(const PromptInputs& room);

    [[nodiscard]] bool updateNotify() const { return host_.updateNotify; }
    void setUpdateNotify(bool notify);
    [[nodiscard]] bool noticesPresent() const { return host_.notices; }
    void setNoticesPresent(bool present);
    [[nodiscard]] bool noticesReady() const { return host_.noticesReady; }
    void setNoticesReady(bool ready);
    [[nodiscard]] bool noticeActive() const { return host_.noticeActive; }
    void setNoticeActive(bool active);

    [[nodiscard]] bool releaseNotesShown() const { return gates_.releaseNotes; }
    [[nodiscard]] QString releaseNotesTitle() const;
    [[nodiscard]] QStringList releaseNotesLines() const;
    [[nodiscard]] ::ui::LinkOpener* links() const { return opener_; }
    [[nodiscard]] QString feedbackLink() const;
    [[nodiscard]] bool updateAllowed() const { return updateAllowed_; }
    [[nodiscard]] QUrl passPromptPage() const { return QUrl(QString::fromStdString(options_.passPromptPage)); }
    [[nodiscard]] bool passPromptVisible() const { return gates_.pass; }
    [[nodiscard]] bool automaticNoticeEnabled() const { return gates_.automaticNotice; }
    [[nodiscard]] const PromptGates& gates() const { return gates_; }

    /// "知道了", a tap beside the dialog or back: the notes stay closed for this version.
    Q_INVOKABLE void dismissReleaseNotes();

Q_SIGNALS:
    void changed();

private:
    /// Recomputes the gates; announces them when they or one of the host's inputs changed.
    void apply(bool inputChanged);

    Options options_;
    ::ui::LinkOpener* opener_ = nullptr;
    PromptInputs room_;
    PromptInputs host_;
    PromptGates gates_;
    bool updateAllowed_ = false;
};

} // namespace djmax::ui
