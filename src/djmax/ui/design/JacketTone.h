#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

namespace djmax::ui {

/// The dominant colour of a jacket picture: the picture at `source` is fetched through the
/// QML engine's network access (and so its caches), decoded at 12 × 12 pixels on a worker
/// thread and reduced to its weighted mean. A new source starts again with no tone; a
/// picture that cannot be loaded leaves it absent, without any message.
class JacketTone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor tone READ tone NOTIFY toneChanged FINAL)
    Q_PROPERTY(bool hasTone READ hasTone NOTIFY toneChanged FINAL)
    /// The picture is being fetched or sampled.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)

public:
    explicit JacketTone(QObject* parent = nullptr);
    ~JacketTone() override;

    [[nodiscard]] QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    /// Invalid while there is none.
    [[nodiscard]] QColor tone() const { return tone_; }
    [[nodiscard]] bool hasTone() const { return tone_.isValid(); }
    [[nodiscard]] bool loading() const { return loading_; }

Q_SIGNALS:
    void sourceChanged();
    void toneChanged();
    void loadingChanged();

private:
    void fetch();
    void sample(QNetworkReply* reply);
    void setTone(const QColor& tone);
    void setLoading(bool loading);

    QUrl source_;
    QColor tone_;
    bool loading_ = false;
    quint64 generation_ = 0;
    QPointer<QNetworkReply> reply_;
};

} // namespace djmax::ui
