import QtQuick 2.15
import "qrc:/common/qml/Components"
import "AlertLook.js" as AlertLook

// The most dangerous alert that still needs the operator, over the chart.
MostDangerousAlert {
    id: root

    readonly property var colors: styles.alertMostDangerousWidget
    readonly property bool isAudible: priority === AlertLook.WARNING || priority === AlertLook.ALARM
    readonly property bool isFlashing: !lit && priority > AlertLook.CAUTION
    // The flash is bright, so what stands on it turns dark.
    readonly property color contentColor: isFlashing ? "black" : colors.colorText

    width: 300 * sf
    height: hasAlert ? message.height + buttons.height + 15 * sf : 0
    visible: hasAlert
    color: !isFlashing ? colors.colorBackground
                       : priority === AlertLook.WARNING ? colors.colorWarningBlink : colors.colorAlarmBlink
    border { width: 1; color: colors.colorBorder }

    component Action: SmartButtonVimera {
        width: 50 * sf
        height: 27 * sf
        buttonColor: root.contentColor
        textColor: root.contentColor
        onClicked: forceActiveFocus()
    }

    Image {
        id: icon
        x: 5 * sf
        y: 5 * sf
        width: 30 * sf
        height: width
        mipmap: true
        source: root.iconSource
    }

    Text {
        id: message
        objectName: "alertMessage"
        anchors { top: icon.top; left: icon.right; right: parent.right; leftMargin: 8 * sf; rightMargin: 5 * sf }
        height: Math.max(30 * sf, implicitHeight)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: root.alertMessage
        color: root.contentColor
        font { family: fontBold.name; bold: true; pixelSize: 16 * sf }
    }

    Text {
        objectName: "alertAge"
        anchors { left: icon.left; verticalCenter: buttons.verticalCenter }
        text: root.ageText
        color: root.contentColor
        font { family: fontSemiBold.name; weight: Font.Medium; pixelSize: 14 * sf }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: 5 * sf }
        height: 27 * sf
        spacing: 5 * sf

        Action {
            objectName: "alertMute"
            visible: root.isAudible && !AlertModel.isSoundless
            buttonIconSource: "qrc:/common/icons/mute.svg"
            onClicked: AlertModel.muteAll()
        }
        Action {
            objectName: "alertAck"
            visible: root.isAudible
            enabled: !root.isAcknoledged
            text: qsTr("ACK")
            onClicked: AlertModel.acknoledgeMostDangerous()
        }
        Action {
            objectName: "alertRead"
            width: 40 * sf
            visible: root.priority === AlertLook.CAUTION
            buttonIconSource: "qrc:/common/icons/close.svg"
            onClicked: AlertModel.markAsReadCaution()
        }
    }
}
