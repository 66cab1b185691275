#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account::ui::personal {

/// One line of the query identity's status card: a title or a note.
struct StatusLine {
    std::string text;
    bool note = false;

    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

/// The status card of the queried player (IdentityStatus): whether the identity counts as set (a
/// demo note, a nickname that is not blank, or the token method) and its lines.
struct IdentityStatusLines {
    bool set = false;
    std::vector<StatusLine> lines;

    friend bool operator==(const IdentityStatusLines&, const IdentityStatusLines&) = default;
};

[[nodiscard]] IdentityStatusLines identityStatusLines(
    std::string_view nickname, std::string_view method, const std::optional<std::string>& demoNote);

/// IdentityStatus's lines for QML: `lines` of maps { text, note }, two at most.
class IdentityStatusModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY changed FINAL)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed FINAL)
    /// Empty for none.
    Q_PROPERTY(QString demoNote READ demoNote WRITE setDemoNote NOTIFY changed FINAL)
    Q_PROPERTY(bool set READ set NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed FINAL)

public:
    explicit IdentityStatusModel(QObject* parent = nullptr);

    [[nodiscard]] QString nickname() const { return nickname_; }
    void setNickname(const QString& nickname);
    [[nodiscard]] QString method() const { return method_; }
    void setMethod(const QString& method);
    [[nodiscard]] QString demoNote() const { return demoNote_; }
    void setDemoNote(const QString& note);
    [[nodiscard]] bool set() const;
    [[nodiscard]] QVariantList lines() const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] IdentityStatusLines current() const;

    QString nickname_;
    QString method_;
    QString demoNote_;
};

} // namespace account::ui::personal
