#include "DesktopExportSaveChooser.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace account::ui {

DesktopExportSaveChooser::DesktopExportSaveChooser(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{
}

void DesktopExportSaveChooser::chooseDestination(QWindow* window, const QString& suggestedName, Done done)
{
    if (engine_ == nullptr || window == nullptr) {
        done(std::nullopt);
        return;
    }
    QQmlComponent component(engine_.data());
    component.setData(QByteArrayLiteral("import QtQuick.Dialogs\n"
                                        "FileDialog {\n"
                                        "    fileMode: FileDialog.SaveFile\n"
                                        "    nameFilters: [\"ZIP 压缩包 (*.zip)\"]\n"
                                        "    defaultSuffix: \"zip\"\n"
                                        "}\n"),
        QUrl());
    QObject* dialog = component.create();
    if (dialog == nullptr) {
        done(std::nullopt);
        return;
    }
    dialog->setParent(this);
    const QString folder = startFolder();
    dialog->setProperty("title", QStringLiteral("导出我的数据"));
    dialog->setProperty("parentWindow", QVariant::fromValue(window));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
    dialogs_.insert(dialog, std::move(done));
    connect(dialog, SIGNAL(accepted()), this, SLOT(onAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onRejected()));
    QMetaObject::invokeMethod(dialog, "open");
}

QString DesktopExportSaveChooser::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) {
        return documents;
    }
    return QDir::homePath();
}

void DesktopExportSaveChooser::onAccepted()
{
    QObject* dialog = sender();
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    finish(dialog, chosen.isLocalFile() ? std::optional(chosen.toLocalFile()) : std::nullopt);
}

void DesktopExportSaveChooser::onRejected()
{
    finish(sender(), std::nullopt);
}

void DesktopExportSaveChooser::finish(QObject* dialog, std::optional<QString> path)
{
    const auto waiting = dialogs_.find(dialog);
    if (waiting == dialogs_.end()) {
        return;
    }
    const Done done = std::move(waiting.value());
    dialogs_.erase(waiting);
    dialog->deleteLater();
    done(std::move(path));
}

} // namespace account::ui
