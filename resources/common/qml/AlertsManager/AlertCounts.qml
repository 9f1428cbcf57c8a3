import QtQuick 2.15
import "qrc:/common/qml/Components"
import "AlertLook.js" as AlertLook

// The numbers of cautions, warnings and alarms, and the button that marks a caution read.
Row {
    id: root

    property MostDangerousAlert alert

    spacing: 5 * sf

    SmartButtonVimera {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.alert.priority === AlertLook.CAUTION
        buttonIconSource: "qrc:/common/icons/check.svg"
        buttonColor: styles.alertMostDangerousWidget.colorText
        onClicked: AlertModel.markAsReadCaution()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.RichText
        text: root.alert.countsText
        font { family: fontBold.name; bold: true; pixelSize: 20 * sf }
    }
}
