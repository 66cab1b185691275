#pragma once

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace design {

class TransientMessageLoop;

/// The state of the message bar for QML: `shown` while a message is on show, `text` the last
/// message (kept while the bar fades out). Collects the app-wide channel from the moment QML has
/// built it until it is destroyed.
class TransientMessageSource : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    /// The message's white, on the bar's own dark grey (see barColor).
    Q_PROPERTY(QColor textColor READ textColor CONSTANT FINAL)

public:
    explicit TransientMessageSource(QObject* parent = nullptr);
    ~TransientMessageSource() override;

    [[nodiscard]] bool shown() const { return shown_; }
    [[nodiscard]] QString text() const { return text_; }
    [[nodiscard]] QColor textColor() const { return QColor(0xFF, 0xFF, 0xFF); }
    /// The bar's fill: a dark grey on either theme, a shade lighter on the dark one.
    Q_INVOKABLE [[nodiscard]] QColor barColor(bool dark) const;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void shownChanged();
    void textChanged();

private:
    void show(const QString& text);
    void hide();

    bool shown_ = false;
    QString text_;
    std::unique_ptr<TransientMessageLoop> loop_;
};

} // namespace design
