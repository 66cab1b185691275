#include "osu/ui/presentation/OsuPresentationTexts.h"

namespace osu::ui {

OsuPresentationTexts::OsuPresentationTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuPresentationTexts::artworkDescription()
{
    return QStringLiteral("谱面曲绘，长按保存");
}

QString OsuPresentationTexts::saveAction()
{
    return QStringLiteral("保存曲绘到图片文件夹");
}

QString OsuPresentationTexts::saveQuestionTitle()
{
    return QStringLiteral("保存曲绘");
}

QString OsuPresentationTexts::saveQuestionText()
{
    return QStringLiteral("将这张曲绘保存到图片文件夹。");
}

QString OsuPresentationTexts::saveConfirm()
{
    return QStringLiteral("保存到图片文件夹");
}

QString OsuPresentationTexts::saveDismiss()
{
    return QStringLiteral("取消");
}

QString OsuPresentationTexts::saveResultTitle()
{
    return QStringLiteral("曲绘保存");
}

QString OsuPresentationTexts::saveResultButton()
{
    return QStringLiteral("知道了");
}

QString OsuPresentationTexts::retryArtwork()
{
    return QStringLiteral("重试曲绘");
}

QString OsuPresentationTexts::performance()
{
    return QStringLiteral("表现分");
}

QString OsuPresentationTexts::accuracy()
{
    return QStringLiteral("准确率");
}

QString OsuPresentationTexts::maxCombo()
{
    return QStringLiteral("最大连击");
}

QString OsuPresentationTexts::artworkSaved()
{
    return QStringLiteral("曲绘已保存到图片文件夹");
}

QString OsuPresentationTexts::artworkWriteFailed()
{
    return QStringLiteral("图片文件夹写入失败，请稍后重试");
}

QString OsuPresentationTexts::artworkSaveFailed()
{
    return QStringLiteral("保存失败，请检查网络、文件夹权限和剩余空间后重试");
}

QString OsuPresentationTexts::mapper(const QString& creator)
{
    return QStringLiteral("谱师 · ") + creator;
}

} // namespace osu::ui
