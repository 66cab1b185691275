#pragma once

#include "account/BrowserSessionReset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace account::ui::site {

/// The community site's web data for the whole process: one off-the-record web profile, kept for
/// the owner of the latest community view, so a view built again for the same owner shares the
/// site's session, and one for another owner starts empty and closes the first owner's view. The
/// account service resets it whenever it forgets the signed-in session. The view goes before its
/// profile. Main thread (reset posts there from any thread).
class CommunityBrowserSession : public QObject, public BrowserSessionReset {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One for the process, made by the application.")
    /// The current owner's profile (a web engine profile the view made), or null.
    Q_PROPERTY(QObject* profile READ profile NOTIFY profileChanged FINAL)

public:
    explicit CommunityBrowserSession(QObject* parent = nullptr);
    ~CommunityBrowserSession() override;

    [[nodiscard]] QObject* profile() const { return profile_; }
    [[nodiscard]] const std::optional<std::string>& owner() const { return owner_; }

    /// Takes the session for `owner`: another owner's view is closed and its profile let go.
    /// Whether the view must make a new profile (and hand it over with keepProfile).
    [[nodiscard]] bool claim(const std::string& owner);
    /// The profile the view made for the claimed owner; the session owns it from now on.
    Q_INVOKABLE void keepProfile(QObject* profile);
    /// What closes the view built last over the profile.
    void setCloseCurrent(std::function<void()> close) { closeCurrent_ = std::move(close); }
    /// Closes the view, drops the owner and the profile: nothing of the site stays.
    void clear();

    /// Posts clear() to Main.
    void reset() override;

Q_SIGNALS:
    void profileChanged();

private:
    void dropProfile();

    std::optional<std::string> owner_;
    QPointer<QObject> profile_;
    std::function<void()> closeCurrent_;
};

} // namespace account::ui::site
