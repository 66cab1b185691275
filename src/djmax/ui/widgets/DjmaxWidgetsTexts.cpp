#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

namespace djmax::ui {

QString DjmaxWidgetsTexts::chartFeatures()
{
    return QStringLiteral("谱面特征");
}

QString DjmaxWidgetsTexts::noFeatureData()
{
    return QStringLiteral("暂无特征数据");
}

QString DjmaxWidgetsTexts::closeIntroduction()
{
    return QStringLiteral("关闭介绍");
}

QString DjmaxWidgetsTexts::powerCaption()
{
    return QStringLiteral("DJ POWER");
}

QString DjmaxWidgetsTexts::noClassHeading()
{
    return QStringLiteral("暂无 DJ CLASS");
}

QString DjmaxWidgetsTexts::logoName()
{
    return QStringLiteral("DJMAX");
}

} // namespace djmax::ui
