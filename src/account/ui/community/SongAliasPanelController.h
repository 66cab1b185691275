#pragma once

#include "account/ui/community/CommunityPanels.h"
#include "account/ui/community/SongAliasPanelView.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace account::community {
class AliasRequests;
}

namespace ui::room {
class ScreenWork;
} // namespace ui::room

namespace account::ui::community {

/// The song-alias card of a song's detail page: the song's approved aliases, the dictionary's
/// refresh, and for a signed-in owner the request form and the owner's requests for the song.
/// Its values start afresh whenever the song or the services (and so the owner) change, and go
/// with it, ending a call that still runs. Main thread.
class SongAliasPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::community::CommunityPanels* panels READ panels WRITE setPanels NOTIFY panelsChanged FINAL)
    /// The song's numeric `title` and its display name.
    Q_PROPERTY(int songId READ songId WRITE setSongId NOTIFY panelsChanged FINAL)
    Q_PROPERTY(QString songName READ songName WRITE setSongName NOTIFY panelsChanged FINAL)
    Q_PROPERTY(QString aliases READ aliases NOTIFY changed FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed FINAL)
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString refreshLabel READ refreshLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString dictionaryError READ dictionaryError NOTIFY changed FINAL)
    Q_PROPERTY(QString instructions READ instructions NOTIFY changed FINAL)
    /// "login", "denied", "paused" or "form".
    Q_PROPERTY(QString gate READ gate NOTIFY changed FINAL)
    Q_PROPERTY(QString aliasText READ aliasText NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed FINAL)
    Q_PROPERTY(bool fieldsEnabled READ fieldsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY changed FINAL)
    /// The owner's requests: kind "request", payload { id, line, accepted, review, withdrawable }.
    Q_PROPERTY(design::KeyedListModel* requests READ requests CONSTANT FINAL)
    Q_PROPERTY(bool withdrawEnabled READ withdrawEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool listButtonShown READ listButtonShown NOTIFY changed FINAL)
    Q_PROPERTY(bool listButtonEnabled READ listButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString listButtonLabel READ listButtonLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool confirming READ confirming NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed FINAL)

public:
    static constexpr qsizetype ALIAS_UNITS = 60;
    static constexpr qsizetype REASON_UNITS = 500;

    explicit SongAliasPanelController(QObject* parent = nullptr);
    ~SongAliasPanelController() override;

    [[nodiscard]] CommunityPanels* panels() const { return panels_; }
    void setPanels(CommunityPanels* panels);
    [[nodiscard]] int songId() const { return songId_; }
    void setSongId(int songId);
    [[nodiscard]] QString songName() const { return songName_; }
    void setSongName(const QString& songName);

    [[nodiscard]] const SongAliasPanelView& view() const { return view_; }
    [[nodiscard]] const account::community::AliasRequests* values() const { return values_.get(); }
    [[nodiscard]] QString aliases() const;
    [[nodiscard]] bool expanded() const;
    [[nodiscard]] QString toggleLabel() const;
    [[nodiscard]] QString refreshLabel() const;
    [[nodiscard]] bool refreshEnabled() const { return view_.refreshEnabled; }
    [[nodiscard]] QString dictionaryError() const;
    [[nodiscard]] QString instructions() const;
    [[nodiscard]] QString gate() const;
    [[nodiscard]] QString aliasText() const;
    [[nodiscard]] QString reasonText() const;
    [[nodiscard]] bool fieldsEnabled() const { return view_.fieldsEnabled; }
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] bool submitEnabled() const { return view_.submitEnabled; }
    [[nodiscard]] QString notice() const;
    [[nodiscard]] design::KeyedListModel* requests() const { return requests_; }
    [[nodiscard]] bool withdrawEnabled() const { return view_.withdrawEnabled; }
    [[nodiscard]] bool listButtonShown() const { return view_.listButtonShown; }
    [[nodiscard]] bool listButtonEnabled() const { return view_.listButtonEnabled; }
    [[nodiscard]] QString listButtonLabel() const;
    [[nodiscard]] bool confirming() const;
    [[nodiscard]] QString confirmText() const;

    /// "申请别名 / 我的申请" / "收起".
    Q_INVOKABLE void toggle();
    /// "刷新词库": a forced sync of the dictionary, one at a time, ending with the panel's song.
    Q_INVOKABLE void refreshDictionary();
    /// A field's edit: the alias keeps its first 60 UTF-16 units, the reason its first 500.
    Q_INVOKABLE void editAlias(const QString& typed);
    Q_INVOKABLE void editReason(const QString& typed);
    /// The submit button.
    Q_INVOKABLE void pressSubmit();
    /// The confirmation's two buttons (a dismissal outside it too).
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void dismiss();
    /// "撤回此申请" of the request `id`.
    Q_INVOKABLE void withdraw(const QString& id);
    /// The list button.
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void panelsChanged();
    void changed();

private:
    /// New values for the current song and owner.
    void restart();
    void rebuild();

    QPointer<CommunityPanels> panels_;
    int songId_ = 0;
    QString songName_;
    // The requests' own tasks, cancelled with the song they were for.
    std::optional<core::Scope> scope_;
    std::unique_ptr<account::community::AliasRequests> values_;
    // The dictionary publishes the sync's progress and outcome; this only runs it.
    std::unique_ptr<::ui::room::ScreenWork> dictionaryWork_;
    core::Subscription dictionaryFeed_;
    SongAliasPanelView view_;
    design::KeyedListModel* requests_;
};

} // namespace account::ui::community
