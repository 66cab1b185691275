#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The icon of an empty-state panel for QML, chosen from the words of its `text`.
class EmptyController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY textChanged FINAL)

public:
    explicit EmptyController(QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] QString icon() const;

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
};

} // namespace design
