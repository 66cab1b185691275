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

} // namespace osu::ui
