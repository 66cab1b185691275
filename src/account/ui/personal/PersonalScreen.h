#pragma once

#include "account/ui/personal/AboutServices.h"
#include "account/ui/personal/PersonalPlacement.h"
#include "account/ui/personal/PersonalState.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"
#include "ui/design/KeyedListModel.h"
#include "ui/platform/LinkOpener.h"
#include "ui/room/ScreenWork.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>

namespace design {
class TransientMessages;
}

namespace ui {
class ExternalLinks;
}

namespace ui::room {
class RoomView;
}

namespace account::ui::personal {

class PersonalBackend;

/// The personal pages' screen object, one per room: the state of the data space they show, the
/// writes they fire, the work of the profile save (which outlives the page), the links they open
/// and the help topic the detail page shows. Its pages get it as `screen` and the room's view as
/// `view`. Main thread only.
class PersonalScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A room makes its personal screen.")
    Q_PROPERTY(ui::LinkOpener* links READ links CONSTANT FINAL)
    Q_PROPERTY(bool titleLanguage READ titleLanguage CONSTANT FINAL)
    Q_PROPERTY(QString lastGame READ lastGame NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString helpTopic READ helpTopic NOTIFY helpTopicChanged FINAL)
    Q_PROPERTY(QString helpTitle READ helpTitle NOTIFY helpTopicChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* helpItems READ helpItems CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* helpDetailItems READ helpDetailItems CONSTANT FINAL)
    /// The archive service's login page (its sign-up) and client manual, and the manual's address
    /// as the help page shows it ("v-archive.net/info/manual/client").
    Q_PROPERTY(QString signupUrl READ signupUrl CONSTANT FINAL)
    Q_PROPERTY(QString manualUrl READ manualUrl CONSTANT FINAL)
    Q_PROPERTY(QString manualCaption READ manualCaption CONSTANT FINAL)

public:
    /// What the room gives the screen; everything outlives it.
    struct Environment {
        core::Scope& scope;
        design::TransientMessages& messages;
        ::ui::ExternalLinks& links;
        ::ui::room::RoomView& view;
        core::Scope::FailureHandler report;
    };

    /// `archiveBase` is the archive service's https origin ("https://v-archive.net").
    PersonalScreen(Environment environment, std::shared_ptr<PersonalBackend> backend, PersonalPlacement placement,
        std::string archiveBase, AboutServices about = {}, QObject* parent = nullptr);
    ~PersonalScreen() override;

    [[nodiscard]] const PersonalState& state() const { return state_; }
    [[nodiscard]] PersonalBackend& backend() const { return *backend_; }
    [[nodiscard]] const std::shared_ptr<PersonalBackend>& sharedBackend() const { return backend_; }
    [[nodiscard]] ::ui::room::RoomView& view() const { return environment_.view; }
    [[nodiscard]] const PersonalPlacement& placement() const { return placement_; }
    [[nodiscard]] ::ui::LinkOpener* links() const { return links_; }
    [[nodiscard]] ::ui::ExternalLinks& externalLinks() const { return environment_.links; }
    [[nodiscard]] const AboutServices& about() const { return about_; }
    [[nodiscard]] const std::string& archiveBase() const { return archiveBase_; }
    /// The room's scope and where its unexpected failures go, for the pages' own work.
    [[nodiscard]] core::Scope& scope() const { return environment_.scope; }
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return environment_.report; }
    [[nodiscard]] bool titleLanguage() const { return placement_.titleLanguage; }
    [[nodiscard]] QString lastGame() const;

    /// A work of this screen's own, for a page's task: in a child of the room's scope, worded by
    /// `texts`, its failures unknown to them reported.
    [[nodiscard]] ::ui::room::ScreenWork* makeWork(::ui::room::FailureTexts texts, QObject* owner) const;
    /// The work of the profile save: the screen's, so a save runs to its end when its page goes.
    [[nodiscard]] ::ui::room::ScreenWork* profileWork() const { return profileWork_; }
    /// Posts `text` to the message bar.
    void showMessage(const std::string& text) const;
    /// Fires a write nobody waits on: a failure posts `failureText` to the message bar.
    void launchWrite(std::string failureText, std::function<void()> write);

    [[nodiscard]] QString helpTopic() const { return helpTopic_; }
    [[nodiscard]] QString helpTitle() const;
    [[nodiscard]] design::KeyedListModel* helpItems() const { return helpItems_; }
    [[nodiscard]] design::KeyedListModel* helpDetailItems() const { return helpDetailItems_; }
    /// Remembers `id` as the topic of "help-detail" and goes there.
    Q_INVOKABLE void openHelpTopic(const QString& id);

    [[nodiscard]] QString signupUrl() const;
    [[nodiscard]] QString manualUrl() const;
    [[nodiscard]] QString manualCaption() const;

Q_SIGNALS:
    void stateChanged();
    void helpTopicChanged();

private:
    void onData(PersonalState next);

    Environment environment_;
    std::shared_ptr<PersonalBackend> backend_;
    PersonalPlacement placement_;
    std::string archiveBase_;
    AboutServices about_;
    PersonalState state_;
    core::Subscription dataFeed_;
    ::ui::LinkOpener* links_;
    ::ui::room::ScreenWork* profileWork_;
    QString helpTopic_ = QStringLiteral("signup");
    design::KeyedListModel* helpItems_;
    design::KeyedListModel* helpDetailItems_;
};

} // namespace account::ui::personal
