#pragma once

// A stand-in for the DJMAX room's controller: the navigation it owns, as properties with one
// change signal, its panes with another, and the actions the library calls, recorded.

#include <QObject>
#include <QString>
#include <QStringList>

namespace djmax::ui::test {

class FakeRoom : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString route MEMBER route NOTIFY navigationChanged)
    Q_PROPERTY(int tab MEMBER tab NOTIFY navigationChanged)
    Q_PROPERTY(int mode MEMBER mode NOTIFY navigationChanged)
    Q_PROPERTY(int songId MEMBER songId NOTIFY navigationChanged)
    Q_PROPERTY(QString pattern MEMBER pattern NOTIFY navigationChanged)
    Q_PROPERTY(QString origin MEMBER origin NOTIFY navigationChanged)
    Q_PROPERTY(QString detailTransition MEMBER detailTransition NOTIFY navigationChanged)
    Q_PROPERTY(bool twoPane MEMBER twoPane NOTIFY layoutChanged)

public:
    QString route = QStringLiteral("home");
    int tab = 0;
    int mode = 4;
    int songId = 0;
    QString pattern = QStringLiteral("SC");
    QString origin = QStringLiteral("home");
    QString detailTransition = QStringLiteral("none");
    bool twoPane = false;
    QStringList calls;

    Q_INVOKABLE void open(int title, const QString& asked, const QString& from, const QString& transition, int newMode)
    {
        calls.append(QStringLiteral("open %1").arg(title));
        songId = title;
        pattern = asked.isEmpty() ? QStringLiteral("SC") : asked;
        origin = from;
        detailTransition = transition;
        if (newMode != 0) {
            mode = newMode;
        }
        route = QStringLiteral("detail");
        Q_EMIT navigationChanged();
    }
    Q_INVOKABLE void back()
    {
        calls.append(QStringLiteral("back"));
        route = origin;
        Q_EMIT navigationChanged();
    }
    Q_INVOKABLE void selectTab(int value)
    {
        calls.append(QStringLiteral("tab %1").arg(value));
        tab = value;
        Q_EMIT navigationChanged();
    }
    Q_INVOKABLE void go(const QString& page)
    {
        calls.append(QStringLiteral("go ") + page);
        route = page;
        Q_EMIT navigationChanged();
    }
    Q_INVOKABLE void selectPattern(const QString& value)
    {
        calls.append(QStringLiteral("pattern ") + value);
        pattern = value;
        Q_EMIT navigationChanged();
    }
    Q_INVOKABLE void openPack(const QString& code) { calls.append(QStringLiteral("pack ") + code); }
    void setTwoPane(bool value)
    {
        twoPane = value;
        Q_EMIT layoutChanged();
    }
    Q_INVOKABLE void changeMode(int value)
    {
        calls.append(QStringLiteral("mode %1").arg(value));
        mode = value;
        Q_EMIT navigationChanged();
    }

Q_SIGNALS:
    void navigationChanged();
    void layoutChanged();
};

} // namespace djmax::ui::test
