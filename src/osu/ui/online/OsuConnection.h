#pragma once

#include "core/async/Scope.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace osu::online {
class OsuOnline;
class VeyraOnline;
} // namespace osu::online
namespace ui {
class ExternalLinks;
}

namespace osu::ui::online {

class OsuCloudCard;

/// The osu! room's connection page ("api"): the official-site authorisation card or the sign-in
/// prompt, and the private server's link panel where there is one. The panels change only when
/// the room builds the page for another online stack. Main thread.
class OsuConnection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room makes the connection page's object.")
    /// One map per panel in order: key, kind ("cloud", "prompt" or "private").
    Q_PROPERTY(QVariantList items READ items CONSTANT FINAL)
    /// The authorisation card; null without a web sign-in.
    Q_PROPERTY(osu::ui::online::OsuCloudCard* card READ card CONSTANT FINAL)

public:
    /// `links` and `scope` outlive the page's object; its panels' actions run in children of
    /// `scope`, and their unexpected failures go to `report`.
    OsuConnection(std::shared_ptr<osu::online::OsuOnline> online, ::ui::ExternalLinks& links, core::Scope& scope,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~OsuConnection() override;

    [[nodiscard]] QVariantList items() const;
    [[nodiscard]] OsuCloudCard* card() const { return card_; }
    [[nodiscard]] const std::shared_ptr<osu::online::OsuOnline>& online() const { return online_; }
    /// The private server's view where the page shows its link panel; none otherwise.
    [[nodiscard]] std::shared_ptr<osu::online::VeyraOnline> veyra() const;
    [[nodiscard]] core::Scope& scope() const { return scope_; }
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return report_; }

private:
    std::shared_ptr<osu::online::OsuOnline> online_;
    core::Scope& scope_;
    core::Scope::FailureHandler report_;
    OsuCloudCard* card_ = nullptr;
};

} // namespace osu::ui::online
