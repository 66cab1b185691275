import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The photo submission of the current round: chart, note, the picked photos, the upload's progress
// and failure, and submit or retry with the cancel of an unfinished upload.
Panel {
    id: card

    property var payload
    property EventsPanelController controller

    objectName: "events-photos"

    Heading {
        text: "提交成绩照片"
    }
    Note {
        Layout.fillWidth: true
        text: "支持JPG、PNG、WebP，每次最多6张。大照片会适度压缩后上传，电脑上的原照片不变；请确认成绩文字清楚。无通行证SC15请按曲目分别记录。"
    }
    Note {
        text: "曲目／谱面（多首建议分别提交）"
    }
    InputArea {
        objectName: "events-photo-chart"
        Layout.fillWidth: true
        text: card.payload.chart
        enabled: card.payload.enabled
        onTextChanged: if (text !== card.payload.chart) card.controller.setPhotoChart(text)
    }
    Note {
        text: "成绩说明／补充说明"
    }
    InputArea {
        objectName: "events-photo-note"
        Layout.fillWidth: true
        text: card.payload.note
        enabled: card.payload.enabled
        onTextChanged: if (text !== card.payload.note) card.controller.setPhotoNote(text)
    }
    EventPhotoGrid {
        objectName: "events-photo-grid"
        Layout.fillWidth: true
        photos: card.payload.photos
        label: card.payload.addLabel
        enabled: card.payload.enabled
        onAddPhoto: card.controller.pickPhotos()
    }
    EventInset {
        id: progressInset
        objectName: "events-photo-progress"
        visible: card.payload.progress !== undefined
        readonly property var progress: card.payload.progress || ({})

        Text {
            Layout.fillWidth: true
            text: progressInset.progress.stage || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: card.Theme.palette.text
            font.pixelSize: 14
        }
        Note {
            Layout.fillWidth: true
            visible: text !== ""
            text: progressInset.progress.detail || ""
        }
        ProgressLine {
            objectName: "events-photo-bar"
            Layout.fillWidth: true
            visible: progressInset.progress.bar === true || progressInset.progress.indeterminate === true
            indeterminate: progressInset.progress.indeterminate === true
            value: progressInset.progress.fraction || 0
        }
        Note {
            Layout.fillWidth: true
            visible: progressInset.progress.bar === true
            text: progressInset.progress.amount || ""
        }
        Note {
            Layout.fillWidth: true
            visible: text !== ""
            text: progressInset.progress.rate || ""
        }
    }
    EventFormError {
        objectName: "events-photo-error"
        Layout.fillWidth: true
        visible: card.payload.error !== ""
        text: card.payload.error
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.savedNote
        text: "已保存本次上传内容，可继续重试；修改内容前请先取消本次上传。"
    }
    EventPrimaryButton {
        objectName: "events-photo-submit"
        text: card.payload.submitLabel
        enabled: card.payload.submitEnabled
        onClicked: card.controller.submitPhotos()
    }
    PushButton {
        objectName: "events-photo-cancel"
        Layout.alignment: Qt.AlignHCenter
        visible: card.payload.cancelShown
        enabled: card.payload.cancelEnabled
        text: "取消本次未完成上传，重新编辑"
        onClicked: card.controller.cancelUpload()
    }
}
