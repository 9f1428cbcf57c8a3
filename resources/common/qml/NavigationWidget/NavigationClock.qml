import QtQuick 2.15
import QtQuick.Layouts 1.15

// The time, its zone and the date at the head of the configurable panel.
Rectangle {
    color: styles.naviWidget.colorRowDateTimeBackground

    RowLayout {
        anchors { fill: parent; leftMargin: 5 * sf; rightMargin: 5 * sf }
        spacing: 6 * sf

        Text {
            id: time
            text: CommonModel.time
            color: styles.naviWidget.colorTimeText
            font.family: fontDroid.name
            font.pixelSize: 18 * sf
            onTextChanged: zone.text = TimeSettingModel.getCurrentTimeZoneDescription()
        }
        Text {
            id: zone
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: styles.naviWidget.colorTimeUtcText
            font.family: fontMedium.name
            font.pixelSize: 12 * sf
        }
        Text {
            text: CommonModel.date
            color: styles.naviWidget.colorTimeText
            font: time.font
        }
    }
}
