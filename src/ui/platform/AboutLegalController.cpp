#include "ui/platform/AboutLegalController.h"

#include "ui/platform/LicenseDialogController.h"

#include <utility>

namespace ui {

AboutLegalController::AboutLegalController(std::vector<LicenseDocument> appDocuments, QObject* parent)
    : QObject(parent)
    , appDocuments_(std::move(appDocuments))
    , documents_(appDocuments_)
{
}

AboutLegalController::~AboutLegalController() = default;

void AboutLegalController::setExtraLicenses(std::vector<LicenseDocument> extraLicenses)
{
    documents_ = appDocuments_;
    documents_.insert(
        documents_.end(), std::make_move_iterator(extraLicenses.begin()), std::make_move_iterator(extraLicenses.end()));
    // A room's documents are new ones: a dialog that showed one reads the new one again.
    if (dialogDocument_ && *dialogDocument_ >= appDocuments_.size()) {
        dialogDocument_.reset();
    }
    Q_EMIT titlesChanged();
    updateDialog();
}

void AboutLegalController::setExtraNote(std::optional<std::string> extraNote)
{
    if (extraNote != extraNote_) {
        extraNote_ = std::move(extraNote);
        Q_EMIT extraNoteChanged();
    }
}

QStringList AboutLegalController::titles() const
{
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(documents_.size()));
    for (const LicenseDocument& document : documents_) {
        titles.append(QString::fromStdString(document.title));
    }
    return titles;
}

QString AboutLegalController::extraNote() const
{
    return extraNote_ ? QString::fromStdString(*extraNote_) : QString();
}

QString AboutLegalController::selected() const
{
    return selected_ ? QString::fromStdString(*selected_) : QString();
}

void AboutLegalController::restoreSelection(std::optional<std::string> selected)
{
    if (selected != selected_) {
        selected_ = std::move(selected);
        Q_EMIT selectedChanged();
    }
    updateDialog();
}

void AboutLegalController::select(const QString& title)
{
    restoreSelection(title.toStdString());
}

void AboutLegalController::dismiss()
{
    restoreSelection(std::nullopt);
}

const LicenseDocument* AboutLegalController::selectedDocument() const
{
    if (!selected_) {
        return nullptr;
    }
    for (const LicenseDocument& document : documents_) {
        if (document.title == *selected_) {
            return &document;
        }
    }
    return nullptr;
}

void AboutLegalController::updateDialog()
{
    const LicenseDocument* document = selectedDocument();
    const std::optional<std::size_t> index = document != nullptr
        ? std::optional<std::size_t>(static_cast<std::size_t>(document - documents_.data()))
        : std::nullopt;
    if (index == dialogDocument_ && (dialog_ != nullptr) == index.has_value()) {
        return;
    }
    // Closing the dialog drops any read still running at once; the controller itself goes once
    // the screen has let go of it.
    QPointer<LicenseDialogController> closed = dialog_;
    if (closed != nullptr) {
        closed->close();
    }
    dialogDocument_ = index;
    dialog_ = document != nullptr ? new LicenseDialogController(*document, this) : nullptr;
    if (dialog_ != nullptr) {
        connect(dialog_, &LicenseDialogController::dismissRequested, this, &AboutLegalController::dismiss);
    }
    Q_EMIT dialogChanged();
    if (closed != nullptr) {
        closed->deleteLater();
    }
}

QString AboutLegalController::disclaimerHeading()
{
    return QStringLiteral("免责声明");
}

QStringList AboutLegalController::disclaimerNotes()
{
    return {
        QStringLiteral("tarn Wick "
                       "是非官方玩家工具，与游戏官方及数据来源方无隶属或背书关系。游戏名称、图像、标识及第三方内容的权"
                       "利归各自权利人所有。"),
        QStringLiteral("成绩、分层、价格等资料来自第三方，可能延迟、变更或暂时不可用，仅供参考；实际成绩、商品信息及价"
                       "格以对应来源为准。"),
        QStringLiteral(
            "软件按现状提供，无法保证持续可用或资料完全准确。本说明不限制依法不能排除的责任或用户的法定权利。"),
    };
}

QString AboutLegalController::licenseHeading()
{
    return QStringLiteral("许可与版权");
}

QString AboutLegalController::ownLicenseNote()
{
    return QStringLiteral("tarn Wick 自身的代码以 MIT License 发布（Copyright © 2026 Scorvane developers）。"
                          "其他作者的组件与素材仍适用各自的许可，不因本应用的 MIT 许可而改变。");
}

QString AboutLegalController::componentsNote()
{
    return QStringLiteral(
        "其他作者的组件：Qt 6 界面框架及其平台库采用 LGPL-3.0；simdjson、OpenSSL 与 Material Symbols "
        "图标采用 Apache-2.0；偏好存储中的 Protobuf 采用 BSD-3-Clause；SQLite 属于公有领域；"
        "libcurl、ICU、zlib、libpng、libjpeg-turbo、libwebp、libdeflate 与 libsecret "
        "采用各自的许可；Noto Sans CJK 字体采用 OFL-1.1；应用素材采用 MIT。详见第三方组件与版权声明。");
}

QString AboutLegalController::offlineNote()
{
    return QStringLiteral("许可全文已随应用保存，可离线阅读。");
}

} // namespace ui
