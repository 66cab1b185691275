#include "SignInTexts.h"

namespace account::ui {

QString SignInTexts::loading()
{
    return QStringLiteral("正在加载");
}

QString SignInTexts::email()
{
    return QStringLiteral("邮箱");
}

QString SignInTexts::emailCode()
{
    return QStringLiteral("邮箱验证码");
}

QString SignInTexts::confirmPassword()
{
    return QStringLiteral("再次确认密码");
}

QString SignInTexts::reverifyEmail()
{
    return QStringLiteral("重新验证邮箱");
}

QString SignInTexts::forgotPassword()
{
    return QStringLiteral("忘记密码 / 旧账号升级");
}

QString SignInTexts::accountSafety()
{
    return QStringLiteral("账号安全");
}

QString SignInTexts::changePassword()
{
    return QStringLiteral("修改密码");
}

QString SignInTexts::exportData()
{
    return QStringLiteral("导出我的数据");
}

QString SignInTexts::signOut()
{
    return QStringLiteral("退出登录");
}

QString SignInTexts::deleteAccount()
{
    return QStringLiteral("注销 tarn Wick 账号");
}

QString SignInTexts::cancel()
{
    return QStringLiteral("取消");
}

QString SignInTexts::changePasswordNote()
{
    return QStringLiteral("成功后全部设备需要重新登录。");
}

QString SignInTexts::deleteAccountNote()
{
    return QStringLiteral("在线账号将立即停用并清理相关记录。加密备份最长保留14天；注销无法撤回。");
}

QString SignInTexts::currentPassword()
{
    return QStringLiteral("当前密码");
}

QString SignInTexts::newPassword()
{
    return QStringLiteral("新密码（8—128位）");
}

QString SignInTexts::repeatNewPassword()
{
    return QStringLiteral("再次输入新密码");
}

QString SignInTexts::typeDelete()
{
    return QStringLiteral("输入 DELETE 确认");
}

QString SignInTexts::humanCheck()
{
    return QStringLiteral("安全验证");
}

QString SignInTexts::humanCheckNote()
{
    return QStringLiteral("完成验证后继续获取邮箱验证码。");
}

QString SignInTexts::humanCheckFailed()
{
    return QStringLiteral("验证页面未能加载，请取消后检查网络并重试。");
}

QString SignInTexts::privacyNotice()
{
    return QStringLiteral("使用与隐私说明");
}

QString SignInTexts::acknowledge()
{
    return QStringLiteral("知道了");
}

QStringList SignInTexts::privacyParagraphs()
{
    return {
        QStringLiteral("邮箱用于账号登录、验证码和安全操作。密码在本机派生后经HTTPS发送，服务端独立加盐哈希保存。密码、"
                       "派生凭据与验证码不会保存在本机。"),
        QStringLiteral("注册和邮箱找回通过Cloudflare Turnstile进行人机验证；该验证页不接收你的密码或账号会话。"),
        QStringLiteral(
            "查询游戏资料须由本人主动绑定或授权。游戏密码不保存；本工具不修改游戏成绩、搭档、好友、地图或存档。"),
        QStringLiteral("本机保存登录会话、查分配置、成绩与图片缓存。登录 tarn Wick 后会备份个人资料的 QQ "
                       "号，以及确认的 DJMAX 查分玩家的成长记录和成绩快照，供同一账号在其他设备合并。V-ARCHIVE "
                       "Token、osu! 凭据和游戏密码不上传。HTTPS 入口只转发请求。"),
        QStringLiteral("可在账号中心修改密码、导出包含云备份的资料或注销账号。成长记录不按固定次数截断；容量不足会提示"
                       "并保留本机数据及原云备份。注销后在线账号立即停用并清理相关记录，加密备份最长保留14天。"),
        QStringLiteral("使用本工具表示你有权访问相应游戏资料；仅在主动保存或分享时才向你选择的应用提供报告图片。"),
    };
}

QString SignInTexts::back()
{
    return QStringLiteral("返回");
}

QString SignInTexts::signIn()
{
    return QStringLiteral("登录");
}

QString SignInTexts::registerTab()
{
    return QStringLiteral("注册");
}

QString SignInTexts::stepVerifyEmail()
{
    return QStringLiteral("01  验证邮箱");
}

QString SignInTexts::stepSetPassword()
{
    return QStringLiteral("02  设置密码");
}

QString SignInTexts::skipSignIn()
{
    return QStringLiteral("暂不登录");
}

QString SignInTexts::signInNote()
{
    return QStringLiteral("V-ARCHIVE可直接绑定和查分；云备份与 osu! 官网授权需登录。");
}

QString SignInTexts::hidePassword()
{
    return QStringLiteral("隐藏密码");
}

QString SignInTexts::showPassword()
{
    return QStringLiteral("显示密码");
}

QString SignInTexts::signOutQuestion()
{
    return QStringLiteral("退出登录？");
}

QString SignInTexts::signingOut()
{
    return QStringLiteral("正在退出");
}

QString SignInTexts::signOutAction()
{
    return QStringLiteral("退出");
}

QString SignInTexts::signOutNote()
{
    return QStringLiteral("本机资料将保留，后台备份停止。");
}

QString SignInTexts::backupTitle()
{
    return QStringLiteral("游戏数据自动备份");
}

QString SignInTexts::backupClosed()
{
    return QStringLiteral("当前账号未开放此模块的云备份，已有资料保留。");
}

QString SignInTexts::qqPending()
{
    return QStringLiteral("QQ 号待选择");
}

QString SignInTexts::useLocal()
{
    return QStringLiteral("采用本机");
}

QString SignInTexts::useCloud()
{
    return QStringLiteral("采用云端");
}

QString SignInTexts::localDataFound()
{
    return QStringLiteral("本机已有资料");
}

QString SignInTexts::adoptData()
{
    return QStringLiteral("归入当前账号");
}

QString SignInTexts::startFresh()
{
    return QStringLiteral("使用新的本机资料");
}

QString SignInTexts::adoptQuestion(const QString& email) const
{
    return QStringLiteral("是否归入 ") + email + QStringLiteral("？");
}

QString SignInTexts::setPassword()
{
    return QStringLiteral("设置密码");
}

QString SignInTexts::createAccount()
{
    return QStringLiteral("创建你的账号");
}

QString SignInTexts::setNewPassword()
{
    return QStringLiteral("设置新密码");
}

QString SignInTexts::findPassword()
{
    return QStringLiteral("找回密码");
}

QString SignInTexts::welcomeBack()
{
    return QStringLiteral("欢迎回来");
}

QString SignInTexts::registerSubtitle()
{
    return QStringLiteral("一个账号，连接你的音游世界。");
}

QString SignInTexts::resetSubtitle()
{
    return QStringLiteral("验证你的邮箱，安全恢复访问。");
}

QString SignInTexts::signInSubtitle()
{
    return QStringLiteral("登录后同步记录，并连接 osu! 账号。");
}

QString SignInTexts::pleaseWait()
{
    return QStringLiteral("请稍候");
}

QString SignInTexts::verifyEmail()
{
    return QStringLiteral("验证邮箱");
}

QString SignInTexts::registerAndSignIn()
{
    return QStringLiteral("完成注册并登录");
}

QString SignInTexts::sendCode()
{
    return QStringLiteral("发送验证码");
}

QString SignInTexts::emailVerifiedNote()
{
    return QStringLiteral("邮箱已验证，请设置并再次确认密码。");
}

QString SignInTexts::resetNote()
{
    return QStringLiteral("先验证邮箱，再设置新密码。旧账号也可通过这里升级，可继续使用原密码。");
}

QString SignInTexts::registerNote()
{
    return QStringLiteral("完成人机验证并核验邮箱后，即可设置密码。");
}

QString SignInTexts::password()
{
    return QStringLiteral("密码");
}

QString SignInTexts::passwordRule()
{
    return QStringLiteral("设置密码（8—128位）");
}

QString SignInTexts::emailIncomplete()
{
    return QStringLiteral("请输入完整邮箱，如 name@example.com");
}

QString SignInTexts::passwordsDiffer()
{
    return QStringLiteral("两次密码不一致");
}

QString SignInTexts::codeSent()
{
    return QStringLiteral("验证码已发送，请查收邮箱");
}

QString SignInTexts::passwordSet()
{
    return QStringLiteral("密码已设置，请登录");
}

QString SignInTexts::emailChanged()
{
    return QStringLiteral("邮箱已变化，请重新验证");
}

QString SignInTexts::sendCodeFirst()
{
    return QStringLiteral("请先发送验证码");
}

QString SignInTexts::emailChangedSinceCode()
{
    return QStringLiteral("邮箱已变化，请重新获取验证码");
}

QString SignInTexts::verifyEmailFirst()
{
    return QStringLiteral("请先验证邮箱");
}

QString SignInTexts::closeAccount()
{
    return QStringLiteral("注销账号");
}

QString SignInTexts::confirm()
{
    return QStringLiteral("确认");
}

QString SignInTexts::dataExported()
{
    return QStringLiteral("账号数据已导出");
}

QString SignInTexts::exportNotSaved()
{
    return QStringLiteral("导出文件未保存");
}

QString SignInTexts::zipArchive()
{
    return QStringLiteral("ZIP 压缩包");
}

QString SignInTexts::notFilled()
{
    return QStringLiteral("未填写");
}

QString SignInTexts::syncing()
{
    return QStringLiteral("同步中");
}

QString SignInTexts::syncNow()
{
    return QStringLiteral("立即同步");
}

QString SignInTexts::lastSync(const QString& time)
{
    return QStringLiteral("最近同步 ") + time;
}

QString SignInTexts::qqConflict(const QString& local, const QString& cloud)
{
    return QStringLiteral("本机：") + local + QStringLiteral("；云端：") + cloud;
}

} // namespace account::ui
