#pragma once

#include "account/ui/personal/AboutItems.h"
#include "account/ui/personal/AboutServices.h"
#include "account/ui/personal/PersonalScreen.h"

#include "core/async/Scope.h"
#include "ui/design/AvatarStoreHandle.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace design {
class KeyedListModel;
}

namespace ui {
class AboutLegalController;
class ExternalLinks;
class LinkOpener;
class UpdatePanelController;
} // namespace ui

namespace ui::room {
class RoomView;
class ScreenWork;
} // namespace ui::room

namespace account::ui::personal {

/// What an About page is made with in a room: what it shows of the app and the room, where its
/// links open, the room it asks for the guide, and where its read of the room's credits runs.
/// Everything outlives the page.
struct AboutContext {
    AboutServices services;
    ::ui::ExternalLinks& links;
    ::ui::room::RoomView& view;
    core::Scope& scope;
    core::Scope::FailureHandler report;
    /// The archive service's origin, for the DJMAX credits.
    std::string archiveBase;
};

/// The About page ("关于"): its items (aboutItems), the update panel over the app's update checker
/// where there is one, the legal notices with the app's and the room's licences, and "使用引导",
/// which shows the room's guide again where the room has one. A room's own credits are read once
/// when the page is made. It keeps no state and writes nothing. Made by QML over a personal screen,
/// or by a room's screen over its context. Main thread.
class AboutController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_MOC_INCLUDE("ui/platform/LicenseDialogController.h")
    Q_MOC_INCLUDE("ui/platform/AboutLegalController.h")
    Q_MOC_INCLUDE("ui/platform/LinkOpener.h")
    Q_MOC_INCLUDE("ui/platform/UpdatePanelController.h")
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    QML_ELEMENT
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY changed FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// Null without an update checker.
    Q_PROPERTY(ui::UpdatePanelController* updatePanel READ updatePanel NOTIFY changed FINAL)
    Q_PROPERTY(ui::AboutLegalController* legal READ legal NOTIFY changed FINAL)
    Q_PROPERTY(bool hasAuthorAvatar READ hasAuthorAvatar NOTIFY changed FINAL)
    Q_PROPERTY(design::AvatarStoreHandle authorAvatar READ authorAvatar NOTIFY changed FINAL)
    /// Where the page's links open, and the feedback group and version the release history in
    /// the header opens with.
    Q_PROPERTY(ui::LinkOpener* links READ links NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackLink READ feedbackLink NOTIFY changed FINAL)
    Q_PROPERTY(QString version READ version NOTIFY changed FINAL)
    /// The read of the room's credits; null before the page is made and for a room without any.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY changed FINAL)

public:
    /// For QML, which sets `screen`.
    explicit AboutController(QObject* parent = nullptr);
    AboutController(AboutContext context, QObject* parent);
    ~AboutController() override;

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    /// Makes the page over the personal screen's About services and follows its data space; once.
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] ::ui::UpdatePanelController* updatePanel() const { return updatePanel_; }
    [[nodiscard]] ::ui::AboutLegalController* legal() const { return legal_; }
    [[nodiscard]] bool hasAuthorAvatar() const;
    [[nodiscard]] design::AvatarStoreHandle authorAvatar() const;
    [[nodiscard]] ::ui::LinkOpener* links() const { return opener_; }
    [[nodiscard]] QString feedbackLink() const;
    [[nodiscard]] QString version() const;
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }

    /// What the DJMAX credits count of the loaded data.
    void setFacts(const AboutFacts& facts);

    /// "使用引导": the room's guide from its first step.
    Q_INVOKABLE void openGuide();
    /// Reads the room's credits again after a failure.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();

private:
    void setUp(AboutContext context);
    void loadSources();
    void rebuild();

    QPointer<PersonalScreen> screen_;
    std::optional<AboutContext> context_;
    design::KeyedListModel* items_;
    ::ui::LinkOpener* opener_ = nullptr;
    ::ui::UpdatePanelController* updatePanel_ = nullptr;
    ::ui::AboutLegalController* legal_ = nullptr;
    ::ui::room::ScreenWork* work_ = nullptr;
    AboutFacts facts_;
    std::optional<std::vector<AboutPanel>> sources_;
    std::optional<std::string> failure_;
};

} // namespace account::ui::personal
