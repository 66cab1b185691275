#include "djmax/ui/steam/PassReminderTexts.h"

namespace djmax::ui::pass_reminder_texts {

QString refused()
{
    return QStringLiteral("未开启通知，仍可在首页查看剩余天数");
}

QString allowInSettings()
{
    return QStringLiteral("请在系统设置中允许通知");
}

QString saveFailed()
{
    return QStringLiteral("通知设置未能保存，请重试");
}

} // namespace djmax::ui::pass_reminder_texts
