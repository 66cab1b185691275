import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// "使用与隐私说明": a text button and the dialog of six paragraphs it opens; nothing else.
AccountButton {
    id: root

    property bool showNotice: false

    objectName: "privacy-notice-button"
    text: "使用与隐私说明"
    onClicked: showNotice = true

    AccountDialog {
        objectName: "privacy-notice-dialog"
        shown: root.showNotice
        title: "使用与隐私说明"
        confirmText: "知道了"
        onConfirmed: root.showNotice = false
        onDismissed: root.showNotice = false

        Repeater {
            model: [
                "邮箱用于账号登录、验证码和安全操作。密码在本机派生后经HTTPS发送，服务端独立加盐哈希保存。密码、派生凭据与验证码不会保存在本机。",
                "注册和邮箱找回通过Cloudflare Turnstile进行人机验证；该验证页不接收你的密码或账号会话。",
                "查询游戏资料须由本人主动绑定或授权。游戏密码不保存；本工具不修改游戏成绩、搭档、好友、地图或存档。",
                "本机保存登录会话、查分配置、成绩与图片缓存。登录 tarn Wick 后会备份个人资料的 QQ 号，以及确认的 DJMAX 查分玩家的成长记录和成绩快照，供同一账号在其他设备合并。V-ARCHIVE Token、osu! 凭据和游戏密码不上传。HTTPS 入口只转发请求。",
                "可在账号中心修改密码、导出包含云备份的资料或注销账号。成长记录不按固定次数截断；容量不足会提示并保留本机数据及原云备份。注销后在线账号立即停用并清理相关记录，加密备份最长保留14天。",
                "使用本工具表示你有权访问相应游戏资料；仅在主动保存或分享时才向你选择的应用提供报告图片。"
            ]

            Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }
}
